/*
 * Keeps working copies of the nickname, birthday and rest days between the preference store and
 * the profile screens. GetUserSetting fills the name and birthday once the QML component is
 * complete, edits announce themselves through the single edited signal, and saveProfile and
 * saveRestDays write back separately. The rest days are not read by GetUserSetting: loadRestDays
 * has to follow it before saveRestDays, or days stored as on are written back as off. checkNG only
 * answers a question about a name; saving does not call it.
 */
#include "store/profile/ProfileDataManager.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/devices/LocalNotifications.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"
#include "store/profile/BirthdayGreeting.h"
#include "store/profile/EventCalendar.h"

const std::array<QString, 7> ProfileDataManager::values = {
    QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
    QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"),
};

ProfileDataManager::ProfileDataManager(QObject *parent) : QObject(parent) {}

void ProfileDataManager::GetUserSetting()
{
    temp_name = DataSave::GetDataWithTypeString(USER_NAME);
    temp_birthday = DataSave::GetDataWithTypeString(USER_BIRTHDAY);
    temp_restday = {};
    DebugLog::ShowFormat(QStringLiteral("<tavrin> Name : {0} , birthday: {1} , rest : {2}"),
                         {temp_name, temp_birthday, getRestDayText()});
    emit edited();
}

// Joins the letters of the set days in index order, Sunday first, so each set of days gives
// exactly one text to compare. Days 1 to 5 give "平日", days 0 and 6 give "週末", days 1 and 3 stay
// "月・水", and no day gives an empty text.
QString ProfileDataManager::getRestDayText() const
{
    QStringList days;
    for (int i = 0; i < 7; ++i) {
        if (temp_restday[i])
            days.append(values[i]);
    }
    const QString text = days.join(QStringLiteral("・"));
    if (text == u"日・月・火・水・木・金・土")
        return QStringLiteral("毎日");
    if (text == u"月・火・水・木・金")
        return QStringLiteral("平日");
    if (text == u"日・土")
        return QStringLiteral("週末");
    return text;
}

int ProfileDataManager::getRest(int i) const
{
    if (i < 0 || i >= int(keys.size()))
        return 0;
    // A stored value other than 1 counts as off.
    return DataSave::GetDataWithTypeInt(keys[i]) == 1 ? 1 : 0;
}

void ProfileDataManager::setRestDay(int i, bool on)
{
    if (i < 0 || i >= int(temp_restday.size()))
        return;
    temp_restday[i] = on;
    emit edited();
}

void ProfileDataManager::loadRestDays()
{
    for (int i = 0; i < int(temp_restday.size()); ++i)
        temp_restday[i] = getRest(i) == 1;
    emit edited();
}

void ProfileDataManager::saveRestDays() const
{
    // Writes the off days too, so that a day switched off replaces its stored 1.
    for (int i = 0; i < int(temp_restday.size()); ++i)
        DataSave::SaveDataWithTypeInt(keys[i], temp_restday[i] ? 1 : 0);
}

void ProfileDataManager::saveProfile()
{
    DataSave::SaveDataWithTypeString(USER_NAME, temp_name);
    DataSave::SaveDataWithTypeString(USER_BIRTHDAY, temp_birthday);
    // Cancelled before any new planning, so the old greeting goes even when the birthday is now
    // empty or does not parse.
    Engine::instance()->localNotifications().cancel(BirthdayGreeting::kNotificationId);
    if (!temp_birthday.isEmpty())
        updateNotification();
}

void ProfileDataManager::updateNotification()
{
    const std::optional<EventCalendar::MonthDay> birthday = EventCalendar::parseBirthday(temp_birthday);
    if (!birthday) {
        qCWarning(lumoraLog, "birthday greeting not planned: the birthday is not a month and day");
        return;
    }
    const QDateTime now = Engine::instance()->clock().localNow();
    QDateTime moment;
    if (now.date().month() == birthday->month && now.date().day() == birthday->day) {
        // Greeted soon, unless the day is all but over.
        const qint64 restOfToday = now.secsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
        moment = restOfToday > 30 ? now.addSecs(30 * 60) : now;
    } else {
        moment = EventCalendar::nextBirthday(*birthday, now);
    }
    // Stored before the scene check, so the moment is kept even when the talk is not loaded and
    // nothing can be scheduled yet.
    DataSave::SaveDataWithTypeString(PrefKeys::EventNotif(BirthdayGreeting::kNotificationId),
                                     DateText::format(moment, DateText::kMoment));

    Scenes &scenes = Engine::instance()->scenes();
    if (!scenes.isLoaded(QStringLiteral("MainTalk")))
        return;
    if (QObject *root = scenes.sceneRoot(QStringLiteral("MainTalk"))) {
        if (auto *greetings =
                qobject_cast<BirthdayGreeting *>(root->findChild<QObject *>(BirthdayGreeting::kObjectName)))
            greetings->SendBirthDayNotif();
    }
}

bool ProfileDataManager::checkNG(const QString &name) const
{
    QString text = name;
    // Both the ASCII and the ideographic space go, so a word split by spaces is still found: "A b"
    // is checked as "ab". The listed words are compared as they stand, so they need to be in lower
    // case and without spaces.
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x3000));
    text = text.toLower();
    const auto holdsWord = [this](const QString &candidate) {
        for (const QString &word : NG_words) {
            // An empty entry (a list ending in "|") would match every name.
            if (!word.isEmpty() && candidate.contains(word))
                return true;
        }
        return false;
    };
    // The first check finds words listed in full-width form, the second those listed in ASCII:
    // "ＡＢＣ" is lowered to "ａｂｃ" and then folded to "abc".
    return holdsWord(text) || holdsWord(text.normalized(QString::NormalizationForm_KC));
}
