/*
 * Checks that a scheduled notification is shown at its due moment, whether the app is running or
 * was closed meanwhile, and that a damaged store or a too frequent repeat does not spoil a start.
 * A test schedules on the service of a Run, moves that Run's clock and reads the spy on the shown
 * signal. A second Run on the same temporary folder acts as the next start and knows the earlier
 * one only through notifications.json. Delays given to the service are in milliseconds, while the
 * clock advances in seconds. Only the media player and the measured load time depend on real time.
 */
#include "platform/devices/DesktopLocalNotifications.h"
#include "platform/FrameLoop.h"
#include "platform/ManualClock.h"
#include "sound/AppMedia.h"

#include <memory>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The desktop notification service across runs of the app: its file in the data folder, the
// timer to the next due moment, what a user sees when the app starts again, and the alarm voices
// it plays with the real player.
class DesktopNotificationsTest : public QObject
{
    Q_OBJECT

    // One run of the app on a shared data folder, at a moment of its own, with the app's sounds
    // and no session bus: what is shown goes to the log.
    struct Run
    {
        // The order of these members matters, since they are built from top to bottom: the loop
        // needs the clock, the service takes a pointer to the sounds, and the spy needs the
        // service. Destruction runs the other way, so the service goes before the sounds it points
        // to.
        ManualClock clock;
        FrameLoop loop{clock};
        DesktopMusicControl sounds{QDir(AppMedia::defaultFolder()).filePath(QStringLiteral("clips"))};
        DesktopLocalNotifications service;
        QSignalSpy shown{&service, &DesktopLocalNotifications::shown};

        Run(const QString &folder, const QDateTime &start)
            : clock(start), service(folder,
                                    QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"),
                                                                  QStringLiteral("no-bus")),
                                    &sounds)
        {
            // The clock must know the loop before the service is attached. Overdue notifications
            // are shown while the service attaches, and the spy already exists by then, so tests
            // can count them right after construction.
            clock.attach(&loop);
            service.attach(clock, loop);
        }
        // The player, once a sound has been due.
        QMediaPlayer *player() const { return sounds.findChild<QMediaPlayer *>(); }
        QStringList titles() const
        {
            QStringList list;
            // Each signal carries the id as its first argument and the title as its second.
            for (const QList<QVariant> &args : shown)
                list << args.at(1).toString();
            return list;
        }
    };

    static NotificationContent content(const QString &title)
    {
        NotificationContent c;
        c.title = title;
        c.accent = QColor(255, 68, 68, 255);
        return c;
    }
    static NotificationContent alarm(const QString &voice)
    {
        NotificationContent c = content(QStringLiteral("アラーム"));
        c.soundName = voice;
        return c;
    }

    // This is local time. Tests place a later start by adding to it, and the log test expects the
    // same local hour in its text.
    const QDateTime kStart{QDate(2026, 4, 1), QTime(9, 0)};
    // Milliseconds, for the delays and intervals of the service. ManualClock::advance takes
    // seconds, so one minute there is 60.
    static constexpr qint64 kMinute = 60 * 1000;

