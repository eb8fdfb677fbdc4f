// The profile working copies: the rest-day label, the forbidden-word check and the birthday
// greeting planned when the profile is saved, with the manual clock on the dates in question.
#include "planner/greetings/EventNotificationManager.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"
#include "store/profile/ProfileDataManager.h"
#include "tests/support/TestEngine.h"

#include <QFile>
#include <QTest>

using Op = FakeLocalNotifications::Op;

// Every test makes its TestEngine before the ProfileDataManager. The manager is handed no engine,
// yet it works on the preferences of this one, so the order of the two locals matters: the engine
// must exist first and, being declared first, is destroyed last.
class ProfileDataTest : public QObject
{
    Q_OBJECT

private slots:
    void restDayText_data()
    {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QList<int>{} << "";
        // Days count from Sunday as 0, so 0 and 6 are the weekend and get its name instead of a
        // list.
        QTest::newRow("Sunday and Saturday") << QList<int>{0, 6} << "週末";
        QTest::newRow("Monday and Wednesday") << QList<int>{1, 3} << "月・水";
        QTest::newRow("weekdays") << QList<int>{1, 2, 3, 4, 5} << "平日";
        QTest::newRow("every day") << QList<int>{0, 1, 2, 3, 4, 5, 6} << "毎日";
        // Group names need an exact match: weekdays plus Saturday is no group, so the six days are
        // listed one by one.
        QTest::newRow("weekdays and Saturday") << QList<int>{1, 2, 3, 4, 5, 6} << "月・火・水・木・金・土";
        QTest::newRow("Sunday alone") << QList<int>{0} << "日";
    }
    void restDayText()
    {
        QFETCH(QList<int>, days);
        QFETCH(QString, text);
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 1), QTime(9, 0))));
        ProfileDataManager profile;
        for (int day : days)
            profile.setRestDay(day, true);
        QCOMPARE(profile.getRestDayText(), text);
    }

    void settingsReadTheStoreAndRestDaysStartOff()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 1), QTime(9, 0))));
        Preferences &prefs = t.engine().preferences();
        prefs.setString(PrefKeys::UserName, QStringLiteral("ゆう"));
        prefs.setString(PrefKeys::UserBirthday, QStringLiteral("4月1日"));
        // Two different stored values are used because only the 1 reads back as a rest day; the 2
        // on day 4 reads as 0 below.
        prefs.setInt(PrefKeys::RestDays[3], 1);
        prefs.setInt(PrefKeys::RestDays[4], 2);
        ProfileDataManager profile;
        // This flag is set before the settings are read to show that GetUserSetting drops it. The
        // label is then empty, although day 3 is stored as 1: the working flags start off and are
        // not filled from the store, while getRest reports the stored value.
        profile.setRestDay(2, true);
        profile.GetUserSetting();
        QCOMPARE(profile.temp_name, QStringLiteral("ゆう"));
        QCOMPARE(profile.temp_birthday, QStringLiteral("4月1日"));
        QCOMPARE(profile.getRestDayText(), QString());
        QCOMPARE(profile.getRest(3), 1);
        QCOMPARE(profile.getRest(4), 0);
        QCOMPARE(profile.getRest(0), 0);
        // Seven is past Saturday; an index out of range gives 0.
        QCOMPARE(profile.getRest(7), 0);

        // A profile screen opens with them.
        const std::unique_ptr<QObject> screen = t.create("ProfileDataManager {}");
        // The test makes no GetUserSetting call on this object, so its properties must be filled
        // by the time creation returns.
        QVERIFY(screen);
        QCOMPARE(screen->property("temp_name").toString(), QStringLiteral("ゆう"));
        QCOMPARE(screen->property("temp_birthday").toString(), QStringLiteral("4月1日"));
    }

    void forbiddenWords_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("forbidden");
        const QStringList ab{QStringLiteral("ab")};
        QTest::newRow("plain") << ab << "ab" << true;
        // Both sides are compared without regard to case, and spaces inside the name are dropped,
        // so "A B" is caught by "ab".
        QTest::newRow("space and case") << ab << "A B" << true;
        QTest::newRow("ideographic space") << ab << "a\u3000b" << true;
        QTest::newRow("full-width, after normalising") << ab << "ＡＢ" << true;
        QTest::newRow("full-width inside a name") << ab << "こんにちはＡＢさん" << true;
        // The half-width name has three characters, with the voiced mark apart, and must still
        // match the two full-width ones of the listed word.
        QTest::newRow("half-width kana caught as full-width")
            << QStringList{QStringLiteral("バカ")} << "ﾊﾞｶ" << true;
        QTest::newRow("clean name") << ab << "ゆうき" << false;
        // Only spacing is dropped. A hyphen stays and keeps the letters apart.
        QTest::newRow("letters apart") << ab << "a-b" << false;
        // Every string contains the empty string, so an empty entry has to be skipped or it would
        // forbid every name.
        QTest::newRow("empty entry matches nothing")
            << QStringList{QString(), QStringLiteral("ng")} << "ゆうき" << false;
        // The first word does not match, which shows that the search goes on through the list.
        QTest::newRow("second word") << QStringList{QStringLiteral("xx"), QStringLiteral("ng")} << "NGさん"
                                     << true;
    }
    void forbiddenWords()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, name);
        QFETCH(bool, forbidden);
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 1), QTime(9, 0))));
        ProfileDataManager profile;
        profile.NG_words = words;
        QCOMPARE(profile.checkNG(name), forbidden);
    }

    // The greeting is planned for midnight of the next birthday. When today is the birthday, that
    // midnight has passed and the greeting comes half an hour after the save instead.
    void savingPlansTheBirthdayGreeting_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("moment");
        QTest::newRow("later this year") << QDateTime(QDate(2027, 1, 10), QTime(9, 0)) << "4月1日"
                                         << "2027-04-01 00:00:00";
        QTest::newRow("passed, next year") << QDateTime(QDate(2027, 5, 10), QTime(9, 0)) << "4月1日"
                                           << "2028-04-01 00:00:00";
        // The half hour may run past midnight: 23:59:29 gives 00:29:29 on the 2nd.
        QTest::newRow("today, 23:59:29") << QDateTime(QDate(2027, 4, 1), QTime(23, 59, 29)) << "4月1日"
                                         << "2027-04-02 00:29:29";
        // One second later the delay is gone and the plan is the present moment, still on the
        // birthday.
        QTest::newRow("today, 23:59:30") << QDateTime(QDate(2027, 4, 1), QTime(23, 59, 30)) << "4月1日"
                                         << "2027-04-01 23:59:30";
        QTest::newRow("today, morning") << QDateTime(QDate(2027, 4, 1), QTime(8, 0)) << "4月1日"
                                        << "2027-04-01 08:30:00";
        // A leap day is not moved to a neighbouring date; from March 2025 the next real 29
        // February is in 2028.
        QTest::newRow("2月29日 in 2025") << QDateTime(QDate(2025, 3, 5), QTime(9, 0)) << "2月29日"
                                         << "2028-02-29 00:00:00";
        QTest::newRow("2月29日 on a leap year's day")
            << QDateTime(QDate(2028, 2, 29), QTime(9, 0)) << "2月29日"
            << "2028-02-29 09:30:00";
        QTest::newRow("12月31日 on New Year's Eve")
            << QDateTime(QDate(2027, 12, 31), QTime(12, 0)) << "12月31日"
            << "2027-12-31 12:30:00";
    }
    void savingPlansTheBirthdayGreeting()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, birthday);
        QFETCH(QString, moment);
        TestEngine t(TestEngine::bareAt(now));
        ProfileDataManager profile;
        profile.temp_name = QStringLiteral("ゆう");
        profile.temp_birthday = birthday;
        // One save stores the name and the birthday, cancels notification 8 and records the new
        // moment as text under the key for that same id.
        profile.saveProfile();
        Preferences &prefs = t.engine().preferences();
        QCOMPARE(prefs.getString(PrefKeys::UserName), QStringLiteral("ゆう"));
        QCOMPARE(prefs.getString(PrefKeys::UserBirthday), birthday);
        QCOMPARE(prefs.getString(PrefKeys::EventNotif(8)), moment);
        // The cancel comes exactly once, even though nothing was planned before.
        QCOMPARE(t.devices().localNotifications->cancelledIds(), QList<int>{8});
    }

    void anEmptyBirthdayCancelsAndPlansNothing()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 10), QTime(9, 0))));
        Preferences &prefs = t.engine().preferences();
        prefs.setString(PrefKeys::UserBirthday, QStringLiteral("4月1日"));
        ProfileDataManager profile;
        // Loading first puts the stored birthday in the working copy, so that clearing it is a
        // change made by the user and not just a blank start.
        profile.GetUserSetting();
        profile.temp_birthday.clear();
        profile.saveProfile();
        // Clearing keeps the key with an empty text instead of removing it, while the plan for id
        // 8 must not exist at all.
        QVERIFY(prefs.hasKey(PrefKeys::UserBirthday));
        QCOMPARE(prefs.getString(PrefKeys::UserBirthday), QString());
        QVERIFY(!prefs.hasKey(PrefKeys::EventNotif(8)));
        FakeLocalNotifications &notifications = *t.devices().localNotifications;
        // The old greeting is still cancelled, although no new one follows.
        QCOMPARE(notifications.cancelledIds(), QList<int>{8});
        QVERIFY(notifications.callsOf(Op::Once).isEmpty());
    }

    void theOpenTalkSchedulesTheNewBirthday()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 10), QTime(9, 0))));
        // The talk scene's greeting manager, under the name the profile looks for.
        const QString file = t.dataFolder() + QStringLiteral("/MainTalk.qml");
        QFile scene(file);
        QVERIFY(scene.open(QIODevice::WriteOnly));
        scene.write("import QtQuick\nimport Lumora\nItem { LumoTalkController { id: talk } "
                    "EventNotificationManager { talk: talk } }\n");
        // Closing writes the buffered text to disk; the scene is read from this file later.
        scene.close();
        // Registering only ties the name to the file. The scene does not exist until load() below,
        // which leaves room for a save without it.
        t.engine().scenes().registerScene(QStringLiteral("MainTalk"), QUrl::fromLocalFile(file));
        FakeLocalNotifications &notifications = *t.devices().localNotifications;

        ProfileDataManager profile;
        profile.temp_birthday = QStringLiteral("4月1日");
        profile.saveProfile();
        // With no talk scene loaded, saving hands nothing to the notification service.
        QVERIFY(!notifications.pending.contains(8));

        QVERIFY(t.engine().scenes().load(QStringLiteral("MainTalk")));
        // A different date from the first save proves that the pending notification comes from
        // this one.
        profile.temp_birthday = QStringLiteral("3月1日");
        profile.saveProfile();
        QCOMPARE(notifications.pending.value(8).due, QDateTime(QDate(2027, 3, 1), QTime(0, 0)));
        // The bar in the title is U+2015, which looks like the long-vowel mark ー but is another
        // character, so the comparison fails if the two are swapped.
        QCOMPARE(notifications.pending.value(8).content.title,
                 QStringLiteral(u"ピルナからメッセ\u2015ジがきてるよ♪"));
    }

    // Texts that do not parse to a month and day of the calendar. Saving them must go through
    // without leaving a plan, not fall back to a nearby date.
    void aBirthdayThatIsNoDayPlansNothing_data()
    {
        QTest::addColumn<QString>("birthday");
        QTest::newRow("no 日") << "4月1";
        QTest::newRow("no such day") << "2月30日";
        QTest::newRow("month 13") << "13月1日";
        QTest::newRow("slash form") << "4/1";
    }
    void aBirthdayThatIsNoDayPlansNothing()
    {
        QFETCH(QString, birthday);
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 10), QTime(9, 0))));
        ProfileDataManager profile;
        profile.temp_birthday = birthday;
        profile.saveProfile();
        QVERIFY(!t.engine().preferences().hasKey(PrefKeys::EventNotif(8)));
    }
};

// These tests create QML objects and load a scene, so they need more than the bare core
// application that the record tests run on.
QTEST_MAIN(ProfileDataTest)
#include "tst_profile_data.moc"
