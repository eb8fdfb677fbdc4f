#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The platform's way for calendar files in and out of the app: a file handed to its share or
// save path, and the files it offers for opening.
class ScheduleFiles
{
public:
    enum class Read
    {
        Done,
        TooLarge,
        Unreadable,
    };

    virtual ~ScheduleFiles() = default;

    // Hands the file over; where it went, said to the user, or empty when it could not.
    virtual QString share(const QString &fileName, const QByteArray &bytes) = 0;
    // The names of the files offered for opening, newest first.
    virtual QStringList offered() const = 0;
    // Where the user puts files to have them offered.
    virtual QString offeredFrom() const = 0;
    // The bytes of an offered file, refused past maxBytes.
    virtual Read read(const QString &name, qint64 maxBytes, QByteArray &bytes) const = 0;
};
