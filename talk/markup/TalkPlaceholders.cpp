/*
 * Puts the stored user name, or NO_NAME when none is stored, in place of a name placeholder that
 * さん follows directly.
 */
#include "talk/markup/TalkPlaceholders.h"

#include "store/DataSave.h"

QString TalkPlaceholders::userName()
{
    const QString key = QStringLiteral("user_name");
    return DataSave::HasKey(key) ? DataSave::GetDataWithTypeString(key) : NO_NAME;
}

QString TalkPlaceholders::fillNameSan(const QString &line)
{
    const QString san = QStringLiteral("さん");
    if (!line.contains(NAME))
        return line;
    return QString(line).replace(NAME + san, userName() + san);
}
