// Seasonal, birthday, random and come-back greetings: their moments with the per-user delay,
// the lines posted into the talk with their own time, the device notifications, and the waits
// stopped in the background and started again on return, all on the manual clock.
#include "store/PrefKeys.h"
#include "tests/planner/GreetingsFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The same layout as the moments kept in the preferences, so the two can be compared as text.
QString momentText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// Each test starts the greetings at a fixed moment, moves the clock and then compares three
// places: the next moment kept in the preferences, the device notification and the lines posted
// into the talk. For a dated greeting the number in EventNotif(n) is also its notification id,
// such as 3 for New Year and 8 for the birthday. The random greeting uses RandomTime and id 20,
// and the absence greeting id 1.
class GreetingsTest : public QObject
{
    Q_OBJECT

private slots:
    void theDelayFollowsTheUserIdsLastDigit_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("newYear");
        QTest::addColumn<QString>("mothersDay");
        QTest::newRow("no id") << "" << 0 << "2027-01-01 12:00:00"
                               << "2027-05-09 13:00:00";
        QTest::newRow("0") << "480" << 0 << "2027-01-01 12:00:00"
                           << "2027-05-09 13:00:00";
        QTest::newRow("1") << "481" << 0 << "2027-01-01 12:00:00"
                           << "2027-05-09 13:00:00";
        QTest::newRow("3") << "483" << 45 << "2027-01-01 12:45:00"
                           << "2027-05-09 13:45:00";
        QTest::newRow("4") << "484" << 90 << "2027-01-01 13:30:00"
                           << "2027-05-09 14:30:00";
        // 135 minutes are 2:15, so noon becomes 14:15 and 13:00 becomes 15:15.
        QTest::newRow("7") << "487" << 135 << "2027-01-01 14:15:00"
                           << "2027-05-09 15:15:00";
        QTest::newRow("8") << "488" << 180 << "2027-01-01 15:00:00"
                           << "2027-05-09 16:00:00";
        // A last character that is no digit counts as no delay, the same as an empty id.
        QTest::newRow("not a digit") << "48x" << 0 << "2027-01-01 12:00:00"
                                     << "2027-05-09 13:00:00";
    }
    void theDelayFollowsTheUserIdsLastDigit()
    {
        QFETCH(QString, userId);
        QFETCH(int, delay);
        QFETCH(QString, newYear);
        QFETCH(QString, mothersDay);
        // Two hours before the year turns, so the next New Year is tomorrow and the next Mother's
        // Day falls in the same new year.
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2026, 12, 31), QTime(22, 0))));
        Greetings g(t, userId);
        g.start();
        QCOMPARE(g.prefs().getInt(PrefKeys::DelayNotif), delay);
        QCOMPARE(g.prefs().getString(PrefKeys::EventNotif(3)), newYear);
        QCOMPARE(g.prefs().getString(PrefKeys::EventNotif(9)), mothersDay);
        // The birthday and the random moment take no delay.
        QCOMPARE(QDateTime::fromString(g.prefs().getString(PrefKeys::RandomTime),
                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                     .time()
                     .minute(),
                 0);
        // A copy taken once, so the checks below all look at the same state.
        const auto pending = g.notifications().pending;
        // The device has to be given the same delayed moment that the preferences keep.
        QCOMPARE(pending.value(3).due, QDateTime::fromString(newYear, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(pending.value(3).content.title, QStringLiteral(u"ピルナからメッセ\u2015ジがきてるよ♪"));
        QCOMPARE(pending.value(3).content.text, QString());
        QCOMPARE(pending.value(3).content.accent, QColor(255, 68, 68, 255));
        QVERIFY(pending.value(3).content.soundName.isEmpty());
    }

    void mothersAndFathersDay_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("mothers");
        QTest::addColumn<QDate>("fathers");
        // Mother's Day is the second Sunday of May and Father's Day the third of June. With May 1
        // a Sunday the second is already the 8th, the earliest it can be.
        QTest::newRow("2022, May 1 a Sunday") << 2022 << QDate(2022, 5, 8) << QDate(2022, 6, 19);
        // June 1 is the first Sunday itself, so the third is the 15th, again the earliest
        // possible.
        QTest::newRow("2025, June 1 a Sunday") << 2025 << QDate(2025, 5, 11) << QDate(2025, 6, 15);
        QTest::newRow("2027") << 2027 << QDate(2027, 5, 9) << QDate(2027, 6, 20);
        // The other end: the first Sunday of May is as late as the 7th, which puts the second on
        // the 14th.
        QTest::newRow("2028, May 7") << 2028 << QDate(2028, 5, 14) << QDate(2028, 6, 18);
    }
    void mothersAndFathersDay()
    {
        QFETCH(int, year);
        QFETCH(QDate, mothers);
        QFETCH(QDate, fathers);
        const QDateTime newYear(QDate(year, 1, 1), QTime(0, 0));
        TestEngine t(TestEngine::bareAt(newYear));
        EventNotificationManager manager;
        QCOMPARE(manager.getSendMothersDay(newYear), QDateTime(mothers, QTime(13, 0)));
        QCOMPARE(manager.getSendFathersDay(newYear), QDateTime(fathers, QTime(13, 0)));
        // Once past, next year's.
        const QDateTime after(fathers, QTime(13, 0, 1));
        QCOMPARE(manager.getSendFathersDay(after).date().year(), year + 1);
        QCOMPARE(manager.getSendMothersDay(after).date().year(), year + 1);
    }

    void openingOnTheThirdAfterNewYear()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2026, 12, 30), QTime(20, 0))));
        // The last digit 7 delays the seasonal moments by 135 minutes, which is why New Year's
        // noon appears as 14:15 below.
        Greetings g(t, QStringLiteral("487"));
        g.start();
        g.background();
        t.clock().setLocalNow(QDateTime(QDate(2027, 1, 3), QTime(10, 0)));
        // The spy has to listen before the return, because the missed call may ring during it.
        QSignalSpy rings(&g.talk.controller, &LumoTalkController::callStart);
        g.foreground();
        // A moment of running time lets the greetings planned by the return be posted before they
        // are read.
        t.advance(1);

        const QStringList posted = g.posted();
        QVERIFY2(posted.contains(QStringLiteral("14:15 あけましておめでとう☆")),
                 qPrintable(posted.join('\n')));
        // Both missed greetings arrive under their own times, the evening of the 31st and the
        // afternoon of the 1st, not under the 10:00 of the return.
        QVERIFY(posted.contains(QStringLiteral("21:15 ことしもほんとうに\u3000ありがとう♡")));
        QVERIFY(posted.contains(QStringLiteral("14:15 LumoraCall")));
        QCOMPARE(rings.size(), 1);
        QCOMPARE(rings.first().first().value<SoundClip>().name, QStringLiteral("call_new_year"));
        // Posting a greeting moves its kept moment to the next year. That is what keeps the second
        // return below from posting it again.
        QCOMPARE(g.prefs().getString(PrefKeys::EventNotif(3)), QStringLiteral("2028-01-01 14:15:00"));
        QCOMPARE(g.prefs().getString(PrefKeys::EventNotif(2)), QStringLiteral("2027-12-31 21:15:00"));
        QCOMPARE(g.notifications().pending.value(3).due, QDateTime(QDate(2028, 1, 1), QTime(14, 15)));
        // The lines are in the message log with the moment's time, the call as a call.
        QStringList stored;
        for (const ResultRow &row : g.talk.db.findByCharaId(1).reversed())
            stored.append(row.text("reply_time") + QLatin1Char(' ') + row.text("chat_log"));
        // The talk shows the call as a line with a name, but the log keeps it as a telephone tag.
        QVERIFY(stored.contains(QStringLiteral("14:15 [telephone:-1]")));

        // A second return posts nothing new.
        g.background();
        g.foreground();
        t.advance(1);
        QCOMPARE(g.posted(), posted);
    }

    void aMomentReachedWhileRunningIsPostedOnce()
    {
        // No delay: the wait ends on the very moment the next one is worked out from.
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 3, 3), QTime(11, 59))));
        Greetings g(t, QStringLiteral("480"));
        g.start();
        // A pending wait must not keep the engine drawing; it only has to wake when its moment
        // comes.
        QVERIFY(!t.engine().frames().needsFrames());
        g.advanceTo(QDateTime(QDate(2027, 3, 3), QTime(12, 1)));
        QCOMPARE(g.posted(), (QStringList{QStringLiteral("12:00 きょうはひなまつり☆"),
                                          QStringLiteral("12:00 ピルナ おうちにおひなさま かざったの☆")}));
        // The next moment has to be strictly later than the one just reached. If noon counted as
        // still ahead of itself, the same greeting would be posted again at once.
        QCOMPARE(g.prefs().getString(PrefKeys::EventNotif(7)), QStringLiteral("2028-03-03 12:00:00"));
        // The device side is checked as well: one notification for this greeting, at noon, and no
        // second one.
        QCOMPARE(momentsOf(shownUntil(g.notifications(), t.clock().localNow()), 7),
                 QList<QDateTime>{QDateTime(QDate(2027, 3, 3), QTime(12, 0))});
    }

    void theBirthday_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QDateTime>("greeted");
        // A leap day has no date in 2026 or 2027, so the greeting waits for the next real February
        // 29, in 2028, and does not slip to a neighbouring day.
        QTest::newRow("2月29日 entered in 2025") << QDateTime(QDate(2025, 3, 5), QTime(9, 0)) << "2月29日"
                                                 << QDateTime(QDate(2028, 2, 29), QTime(0, 0));
        QTest::newRow("later this year") << QDateTime(QDate(2027, 1, 5), QTime(9, 0)) << "1月20日"
                                         << QDateTime(QDate(2027, 1, 20), QTime(0, 0));
        // January 20 is five days gone, so the year goes up by one. Birthdays are greeted at
        // midnight, with no delay added.
        QTest::newRow("passed, next year") << QDateTime(QDate(2027, 1, 25), QTime(9, 0)) << "1月20日"
                                           << QDateTime(QDate(2028, 1, 20), QTime(0, 0));
    }
    void theBirthday()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, birthday);
        QFETCH(QDateTime, greeted);
        TestEngine t(TestEngine::bareAt(now));
        Greetings g(t);
        // Set before the talk came, so the first start seeds it.
        g.prefs().setString(PrefKeys::UserBirthday, birthday);
        g.prefs().setString(PrefKeys::UserName, QStringLiteral("ゆう"));
        g.start();
        QCOMPARE(g.prefs().getString(PrefKeys::EventNotif(8)), momentText(greeted));
        QCOMPARE(g.notifications().pending.value(8).due, greeted);
        QCOMPARE(g.prefs().getInt(PrefKeys::NewBirthdayNotif), 1);
    }

    void aBirthdaySavedWhileTheTalkRunsIsGreetedAtItsNewMoment()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 6, 1), QTime(22, 0))));
        Greetings g(t);
        g.setBirthday(QStringLiteral("12月1日"));
        g.start();
        QCOMPARE(g.notifications().pending.value(8).due, QDateTime(QDate(2027, 12, 1), QTime(0, 0)));
        // Today's birthday, saved on the profile screen: half an hour from now.
        g.setBirthday(QStringLiteral("6月1日"));
        // Midnight of today has already passed, yet the greeting is not put off for a year: it
        // comes 30 minutes after the save, 22:00 becoming 22:30. The wait for December has to give
        // way to it.
        g.manager.SendBirthDayNotif();
        QCOMPARE(g.notifications().pending.value(8).due, QDateTime(QDate(2027, 6, 1), QTime(22, 30)));
        g.advanceTo(QDateTime(QDate(2027, 6, 1), QTime(22, 31)));
        QVERIFY2(g.posted().contains(QStringLiteral("22:30 ゆうさんおたんじょう日おめでとう☆")),
                 qPrintable(g.posted().join('\n')));
        // After the greeting the birthday returns to its usual midnight; the half hour was for
        // this one day.
        QCOMPARE(g.prefs().getString(PrefKeys::EventNotif(8)), QStringLiteral("2028-06-01 00:00:00"));
    }

    void aNewMomentReplacesTheOldOneInOneChange()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 6, 1), QTime(22, 0))));
        Greetings g(t);
        g.setBirthday(QStringLiteral("12月1日"));
        g.start();
        g.setBirthday(QStringLiteral("6月1日"));
        // Remembers how many calls there were, so that only those made by the save are looked at.
        const qsizetype before = g.notifications().calls.size();
        g.manager.SendBirthDayNotif();
        // Each call is one write of the device's store: no cancel and plan again, where a stop
        // between the two would lose the moment.
        QList<FakeLocalNotifications::Op> ops;
        for (const auto &call : g.notifications().calls.mid(before)) {
            // Other greetings may be planned again by the same call, so the list is narrowed to
            // the birthday's id.
            if (call.id == 8)
                ops.append(call.op);
        }
        // Without this check a save that planned nothing would pass, since two empty lists are
        // equal.
        QVERIFY(!ops.isEmpty());
        QCOMPARE(ops, QList<FakeLocalNotifications::Op>(ops.size(), FakeLocalNotifications::Op::Replace));
        QCOMPARE(g.notifications().pending.value(8).due, QDateTime(QDate(2027, 6, 1), QTime(22, 30)));
    }

    void aFirstBirthdaySavedWhileTheTalkRunsIsWaitedFor()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 6, 1), QTime(9, 0))));
        Greetings g(t);
        // No birthday is set yet, so the start has none to wait for. The save has to begin a wait,
        // not only move an existing one.
        g.start();
        g.setBirthday(QStringLiteral("6月3日"));
        g.manager.SendBirthDayNotif();
        g.advanceTo(QDateTime(QDate(2027, 6, 3), QTime(0, 1)));
        // Random greetings may be posted in these two days as well, so only the birthday lines are
        // counted, and there must be exactly one.
        QCOMPARE(g.posted().filter(QStringLiteral("おたんじょう日")),
                 QStringList{QStringLiteral("00:00 ゆうさんおたんじょう日おめでとう☆")});
        QCOMPARE(momentsOf(shownUntil(g.notifications(), t.clock().localNow()), 8),
                 QList<QDateTime>{QDateTime(QDate(2027, 6, 3), QTime(0, 0))});
    }

    void aBirthdayTakenOutIsNotGreeted()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 6, 1), QTime(9, 0))));
        Greetings g(t);
        g.setBirthday(QStringLiteral("6月10日"));
        g.start();
        // The birthday is emptied without calling SendBirthDayNotif, unlike in the tests above, so
        // the greeting planned for the 10th has to drop out without that call.
        g.setBirthday(QString());
        g.advanceTo(QDateTime(QDate(2027, 6, 11), QTime(0, 0)));
        for (const QString &line : g.posted())
            QVERIFY2(!line.contains(QStringLiteral("おたんじょう日")), qPrintable(line));
        QVERIFY(!g.notifications().pending.contains(8));
    }

    void randomMomentsAndTheirPeriods()
    {
        const QDateTime start(QDate(2027, 4, 1), QTime(8, 0));
        TestEngine t(TestEngine::bareAt(start));
        Greetings g(t);
        QList<QDateTime> moments;
        QList<QDate> periods;
        // Connected before the start so that the very first period and moment are recorded too.
        // The two lists then fill side by side, one moment for each period.
        QObject::connect(&g.prefs(), &Preferences::changed, &g.prefs(), [&](const QString &key) {
            const QDateTime value =
                QDateTime::fromString(g.prefs().getString(key), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // A moment is written again as it is waited for.
            if (key == PrefKeys::RandomTime && (moments.isEmpty() || moments.last() != value))
                moments.append(value);
            else if (key == PrefKeys::RandomDate)
                periods.append(value.date());
        });
        g.start();
        g.advanceTo(start.addDays(60));

        // The first period begins the day after the start, here April 2.
        QCOMPARE(periods.first(), start.date().addDays(1));
        QCOMPARE(moments.size(), periods.size());
        // Sixty days at three days a period give about twenty, so 19 is a lower bound that does
        // not hang on the drawn hours.
        QVERIFY(periods.size() >= 19);
        for (int i = 0; i < periods.size(); ++i) {
            QVERIFY(QList<int>({9, 12, 19}).contains(moments[i].time().hour()));
            QCOMPARE(moments[i].time().minute(), 0);
            // The moment falls on the first or second day of its period. The third day stays free,
            // so two greetings are at least a day apart.
            const qint64 into = periods[i].daysTo(moments[i].date());
            QVERIFY2(into == 0 || into == 1, qPrintable(moments[i].toString()));
            if (i > 0)
                QCOMPARE(periods[i - 1].daysTo(periods[i]), 3);
        }
        // Every line posted at its own moment, one of the table's, the name filled in.
        const QList<QDateTime> shown = momentsOf(shownUntil(g.notifications(), t.clock().localNow()), 20);
        // Each notification shown matches the recorded moment at the same position, so none was
        // skipped or came at another time.
        QCOMPARE(shown, moments.mid(0, shown.size()));
        // The last recorded moment is the one being waited for now, so one fewer has been shown.
        QCOMPARE(shown.size(), moments.size() - 1);
        for (const QString &line : g.posted())
            QVERIFY2(!line.contains(QStringLiteral("【名前】")), qPrintable(line));
        QVERIFY(!t.engine().frames().needsFrames());
    }

    void aPeriodAfterAnAbsenceStartsTomorrow()
    {
        const QDateTime start(QDate(2027, 4, 1), QTime(8, 0));
        TestEngine t(TestEngine::bareAt(start));
        Greetings g(t);
        g.start();
        g.background();
        // The period of April 2 ended while the talk was in the background. Counting on in threes
        // would give April 5, already past; the return on April 7 starts a fresh period on the
        // 8th.
        t.clock().setLocalNow(start.addDays(6));
        g.foreground();
        t.advance(1);
        QCOMPARE(g.prefs().getString(PrefKeys::RandomDate), QStringLiteral("2027-04-08 00:00:00"));
        // Six days are too short for the absence line, but the random greeting missed in between
        // is still posted.
        QVERIFY(!g.posted().isEmpty());
    }

    void theAbsenceLineComesOnce_data()
    {
        QTest::addColumn<QDateTime>("back");
        QTest::addColumn<bool>("posted");
        const QDate left(2027, 4, 1);
        QTest::newRow("seventh day, 23:59") << QDateTime(left.addDays(7), QTime(23, 59)) << false;
        // Exactly eight days after the day of leaving is not yet enough; later the same morning
        // is.
        QTest::newRow("eighth day, midnight") << QDateTime(left.addDays(8), QTime(0, 0)) << false;
        QTest::newRow("eighth day, morning") << QDateTime(left.addDays(8), QTime(8, 0)) << true;
        QTest::newRow("a month later") << QDateTime(left.addDays(30), QTime(8, 0)) << true;
    }
    void theAbsenceLineComesOnce()
    {
        QFETCH(QDateTime, back);
        QFETCH(bool, posted);
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 4, 1), QTime(21, 0))));
        Greetings g(t, QStringLiteral("483"));
        g.start();
        g.background();
        QCOMPARE(g.prefs().getString(PrefKeys::LastAccess), QStringLiteral("2027-04-01"));
        // The notification is set for the eighth day at 19:00, plus the 45 minutes that the user
        // id 483 adds.
        QCOMPARE(g.notifications().pending.value(1).due, QDateTime(QDate(2027, 4, 9), QTime(19, 45)));
        t.clock().setLocalNow(back);
        g.foreground();
        // The line carries the time of the return, not the moment of the notification.
        const QString line = back.toString(QStringLiteral("HH:mm ")) +
                             QStringLiteral("最近おはなししてないね。。ちょっぴり、さみしいな。。");
        QCOMPARE(g.posted().count(line), posted ? 1 : 0);
        // Coming back takes the planned notification away whether or not the line was posted,
        // since the user is here again.
        QCOMPARE(g.notifications().pending.contains(1), false);
        QCOMPARE(g.prefs().getInt(PrefKeys::LastAccessNotif), posted ? 1 : 0);

        // Another absence, long enough: the line only comes if it has not come before.
        g.background();
        t.clock().setLocalNow(back.addDays(20));
        g.foreground();
        const QStringList lines = g.posted().filter(QStringLiteral("最近おはなししてないね"));
        // One line in every row, by two ways: where it came at the first return the flag holds it
        // back now, and where the first absence was too short it comes after these twenty days.
        QCOMPARE(lines.size(), 1);
        QVERIFY(!g.notifications().pending.contains(1));
    }

    void waitsStopInTheBackgroundAndNeverRunTwice()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 4, 1), QTime(9, 0))));
        Greetings g(t);
        g.setBirthday(QStringLiteral("8月1日"));
        // Whatever the talk itself keeps running is measured first, so that the difference counts
        // the greetings' waits alone.
        const int before = t.engine().frames().runningCount();
        g.start();
        const int waits = t.engine().frames().runningCount() - before;
        QCOMPARE(waits, 13);
        QVERIFY(g.manager.isWaiting());
        g.background();
        QVERIFY(!g.manager.isWaiting());
        QCOMPARE(t.engine().frames().runningCount(), before);
        g.foreground();
        // A repeated return and a direct start are both tried. If either added waits to those
        // already running, each greeting would be posted more than once.
        g.foreground();
        g.manager.start();
        QCOMPARE(t.engine().frames().runningCount() - before, waits);
        t.advance(5);
        QVERIFY(!t.engine().frames().needsFrames());
    }

    void withNotificationsOffTheLinesStillCome()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 10, 31), QTime(18, 0))));
        Greetings g(t);
        // Set before the start, because planning begins there.
        g.prefs().setInt(PrefKeys::NotifSetting, 0);
        g.start();
        g.advanceTo(QDateTime(QDate(2027, 10, 31), QTime(19, 1)));
        QVERIFY(g.posted().contains(QStringLiteral("19:00 ハッピーハロウィン☆")));
        // The record of calls is checked besides the pending list, so a notification planned and
        // then removed would show as well.
        QVERIFY(g.notifications().callsOf(Op::Once).isEmpty());
        QVERIFY(g.notifications().pending.isEmpty());
    }

    void greetingsWaitForTheReplayedLogToBeDrawn()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 4, 1), QTime(9, 0))));
        // The parts are put together by hand here, since the test has to look between the steps of
        // the start.
        PlannerTalk talk(t);
        EventNotificationManager manager;
        manager.setProperty("talk", QVariant::fromValue(&talk.controller));
        manager.componentComplete();
        QVERIFY(!manager.isWaiting());
        QVERIFY(!t.engine().preferences().hasKey(PrefKeys::IsFirstNotifNew));
        talk.controller.InitSetNode();
        // The replayed log is drawn first: its frame, then the next one, plans them.
        t.clock().advanceFrames(1);
        QVERIFY(!manager.isWaiting());
        // The key is written by the first planning, so its absence shows that nothing was planned
        // early, not merely that no wait is running.
        QVERIFY(!t.engine().preferences().hasKey(PrefKeys::IsFirstNotifNew));
        t.clock().advanceFrames(1);
        QVERIFY(manager.isWaiting());
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::IsFirstNotifNew), 1);
    }
};

QTEST_MAIN(GreetingsTest)
#include "tst_greetings.moc"
