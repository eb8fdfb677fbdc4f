/*
 * Resolves a shipped path by testing two places for existence; the copy beside the executable wins
 * when both hold one.
 */
#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace InstallLayout {

QString find(const QString &relative)
{
    return findBeside(QCoreApplication::applicationDirPath(), relative);
}

QString findBeside(const QString &executableFolder, const QString &relative)
{
    const QDir folder(executableFolder);
    const QString built = folder.filePath(relative);
    if (QFileInfo::exists(built))
        return built;
    // From /usr/bin, data/a.json becomes /usr/share/lumora/data/a.json.
    const QString installed = QDir::cleanPath(folder.filePath(QStringLiteral("../share/lumora/") + relative));
    return QFileInfo::exists(installed) ? installed : built;
}

} // namespace InstallLayout
