// A backup made from the settings of a returning user and restored on a fresh install from its
// title, both through the app's real start against the local server: what is drawn and read on
// every page of the two screens, the restore walked by the keyboard alone, the rows and
// preferences of the new data folder, and her welcome back on the talk.
#include "net/chat/SocketIOManager.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/backup/BackupData.h"
#include "screens/backup/DataBackupController.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"
#include "tests/support/TestEngine.h"

#include <QTest>

namespace {

// Lets the server's answers in and moves the app's clock by turns, until done or about the
// given seconds of the app's time.
bool eventually(StartedApp &app, const std::function<bool()> &done, double seconds = 10)
{
    for (double moved = 0; moved < seconds; moved += 0.25) {
        if (app.pumpUntil(done, 50) || app.advanceUntil(done, 0.25))
            return true;
    }
    return done();
}

bool talkShows(StartedApp &app, const QString &text)
{
    LumoTalkController *talk = app.talk();
    if (!talk)
        return false;
    for (int row = 0; row < talk->bubbles()->rowCount(); ++row)
        if (talk->bubbles()->at(row).InputMessage == text)
            return true;
    return false;
}

QString focused(StartedApp &app)
{
    QQuickItem *item = app.window()->activeFocusItem();
    return item ? item->objectName() : QString();
}

void key(StartedApp &app, Qt::Key key)
{
    QTest::keyClick(app.window(), key);
    app.advance(0.05);
}

// The colour drawn a little inside the item's left edge, at its middle height.
QColor leftColour(StartedApp &app, const QImage &grab, QQuickItem *item, int inset = 6)
{
    const QRect box = app.pixelRect(item);
    return grab.pixelColor(box.left() + inset, box.center().y());
}

struct Rows
{
    QList<TAlarm> alarms;
    QStringList schedules;   // name at start
    QStringList sealsByName; // day -> the schedule's name
    bool operator==(const Rows &) const = default;
};

Rows rowsOf(DatabaseHelper &db)
{
    Rows rows;
    for (const ResultRow &row : db.getAlarms().reversed()) {
        if (rows.alarms.size() == 4)
            break;
        TAlarm alarm = readAlarm(row);
        alarm.alarm_id = 0;
        rows.alarms.append(alarm);
    }
    QMap<int, QString> names;
    for (const ResultRow &row : db.getAllSchedules()) {
        names.insert(row.integer("schedule_id"), row.text("event_name"));
        rows.schedules.append(row.text("event_name") + QLatin1Char('@') + row.text("start_time"));
    }
    rows.schedules.sort();
    for (const ResultRow &row : db.getAllSeals())
        rows.sealsByName.append(row.text("date") + QLatin1Char('>') +
                                names.value(row.integer("schedule_id")));
    rows.sealsByName.sort();
    return rows;
}

} // namespace

class TestBackupStart : public QObject
{
    Q_OBJECT

    LocalServer server;

private slots:
    void initTestCase()
    {
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }

    void backUpAndRestoreOnANewPhone()
    {
        QByteArray document;
        Rows before;
        {
            StartedApp app(server, QSize(390, 844));
            QVERIFY(app.window());
            Preferences &prefs = app.launcher().engine().preferences();
            prefs.setInt(PrefKeys::UpdateP3, 1);
            prefs.setString(PrefKeys::UserName, QStringLiteral("はな"));
            prefs.setString(PrefKeys::UserBirthday, QStringLiteral("12月24日"));
            prefs.setInt(PrefKeys::RestDays[3], 1);
            QVERIFY(app.reachTalk());

            DatabaseHelper &db = *SocketIOManager::Instance()->DatabaseHelper;
            TAlarm alarm = readAlarm(db.getAlarms().reversed().first());
            alarm.alarm_time = QStringLiteral("2026-04-02 6:45");
            alarm.is_enable = true;
            alarm.repeat = QStringLiteral("月 火 水 木 金 ");
            alarm.voice = 3;
            QVERIFY(db.UpdateAlarm(alarm));
            TSchedule concert;
            concert.event_name = QStringLiteral("コンサート");
            concert.start_time = QStringLiteral("2026-04-20 19:00");
            concert.event_seal = QStringLiteral("special");
            QVERIFY(db.InsertSchedule(TSchedule{}));
            QVERIFY(db.InsertSchedule(concert));
            QVERIFY(db.DeleteSchedule(1));
            QVERIFY(db.UpdateDateData(QDate(2026, 4, 20), 2));
            before = rowsOf(db);
            QCOMPARE(before.sealsByName, QStringList{"2026-04-20>コンサート"});

            // Settings, then its データバックアップ entry.
            QVERIFY(app.tapMenuEntry(QStringLiteral("設定")));
            QVERIFY(app.advanceUntil([&] { return app.find(QStringLiteral("backupEntry")) != nullptr; }, 3));
            app.advance(0.5);
            QVERIFY(app.tap(app.find(QStringLiteral("backupEntry"))));
            QVERIFY(app.advanceUntil(
                [&] { return app.launcher().engine().scenes().isLoaded(QStringLiteral("DataBackup")); }, 2));
            app.advance(0.3);
            QVERIFY(app.drawing(QStringLiteral("データバックアップ")));
            QVERIFY(app.drawing(QStringLiteral("容量計算：ー")));
            VERIFY_ACCESSIBLE_TREE(app.window());
            StartedApp::saveArtifact(app.grab(), QStringLiteral("backup-screen.png"));

            QVERIFY(app.tap(app.find(QStringLiteral("backupButton"))));
            QVERIFY(eventually(
                app, [&] { return app.drawing(QStringLiteral("バックアップが完了したよ！")) != nullptr; },
                3));
            app.advance(0.3);
            document = app.devices().backupDrive->document;
            QVERIFY(!document.isEmpty());
            const QString size = BackupDocument::sizeText(QString::number(document.size())).value();
            QVERIFY(app.drawing(size));
            QCOMPARE(prefs.getString(PrefKeys::FileSize), QString::number(document.size()));
            VERIFY_ACCESSIBLE_TREE(app.window());
            const QImage shot = app.grab();
            StartedApp::saveArtifact(shot, QStringLiteral("backup-finished.png"));
            // The panel's card is drawn white over the dimmed screen.
            QQuickItem *finished = app.drawing(QStringLiteral("バックアップが完了したよ！"));
            QVERIFY(nearColour(leftColour(app, shot, finished, -4), QColor("#FFFFFF")));

            // Its button closes it, the back button leaves for the settings list.
            QTest::keyClick(app.window(), Qt::Key_Return);
            app.advance(0.5);
            QVERIFY(!app.drawing(QStringLiteral("バックアップが完了したよ！")));
            QVERIFY(app.tap(app.find(QStringLiteral("backupHeader"))
                                ->findChild<QQuickItem *>(QStringLiteral("LeftButton"))));
            app.advance(0.3);
            QVERIFY(!app.launcher().engine().scenes().isLoaded(QStringLiteral("DataBackup")));
            QVERIFY(app.devices().backupDrive->calls.contains(QStringLiteral("logout")));
            QVERIFY(app.drawing(QStringLiteral("データバックアップ")));
        }

        // A new phone: the same drive account holds the backup.
        StartedApp app(server, QSize(390, 844), StartedApp::User::New);
        QVERIFY(app.window());
        app.devices().backupDrive->document = document;
        app.advance(3.5);
        QVERIFY(app.advanceUntil([&] { return focused(app) == QLatin1String("newProfileButton"); }, 3));

        // The keyboard alone: the restore choice, the sign-in, the restore.
        key(app, Qt::Key_Tab);
        QCOMPARE(focused(app), QStringLiteral("restoreButton"));
        key(app, Qt::Key_Return);
        QVERIFY(app.advanceUntil([&] { return focused(app) == QLatin1String("restoreLoginButton"); }, 2));
        app.advance(0.4);
        QVERIFY(app.drawing(QStringLiteral("容量計算：ー")));
        QVERIFY(!app.find(QStringLiteral("restoreStartButton"))->isEnabled());
        VERIFY_ACCESSIBLE_TREE(app.window());
        StartedApp::saveArtifact(app.grab(), QStringLiteral("restore-signed-out.png"));

        // The take-over popup opens from the keyboard (past the restore button, which is
        // disabled) and Escape closes it, leaving the keyboard where it was.
        key(app, Qt::Key_Tab);
        QCOMPARE(focused(app), QStringLiteral("takeOverButton"));
        key(app, Qt::Key_Return);
        app.advance(0.3);
        QCOMPARE(focused(app), QStringLiteral("takeOverCode"));
        QVERIFY(app.drawing(QStringLiteral("前の端末の引き継ぎコードと、設定したパスワードを入れてね。")));
        VERIFY_ACCESSIBLE_TREE(app.window());
        StartedApp::saveArtifact(app.grab(), QStringLiteral("restore-take-over.png"));
        key(app, Qt::Key_Escape);
        app.advance(0.3);
        QVERIFY(!app.drawing(QStringLiteral("前の端末の引き継ぎコードと、設定したパスワードを入れてね。")));
        QCOMPARE(focused(app), QStringLiteral("takeOverButton"));
        key(app, Qt::Key_Backtab);
        QCOMPARE(focused(app), QStringLiteral("restoreLoginButton"));

        key(app, Qt::Key_Space);
        QVERIFY(eventually(
            app, [&] { return app.find(QStringLiteral("restoreStartButton"))->isEnabled(); }, 2));
        QVERIFY(app.drawing(QStringLiteral("アカウント：hana@example.jp")));
        QVERIFY(app.drawing(BackupDocument::sizeText(QString::number(document.size())).value()));
        VERIFY_ACCESSIBLE_TREE(app.window());
        const QImage signedIn = app.grab();
        StartedApp::saveArtifact(signedIn, QStringLiteral("restore-signed-in.png"));
        // The restore button is drawn in the main colour once there is a backup to restore.
        QVERIFY(nearColour(leftColour(app, signedIn, app.find(QStringLiteral("restoreStartButton")), 24),
                           QColor("#B0526B")));

        key(app, Qt::Key_Tab);
        QCOMPARE(focused(app), QStringLiteral("restoreStartButton"));
        key(app, Qt::Key_Return);
        QVERIFY(app.advanceUntil(
            [&] {
                return app.drawing(QStringLiteral("データを戻しているよ…\nそのまま待っててね。")) != nullptr;
            },
            1));
        VERIFY_ACCESSIBLE_TREE(app.window());
        QVERIFY(eventually(
            app,
            [&] { return app.drawing(QStringLiteral("データを戻したよ！\nおかえりなさい♪")) != nullptr; },
            5));
        app.advance(0.3);
        QCOMPARE(focused(app), QStringLiteral("restoreFinishButton"));
        VERIFY_ACCESSIBLE_TREE(app.window());
        StartedApp::saveArtifact(app.grab(), QStringLiteral("restore-finished.png"));

        Preferences &prefs = app.launcher().engine().preferences();
        QCOMPARE(prefs.getInt(PrefKeys::IsFirstTime), 2);
        QCOMPARE(prefs.getString(PrefKeys::UserName), QStringLiteral("はな"));
        QCOMPARE(prefs.getString(PrefKeys::UserBirthday), QStringLiteral("12月24日"));
        QList<int> rests;
        for (const QString &day : PrefKeys::RestDays)
            rests.append(prefs.getInt(day, -1));
        QCOMPARE(rests, (QList<int>{0, 0, 0, 1, 0, 0, 0}));

        // On to the talk, which welcomes her back.
        key(app, Qt::Key_Return);
        QVERIFY(eventually(app, [&] { return talkShows(app, QStringLiteral("おかえりなさい♪")); }));
        QVERIFY(eventually(app, [&] {
            return talkShows(app, QStringLiteral("はなさんはやくかえってこないかなって待ってたの♪"));
        }));
        // The greeting took the 2; the talk's loading then leaves normal use.
        QCOMPARE(prefs.getInt(PrefKeys::IsFirstTime), 1);
        QCOMPARE(rowsOf(*SocketIOManager::Instance()->DatabaseHelper), before);
        StartedApp::saveArtifact(app.grab(), QStringLiteral("restore-welcome-back.png"));
    }