private slots:
    void showsWhenDueWhileRunningAndSleepsUntilThen()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        run.service.scheduleOnce(251, 10 * kMinute, content(QStringLiteral("a")));
        // Waiting costs no frames: only a timer to the due moment.
        QVERIFY(!run.loop.needsFrames());
        // The due moment is 600 seconds away. At 599 nothing may be shown, and the one remaining
        // second brings it.
        run.clock.advance(10 * 60 - 1);
        QCOMPARE(run.shown.count(), 0);
        run.clock.advance(1);
        QCOMPARE(run.titles(), QStringList{QStringLiteral("a")});
        QVERIFY(run.service.pending().isEmpty());
        // With the list empty no timer may be left behind, or the loop would wake for nothing.
        QVERIFY(!run.loop.nextDue().has_value());
    }

    // Three runs start at 0, 2 and 3 hours, with notifications due at 1 and 5 hours. The second
    // run shows the first one late, and the third must not show it again, which requires that its
    // removal reached the file.
    void dueWhileClosedIsShownOnceAtTheNextStart()
    {
        QTemporaryDir dir;
        NotificationContent full = content(QStringLiteral("ピルナからメッセ―ジがきてるよ♪"));
        // Quotes and a backslash in the text must pass through the JSON file without making it
        // unreadable for the next run.
        full.text = QStringLiteral("\"本文\"\\");
        full.soundName = QStringLiteral("alarm_03");
        full.vibration = false;
        full.actions = {QStringLiteral("止める")};
        {
            Run first(dir.path(), kStart);
            first.service.scheduleOnce(300, 60 * kMinute, full);
            first.service.scheduleOnce(301, 5 * 60 * kMinute, content(QStringLiteral("later")));
        }
        {
            Run second(dir.path(), kStart.addSecs(2 * 3600));
            QCOMPARE(second.titles(), QStringList{full.title});
            QCOMPARE(second.shown.first().at(0).toInt(), 300);
            QCOMPARE(second.service.pending().size(), 1);
            QCOMPARE(second.service.pending().first().id, 301);
        }
        Run third(dir.path(), kStart.addSecs(3 * 3600));
        QCOMPARE(third.shown.count(), 0);
        // Two hours from the third start is exactly the fifth hour, so the due moment is kept as
        // an absolute time and does not begin anew with each run.
        third.clock.advance(2 * 3600);
        QCOMPARE(third.titles(), QStringList{QStringLiteral("later")});
    }

    void anAlarmsVoicePlaysUntilTheMusicIsStopped()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        run.service.scheduleOnce(75, kMinute, alarm(QStringLiteral("alarm_03")));
        // Nothing of the sound stack while only waiting.
        QVERIFY(!run.player());
        run.clock.advance(60);
        QVERIFY(run.sounds.isPlaying());
        QMediaPlayer *player = run.player();
        QVERIFY(player);
        // A sound is named without its extension, and the player's side adds ".wav" when it looks
        // for the clip.
        QCOMPARE(player->source().fileName(), QStringLiteral("alarm_03.wav"));
        // The voice is really under way, not merely asked for.
        QTRY_VERIFY(player->position() > 0);
        run.sounds.stopMusic();
        QVERIFY(!run.sounds.isPlaying());
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QCOMPARE(player->position(), 0);
        // Stopping again, or with nothing playing, is harmless; the next alarm plays again.
        run.sounds.stopMusic();
        run.service.scheduleOnce(76, kMinute, alarm(QStringLiteral("alarm_01")));
        run.clock.advance(60);
        QVERIFY(run.sounds.isPlaying());
        // The pointer taken for the first alarm is still valid: the same player is given a new
        // source instead of being replaced.
        QCOMPARE(player->source().fileName(), QStringLiteral("alarm_01.wav"));
    }

    void aVoicePlaysForThirtySecondsAtMost()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        run.service.scheduleOnce(75, 0, alarm(QStringLiteral("alarm_06")));
        // A delay of zero is due at once but is shown only when the clock moves, so one frame of a
        // sixtieth of a second is enough.
        run.clock.advance(1.0 / 60);
        QVERIFY(run.sounds.isPlaying());
        // The limit is measured on the app's clock. Hardly any real time passes here, so the voice
        // cannot have ended by itself; the checks stand 0.1 seconds before the limit and 0.1 after
        // it.
        run.clock.advance(DesktopMusicControl::kLongestSound - 0.1);
        QVERIFY(run.sounds.isPlaying());
        run.clock.advance(0.2);
        QVERIFY(!run.sounds.isPlaying());
        // Stopping at the limit must also use up its timer.
        QVERIFY(!run.loop.nextDue().has_value());
    }

    // The notification itself is still shown at the start, but an hour-old alarm stays silent, to
    // the point that no player is created.
    void aVoiceThatFellDueWhileClosedIsNotPlayedAtStart()
    {
        QTemporaryDir dir;
        {
            Run first(dir.path(), kStart);
            first.service.scheduleOnce(75, 60 * kMinute, alarm(QStringLiteral("alarm_02")));
        }
        Run second(dir.path(), kStart.addSecs(2 * 3600));
        QCOMPARE(second.shown.count(), 1);
        QVERIFY(!second.player());
    }

    void onlyTheAppsOwnSoundsArePlayed_data()
    {
        // The refused column tells whether a warning is expected. A sound switched off, an empty
        // name and an unknown plain name are silent without one; a name with a path or an
        // extension is reported.
        QTest::addColumn<QString>("soundName");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("refused");
        QTest::newRow("sound off") << QStringLiteral("alarm_03") << false << false;
        QTest::newRow("the default sound") << QString() << true << false;
        QTest::newRow("a sound the app does not have")
            << QStringLiteral("message-new-instant") << true << false;
        // Since the folder is itself called clips, this path leads back to a clip that exists. It
        // is turned down for its form and not because the file is absent.
        QTest::newRow("a path out of the folder") << QStringLiteral("../clips/alarm_03") << true << true;
        QTest::newRow("a name with its extension") << QStringLiteral("alarm_03.wav") << true << true;
        QTest::newRow("an absolute path") << QStringLiteral("/usr/share/sounds/x") << true << true;
    }
    void onlyTheAppsOwnSoundsArePlayed()
    {
        QFETCH(QString, soundName);
        QFETCH(bool, sound);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        NotificationContent c = alarm(soundName);
        c.sound = sound;
        run.service.scheduleOnce(75, kMinute, c);
        // ignoreMessage also makes the test fail if the message never comes, so it is registered
        // only for the rows that must warn, and before the clock moves.
        if (refused)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("not a name of the app's sounds")));
        run.clock.advance(60);
        // Whatever happens to the sound, the notification must be shown.
        QCOMPARE(run.shown.count(), 1);
        QVERIFY(!run.sounds.isPlaying());
        QVERIFY(!run.player());
    }

    void storeKeepsEveryField()
    {
        QTemporaryDir dir;
        NotificationContent full = content(QStringLiteral("アラーム"));
        full.text = QStringLiteral("おはよう\n\"朝\"だよ\\");
        full.accent = QColor(246, 190, 207, 255);
        full.soundName = QStringLiteral("alarm_06");
        full.sound = false;
        full.lights = false;
        full.largeIcon = QStringLiteral("icon");
        full.channel = QStringLiteral("alarm");
        full.actions = {QStringLiteral("a"), QStringLiteral("b")};
        QList<PendingNotification> before;
        {
            Run first(dir.path(), kStart);
            // Both runs start at the same moment and the first showing is a minute ahead, so
            // nothing falls due and the lists can be compared whole, with their due moments and
            // intervals.
            first.service.scheduleRepeating(75, kMinute, LocalNotifications::kWeekMs, full);
            before = first.service.pending();
        }
        Run second(dir.path(), kStart);
        QCOMPARE(second.service.pending(), before);
        // The comparison above would also pass if a field were lost before the first run kept it,
        // so the content is checked against the original as well.
        QCOMPARE(second.service.pending().first().content, full);
    }

    void replacedIdFiresOnceWithTheLastContent()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        run.service.scheduleOnce(260, 10 * 1000, content(QStringLiteral("old")));
        run.service.scheduleOnce(260, 20 * 1000, content(QStringLiteral("new")));
        // At 15 seconds the old moment at 10 has passed and the new one at 20 has not. The step
        // after it goes past both, so a leftover of the first would be shown too.
        run.clock.advance(15);
        QCOMPARE(run.shown.count(), 0);
        run.clock.advance(60);
        QCOMPARE(run.titles(), QStringList{QStringLiteral("new")});
    }

    void cancelRemovesAndAnUnusedIdIsLeftAlone()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        const QString store = run.service.storePath();
        run.service.cancel(999);
        // The store is created by the first real change. A cancel that finds nothing must not
        // touch the disk.
        QVERIFY2(!QFile::exists(store), "cancelling nothing wrote the store");
        run.service.scheduleOnce(1, kMinute, content(QStringLiteral("1")));
        run.service.scheduleOnce(2, kMinute, content(QStringLiteral("2")));
        run.service.cancel(1);
        // The second cancel meets an id that was there a moment ago and must leave the other entry
        // as it is.
        run.service.cancel(1);
        run.clock.advance(120);
        QCOMPARE(run.titles(), QStringList{QStringLiteral("2")});
    }

    void repeatingShowsEachIntervalAndOnceAfterAGap()
    {
        QTemporaryDir dir;
        {
            Run run(dir.path(), kStart);
            run.service.scheduleRepeating(80, kMinute, LocalNotifications::kWeekMs,
                                          content(QStringLiteral("w")));
            run.clock.advance(60);
            // The showings fall at 09:01 on day 0 and at 09:01 on day 7. The new due moment is
            // counted from the previous one, so a week after the first step brings the second.
            run.clock.advance(7 * 24 * 3600);
            QCOMPARE(run.shown.count(), 2);
        }
        // Closed for three weeks: one showing at start, the next one a week after the first.
        Run later(dir.path(), kStart.addDays(22));
        QCOMPARE(later.shown.count(), 1);
        const QDateTime next = QDateTime::fromMSecsSinceEpoch(later.service.pending().first().dueUtcMs);
        // Days 14 and 21 were missed and give a single showing together. The next one is day 28 at
        // 09:01, which keeps the original rhythm; counting a week from the late start would give
        // day 29 at 09:00.
        QCOMPARE(next, kStart.addDays(28).addSecs(60));
    }

    void refusesARepeatOfNoLength()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        // In the store an interval of zero marks a notification that is shown once, so it cannot
        // also serve as the length of a repeat.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("repeat interval")));
        run.service.scheduleRepeating(80, 0, 0, content(QStringLiteral("loop")));
        QVERIFY(run.service.pending().isEmpty());
    }

    void aPastOrHugeDelayIsTakenAsADeviceWould()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        // A negative delay counts as due now and is shown at the next step of the clock.
        run.service.scheduleOnce(3, -5000, content(QStringLiteral("past")));
        run.service.scheduleOnce(4, std::numeric_limits<qint64>::max(), content(QStringLiteral("never")));
        run.clock.advance(1.0 / 60);
        QCOMPARE(run.titles(), QStringList{QStringLiteral("past")});
        // Adding the largest delay to the present moment would overflow and could turn into a past
        // date. The sum is held at the largest value instead, so the entry stays pending.
        QCOMPARE(run.service.pending().first().dueUtcMs, std::numeric_limits<qint64>::max());
    }

    void corruptStoreIsKeptAsideAndTheAppStarts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The rows range from broken syntax to a single wrong field. In the entries that are
        // otherwise complete the due value is 0, long past, so accepting one by mistake would show
        // it at once and fail the count of zero.
        QTest::newRow("not json") << QByteArray("[{\"id\": 1, ");
        QTest::newRow("not a list") << QByteArray("{\"id\": 1}");
        QTest::newRow("id is text") << QByteArray(
            R"([{"id":"1","due":0,"interval":0,"title":"","text":"","accent":"","sound":true,)"
            R"("vibration":true,"lights":true,"largeIcon":"","soundName":"","channel":"","actions":[]}])");
        QTest::newRow("flag is a number") << QByteArray(
            R"([{"id":1,"due":0,"interval":0,"title":"","text":"","accent":"","sound":1,)"
            R"("vibration":true,"lights":true,"largeIcon":"","soundName":"","channel":"","actions":[]}])");
        QTest::newRow("negative interval") << QByteArray(
            R"([{"id":1,"due":0,"interval":-5,"title":"","text":"","accent":"","sound":true,)"
            R"("vibration":true,"lights":true,"largeIcon":"","soundName":"","channel":"","actions":[]}])");
        // A list of nothing but spaces is valid JSON, and with its brackets it is two bytes over
        // the limit. Only the check of the size can turn it away.
        QTest::newRow("too large") << QByteArray("[") + QByteArray(NotificationStore::kMaxFileBytes, ' ') +
                                          "]";
    }
    void corruptStoreIsKeptAsideAndTheAppStarts()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notifications.json"));
        {
            // The inner scope closes the file, so the bytes are on disk before the service reads
            // them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
        Run run(dir.path(), kStart);
        QCOMPARE(run.shown.count(), 0);
        QVERIFY(run.service.pending().isEmpty());
        // The end of the name varies, so the file is looked for by pattern. Its content must be
        // the original bytes, kept for inspection and not rewritten.
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("notifications.json.broken-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        // The service goes on with a fresh file.
        run.service.scheduleOnce(5, kMinute, content(QStringLiteral("ok")));
        // The first run is still alive here, so the new entry must have been written when it was
        // scheduled and not when the app closes.
        Run again(dir.path(), kStart);
        QCOMPARE(again.service.pending().size(), 1);
    }

    void shortRepeatsAreLeftOutAtLoad_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("intervalMs");
        QTest::newRow("one repeat of 1 ms") << 1 << qint64(1);
        QTest::newRow("4,000 repeats of 1 ms") << 4000 << qint64(1);
        // This is one millisecond under the shortest repeat that is accepted, 60000 ms.
        QTest::newRow("one repeat of 59.999 s") << 1 << kMinute - 1;
    }
    void shortRepeatsAreLeftOutAtLoad()
    {
        QFETCH(int, count);
        QFETCH(qint64, intervalMs);
        QTemporaryDir dir;
        const qint64 start = kStart.toMSecsSinceEpoch();
        // The file is written by hand because the service would refuse such repeats when asked to
        // schedule them. Every key is present with its right type, so the store counts as readable
        // and only the short entries are dropped.
        const auto entry = [](int id, qint64 due, qint64 interval, const char *title) {
            const QJsonObject o{{QStringLiteral("id"), id},
                                {QStringLiteral("due"), double(due)},
                                {QStringLiteral("interval"), double(interval)},
                                {QStringLiteral("title"), QLatin1String(title)},
                                {QStringLiteral("text"), QString()},
                                {QStringLiteral("accent"), QString()},
                                {QStringLiteral("sound"), false},
                                {QStringLiteral("vibration"), true},
                                {QStringLiteral("lights"), true},
                                {QStringLiteral("largeIcon"), QString()},
                                {QStringLiteral("soundName"), QString()},
                                {QStringLiteral("channel"), QStringLiteral("default")},
                                {QStringLiteral("actions"), QJsonArray()}};
            return QJsonDocument(o).toJson(QJsonDocument::Compact);
        };
        // Due while the app was closed, next to one due once and one weekly still ahead.
        QByteArrayList entries;
        // These are an hour overdue. Repeating each millisecond, one of them would be due again at
        // every step of the clock, without end.
        for (int i = 0; i < count; ++i)
            entries << entry(1000 + i, start - 3600 * 1000, intervalMs, "fast");
        entries << entry(1, start - 60 * 1000, 0, "once");
        entries << entry(2, start + kMinute, LocalNotifications::kWeekMs, "weekly");
        const QByteArray bytes = "[" + entries.join(",") + "]";
        // A file over the size limit would be set aside as a whole, and the test would then no
        // longer reach the check of the intervals.
        QVERIFY(bytes.size() < NotificationStore::kMaxFileBytes);
        {
            QFile file(dir.filePath(QStringLiteral("notifications.json")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // One summary warning stands for all refused entries, with their number in it, so 4,000 of
        // them do not flood the log.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("%1 entries .* repeat more often "
                                                               "than every 60000 ms; left out")
                                                    .arg(count)));
        QElapsedTimer timer;
        timer.start();
        Run run(dir.path(), kStart);
        const qint64 loadMs = timer.elapsed();
        QCOMPARE(run.titles(), QStringList{QStringLiteral("once")});
        // The weekly entry is the only one left: the overdue single one was shown and removed, and
        // the short repeats were never taken in.
        QCOMPARE(run.service.pending().size(), 1);
        QCOMPARE(run.service.pending().first().id, 2);
        // One write at start takes the refused ones out of the file.
        QCOMPARE(run.service.storeWrites(), 1);
        // This is real time, with a wide margin. It guards against work that grows with the missed
        // intervals, of which one hour holds 3,600,000 at 1 ms.
        QVERIFY2(loadMs < 2000, qPrintable(QString::number(loadMs)));
        // Ten running seconds: nothing more shown or written until the weekly one is due.
        run.clock.advance(10);
        QCOMPARE(run.shown.count(), 1);
        QCOMPARE(run.service.storeWrites(), 1);
        run.clock.advance(60);
        QCOMPARE(run.titles(), (QStringList{QStringLiteral("once"), QStringLiteral("weekly")}));
        // Seventy seconds have passed and the weekly entry was due at sixty. The second write
        // stores its new moment, a week further on.
        QCOMPARE(run.service.storeWrites(), 2);
        qInfo("%d entries of %lld bytes: loaded and shown in %lld ms, %d writes", count + 2,
              qint64(bytes.size()), loadMs, run.service.storeWrites());
        // The next start finds nothing to refuse.
        Run again(dir.path(), kStart.addSecs(120));
        QCOMPARE(again.service.pending().size(), 1);
        // The counter belongs to one service and begins at zero, so this start wrote nothing: the
        // weekly entry is not yet due again and the file holds no short repeats.
        QCOMPARE(again.service.storeWrites(), 0);
    }

    // Scheduling applies the same lower bound as loading, so the service does not write an entry
    // that it would drop at the next start. The refusal comes before the store is touched, and no
    // file appears.
    void aRepeatUnderAMinuteIsNotScheduled()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("repeat interval 1 ms is under")));
        run.service.scheduleRepeating(80, 0, 1, content(QStringLiteral("fast")));
        QVERIFY(run.service.pending().isEmpty());
        QVERIFY(!QFile::exists(run.service.storePath()));
    }

    void whatItWritesItCanReadAgain()
    {
        QTemporaryDir dir;
        {
            Run run(dir.path(), kStart);
            run.service.scheduleOnce(1, kMinute, content(QStringLiteral("small")));
            NotificationContent huge = content(QStringLiteral("huge"));
            // Each letter takes one byte in the file, so the text alone fills the limit and the
            // rest of the JSON goes over it.
            huge.text = QString(NotificationStore::kMaxFileBytes, QLatin1Char('x'));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("bytes, more than .* not written")));
            run.service.scheduleOnce(2, kMinute, huge);
            // The entry that could not be written is not kept in memory either, so the running app
            // and its next start agree on what is pending.
            QCOMPARE(run.service.pending().size(), 1);
            QVERIFY(QFileInfo(run.service.storePath()).size() <= NotificationStore::kMaxFileBytes);
        }
        Run again(dir.path(), kStart);
        QCOMPARE(again.service.pending().size(), 1);
        QCOMPARE(again.service.pending().first().content.title, QStringLiteral("small"));
    }

    void replacingAnIdIsOneWrite()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        run.service.scheduleOnce(8, kMinute, content(QStringLiteral("old")));
        // The count before the call is subtracted, because scheduling the first entry has already
        // written the file.
        const int before = run.service.storeWrites();
        run.service.replaceOnce(8, 2 * kMinute, content(QStringLiteral("new")));
        QCOMPARE(run.service.storeWrites() - before, 1);
        // The old entry would be due at 60 seconds and the new one at 120. Reading the file in
        // another run shows that the single write held both the removal and the addition.
        Run again(dir.path(), kStart);
        QCOMPARE(again.service.pending().size(), 1);
        QCOMPARE(again.service.pending().first().content.title, QStringLiteral("new"));
        QCOMPARE(again.service.pending().first().dueUtcMs, kStart.addSecs(120).toMSecsSinceEpoch());
    }

    void listGoesToTheLog()
    {
        QTemporaryDir dir;
        Run run(dir.path(), kStart);
        run.service.scheduleOnce(251, kMinute, content(QStringLiteral("予定")));
        // The expected lines are registered before the call: the count first, then one line per
        // entry with its id, local time and title. One minute after 09:00 gives 09:01:00.
        QTest::ignoreMessage(QtInfoMsg, "notifications: 1 pending");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral(
                                            "^notifications: 251 at 2026-04-01 09:01:00: 予定$")));
        run.service.showList();
    }
};

// The tests open no window, so a core application is enough. It still supplies the event loop that
// the media player and the waiting checks depend on.
QTEST_GUILESS_MAIN(DesktopNotificationsTest)
#include "tst_desktop_notifications.moc"
