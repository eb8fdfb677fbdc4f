#pragma once

#include <QDateTime>
#include <QString>

// The app's fixed date and time texts, in one place.
namespace DateText {

inline const QString kSchedule = QStringLiteral("yyyy-MM-dd HH:mm");  // schedules, weather times
inline const QString kAlarm = QStringLiteral("yyyy-MM-dd H:mm");      // alarms
inline const QString kDay = QStringLiteral("yyyy-MM-dd");             // seals, day keys
inline const QString kMoment = QStringLiteral("yyyy-MM-dd HH:mm:ss"); // stored moments
inline const QString kTalk = QStringLiteral("HH:mm");                 // talk line times

QString format(const QDateTime &time, const QString &pattern);
QString format(const QDate &date, const QString &pattern = kDay);

// Reads a local time in one of the fixed formats (or ISO 8601); invalid when none fits.
QDateTime parse(const QString &text);
// Reads exactly the given format; invalid when it does not fit.
QDateTime parse(const QString &text, const QString &pattern);

} // namespace DateText