    // On a short screen the title's heading makes way for the restore's card instead of lying
    // under it; on a tall one both show.
    void restoreCardFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("headingShown");
        QTest::newRow("390x844") << QSize(390, 844) << true;
        QTest::newRow("360x640") << QSize(360, 640) << false;
    }
    void restoreCardFitsTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(bool, headingShown);
        StartedApp app(server, size, StartedApp::User::New);
        QVERIFY(app.window());
        app.advance(3.5);
        QVERIFY(app.advanceUntil([&] { return app.find(QStringLiteral("restoreButton")) != nullptr; }, 3));
        QVERIFY(app.tap(app.find(QStringLiteral("restoreButton"))));
        QVERIFY(
            app.advanceUntil([&] { return app.find(QStringLiteral("restoreAccountPanel")) != nullptr; }, 2));
        app.advance(0.5);
        QCOMPARE(app.drawing(QStringLiteral("ルモーラ")) != nullptr, headingShown);
        QVERIFY(app.drawing(QStringLiteral("データを戻す")));
        const QRect card = app.pixelRect(app.find(QStringLiteral("restoreAccountPanel")));
        QVERIFY(QRect(QPoint(0, 0), app.window()->size() * app.window()->devicePixelRatio()).contains(card));
        VERIFY_ACCESSIBLE_TREE(app.window());
        StartedApp::saveArtifact(app.grab(),
                                 QStringLiteral("restore-%1x%2.png").arg(size.width()).arg(size.height()));
    }
};

QTEST_MAIN(TestBackupStart)
#include "tst_backup_start.moc"
