#pragma once

#include "screens/schedule/ScheduleFiles.h"

// On the desktop: files go out to the data folder's exports/, and the .ics files in its imports/
// are offered for opening.
class DesktopScheduleFiles final : public ScheduleFiles
{
public:
    // At most this many files are offered.
    static constexpr int kOffered = 50;

    explicit DesktopScheduleFiles(const QString &dataFolder);

    QString share(const QString &fileName, const QByteArray &bytes) override;
    QStringList offered() const override;
    QString offeredFrom() const override { return m_imports; }
    Read read(const QString &name, qint64 maxBytes, QByteArray &bytes) const override;

private:
    QString m_exports;
    QString m_imports;
};
