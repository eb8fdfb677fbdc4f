#pragma once

#include <QString>

#include <array>

// The keys of the preferences file, each named once. The strings are what stored files hold:
// never change one.
namespace PrefKeys {

// The first start's progress: absent until the first talk's loading ends, then 1; 2 has the next
// talk welcome the user back, after which it is 3.
inline const QString IsFirstTime = QStringLiteral("isFirstTime");

// The nickname the character calls the user by.
inline const QString UserName = QStringLiteral("user_name");
// The user's birthday, "4月1日" (no leading zeros), or "".
inline const QString UserBirthday = QStringLiteral("user_birthday");
// Never written: the rest days are kept in RestDays.
inline const QString UserRest = QStringLiteral("user_rest");
// 1 where the user rests on that weekday, Sunday first.
inline const std::array<QString, 7> RestDays = {
    QStringLiteral("date0"), QStringLiteral("date1"), QStringLiteral("date2"), QStringLiteral("date3"),
    QStringLiteral("date4"), QStringLiteral("date5"), QStringLiteral("date6"),
};

// When the forecast was last asked for, "yyyy-MM-dd HH:mm".
inline const QString GetWeatherTime = QStringLiteral("get_weather_time");
// The body of the last forecast answer; "" after a failed one.
inline const QString TextAPIWeather = QStringLiteral("TextAPIWeather");
// 1 once the weather screen's tutorial was closed.
inline const QString WeatherTutorial = QStringLiteral("WeatherTutorial");
// Debug builds: where the weather is asked for, 1 and 2 fixed test points, 3 the device.
inline const QString LocationTest = QStringLiteral("LocationTest");

// The day ("yyyy-MM-dd") the talk's header cards were closed on; they stay hidden that day.
inline const QString HideRemind = QStringLiteral("HideRemind");
// 0 when the notifications are switched off; 1 or absent, on.
inline const QString NotifSetting = QStringLiteral("notif_setting");
// 0 when the sound effects and the voice are switched off; 1 or absent, on.
inline const QString VoiceSetting = QStringLiteral("voice_setting");
// Present once the talk's notice that leads to the memo screen has been shown.
inline const QString UpdateP3 = QStringLiteral("UpdateP3");
// Present once the hint that a second knock brings her to the window has been shown.
inline const QString KnockHint = QStringLiteral("knock_hint");
// The talk's background id; absent, the first background.
inline const QString BackgroundId = QStringLiteral("background_id");
// "YES" once a schedule's details were opened from the talk.
inline const QString OpenSchedule = QStringLiteral("OPEN_SCHEDULE");
// Present once the schedule screen's first-visit hint has been shown.
inline const QString ScheduleTutorial = QStringLiteral("ScheduleTutorial");
// The number of notices there were when the user last opened the notice list.
inline const QString NumNewNotice = QStringLiteral("NUM_NEW_NOTICE");
// When remote messages were first asked for, "yyyy-MM-dd HH:mm:ss"; written once.
inline const QString StartDate = QStringLiteral("start_date");
// When remote messages were last asked for, "yyyy-MM-dd HH:mm:ss".
inline const QString RemoteGet = QStringLiteral("remote_get");
// The ids of the remote messages already posted, each preceded by ",".
inline const QString RemoteSent = QStringLiteral("remote_sent");
// The group id of the last show-once banner panel shown.
inline const QString Just1Banner = QStringLiteral("just1banner");

// This installation's id, made at its first start; only a take-over replaces it.
inline const QString Uuid = QStringLiteral("uuid");
// The push token registered with the server.
inline const QString DeviceToken = QStringLiteral("deviceToken");
// The server's id of the user.
inline const QString UserId = QStringLiteral("userId");
// The app version the server last registered.
inline const QString AppVersion = QStringLiteral("appVersion");
// The user's family name.
inline const QString LastName = QStringLiteral("lastName");
// The user's given name.
inline const QString FirstName = QStringLiteral("firstName");
// How far the user came through the tutorial.
inline const QString IsTutoFinish = QStringLiteral("isTutoFinish");
// The user's favourite colour.
inline const QString Color = QStringLiteral("color");
// The user's favourite food.
inline const QString Food = QStringLiteral("food");
// The day of the birthday the server holds.
inline const QString BirthD = QStringLiteral("birth_d");
// The month of the birthday the server holds.
inline const QString BirthM = QStringLiteral("birth_m");
// The take-over code the server gave: the keystore's key for it. Never written to the file; an
// earlier version's value there is moved to the keystore.
inline const QString Passwd = QStringLiteral("passwd");
// The backup drive account the backup screen last showed.
inline const QString Account = QStringLiteral("account");
// The size in bytes (decimal text) of the last backup.
inline const QString FileSize = QStringLiteral("file_size");
// When the birthday notification planned by a restore falls, "yyyy-MM-dd HH:mm:ss".
inline const QString BirToday = QStringLiteral("BIR_TODAY");

// Present once the greetings of the year were first planned.
inline const QString IsFirstNotifNew = QStringLiteral("isFirstNotif_new");
// Minutes every greeting comes after its hour, from the user id, so that users are spread.
inline const QString DelayNotif = QStringLiteral("delayNotif");
// Present once the birthday greeting was first planned from the profile.
inline const QString NewBirthdayNotif = QStringLiteral("new_birthday_notif");
// The moment of the next random greeting.
inline const QString RandomTime = QStringLiteral("random_time");
// The text of the next random greeting.
inline const QString RandomMessage = QStringLiteral("random_message");
// The start of the period the next random greeting was drawn in.
inline const QString RandomDate = QStringLiteral("random_date");
// The day of the last visit, "yyyy-MM-dd", from which the come-back reminder counts.
inline const QString LastAccess = QStringLiteral("last_access");
// 1 once the absence line was posted; no come-back reminder is planned after it.
inline const QString LastAccessNotif = QStringLiteral("last_access_notif");
// The moment ("yyyy-MM-dd HH:mm:ss") greeting id is next shown.
inline QString EventNotif(int id)
{
    return QStringLiteral("event_notif_") + QString::number(id);
}
// Present once the alarm screen's first-visit hint was shown.
inline const QString AlarmTutorial = QStringLiteral("AlarmTutorial");
// The time ("H:mm") an older version of the app kept for alarm index 0 to 3.
inline QString AlarmTime(int index)
{
    return QStringLiteral("ALARM_TIME_") + QString::number(index);
}

} // namespace PrefKeys
