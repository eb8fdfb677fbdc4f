// The backup screen and the title's restore screen over a fresh store and the drive fake: what
// they show, what goes to the drive, the restore's overlays on the manual clock, and what a
// broken backup leaves behind.
#include "platform/config/AppConfig.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/backup/BackupData.h"
#include "screens/backup/BackupDataManager.h"
#include "screens/backup/DataBackupController.h"
#include "screens/backup/RestoreDataManager.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEngine.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Searches the visual tree with a stack of its own, since an item's visual children need not be
// its QObject children, which is where findChild looks. The last child is visited first, so of two
// siblings with the same name the later one is found. Gives null when no item has the name.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

QString textOf(QQuickItem *root, const char *name)
{
    QQuickItem *item = findItem(root, QLatin1String(name));
    // A missing item gives a text naming it, so the comparison fails with a readable message
    // instead of a null pointer being followed.
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// A document of a user with one schedule, its seal and a birthday.
QByteArray oldPhoneDocument(const QString &birthday)
{
    BackupData d;
    d.user_name = QStringLiteral("はな");
    // May be empty: the overlay test restores a document without a birthday and expects it to be
    // accepted.
    d.user_birthday = birthday;
    d.user_rests = {1, 0, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 4; ++i) {
        TAlarm a;
        a.alarm_id = i;
        // Times 6:31 to 6:34, with the first alarm alone switched on.
        a.alarm_time = QStringLiteral("2026-04-02 6:3%1").arg(i);
        a.is_enable = i == 1;
        d.alarms.append(a);
    }
    TSchedule s;
    // The seal below carries the same number. After the restore the tests look up whatever id the
    // row was given and do not expect 12.
    s.event_id = 12;
    s.event_name = QStringLiteral("映画");
    s.start_time = QStringLiteral("2026-04-10 18:00");
    // With the reminder on and set to one hour before, the restore has something to plan: 17:00
    // for this 18:00 event.
    s.isRemind = true;
    s.remind_Time = QStringLiteral("1時間前");
    d.schedules.append(s);
    TDateData seal;
    seal.schedule_id = 12;
    seal.date_string = QStringLiteral("2026-04-10");
    d.seals.append(seal);
    return BackupDocument::write(d);
}

// A test engine with its services running, the store made by the chat link.
struct Started
{
    Started()
    {
        // Runs before the first call of db(), which opens the connection on first use; the tables
        // and the four default alarms are then made through it.
        t.services().start();
        // As the chat link's start leaves the store.
        db().CreateSchedulesTable();
        db().CreateDateDataTable();
        db().CreateAlarmsTable();
        for (int i = 0; i < 4; ++i)
            db().InsertAlarm(TAlarm{});
    }
    // The title's store comes before the chat link's: a connection of its own on the same file.
    DatabaseHelper &db() { return m_db ? *m_db : *(m_db = std::make_unique<DatabaseHelper>()); }
    Preferences &prefs() { return t.engine().preferences(); }
    FakeBackupDrive &drive() { return *t.devices().backupDrive; }
    // Declared before m_db, so it is built first and destroyed last: the extra connection is
    // closed while the engine still exists.
    TestEngine t;

private:
    std::unique_ptr<DatabaseHelper> m_db;
};

// The title's restore screen on its own in the window.
struct RestoreScreen
{
    // Builds the screen from its QML file and hangs it into the test window. If that fails, the
    // QML error is printed and manager stays null, which a test can check. It has to be declared
    // after the engine it uses, so that it is destroyed first.
    explicit RestoreScreen(TestEngine &t)
    {
        QQmlComponent component(&t.qml(),
                                QUrl(QStringLiteral("qrc:/Lumora/screens/backup/RestoreScreen.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qWarning().noquote() << component.errorString();
            return;
        }
        // Sets the visual parent, which makes the item appear in the window; the unique_ptr
        // remains its owner.
        root->setParentItem(t.window().contentItem());
        root->setSize(t.window().size());
        // On this path Login asks the drive for a backup. With the property false it makes no call
        // at all, as the test without a backup shows.
        root->setProperty("isRestore", true);
        // Key presses are sent to the window, and this screen receives them only while it holds
        // the focus.
        root->forceActiveFocus();
        manager = root->findChild<RestoreDataManager *>();
    }
    std::unique_ptr<QQuickItem> root;
    // Belongs to the object tree under root, so it is valid as long as root is and must not be
    // deleted here.
    RestoreDataManager *manager = nullptr;
};

} // namespace

class BackupScreensTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests, and init before each test function and data row.
    void initTestCase() { QVERIFY(activateAccessibility()); }
    void init() { failOnQmlWarnings(); }

    void backupGoesToTheDriveAndShowsWhatItKept()
    {
        Started s;
        // Name, account and size are stored before the scene loads, because the screen is expected
        // to open with the values of the previous backup.
        s.prefs().setString(PrefKeys::UserName, QStringLiteral("はな"));
        s.prefs().setString(PrefKeys::Account, QStringLiteral("old@example.jp"));
        s.prefs().setString(PrefKeys::FileSize, QStringLiteral("345"));
        QVERIFY(s.t.engine().scenes().loadAdditive(QStringLiteral("DataBackup")));
        auto *root =
            qobject_cast<QQuickItem *>(s.t.engine().scenes().sceneRoot(QStringLiteral("DataBackup")));
        QVERIFY(root);
        s.t.advance(0.3);
        auto *backup = root->findChild<DataBackupController *>();
        QCOMPARE(textOf(root, "backupAccount"), QStringLiteral("アカウント：old@example.jp"));
        QCOMPARE(textOf(root, "backupSize"), QStringLiteral("容量計算：0.3KB"));
        VERIFY_ACCESSIBLE_TREE(&s.t.window());

        // The keyboard starts on the button; Space presses it.
        QVERIFY(findItem(root, "backupButton")->hasActiveFocus());
        QTest::keyClick(&s.t.window(), Qt::Key_Space);
        // The fake drive answers through the event loop and not on the manual clock, so this waits
        // in real time instead of advancing.
        QTRY_COMPARE(backup->panelChild(), DataBackupController::FinishedPanel);
        s.t.advance(0.3);
        // One call in the list: opening the screen showed the stored account and size without
        // asking the drive.
        QCOMPARE(s.drive().calls, QStringList{"backup"});

        const std::optional<BackupData> sent = BackupDocument::read(s.drive().document);
        QVERIFY(sent);
        // Collecting the data again gives the same result, so what was sent is the store's whole
        // content and the backup itself left that content unchanged.
        QCOMPARE(sent, BackupDataManager(s.db(), s.prefs()).getBackupData());
        QCOMPARE(sent->user_name, QStringLiteral("はな"));
        QCOMPARE(s.prefs().getString(PrefKeys::Account), QStringLiteral("hana@example.jp"));
        // The size is kept as a text of the plain byte count; the kilobyte form is made from it
        // when it is shown.
        QCOMPARE(s.prefs().getString(PrefKeys::FileSize), QString::number(s.drive().document.size()));
        QCOMPARE(textOf(root, "backupAccount"), QStringLiteral("アカウント：hana@example.jp"));
        QCOMPARE(textOf(root, "backupSize"),
                 BackupDocument::sizeText(QString::number(s.drive().document.size())).value());
        QCOMPARE(backup->progressText(), QStringLiteral("100%"));
        VERIFY_ACCESSIBLE_TREE(&s.t.window());

        // The explanation is the operator's page.
        backup->OpenAbout();
        QCOMPARE(s.t.devices().browser->opened, QList<QUrl>{QUrl(AppConfig::servers().URL_BACKUP)});

        // Escape closes the finished panel as its button does, then leaves the screen.
        QTest::keyClick(&s.t.window(), Qt::Key_Escape);
        QVERIFY(s.t.advanceUntil([&] { return backup->panelChild() == DataBackupController::NoPanel; }, 1));
        VERIFY_ACCESSIBLE_TREE(&s.t.window());
        QTest::keyClick(&s.t.window(), Qt::Key_Escape);
        QVERIFY(!s.t.engine().scenes().isLoaded(QStringLiteral("DataBackup")));
        // Leaving the screen logs out of the drive; closing the panel before that did not add a
        // call.
        QCOMPARE(s.drive().calls, (QStringList{"backup", "logout"}));
    }

    void failedBackupOffersARetry()
    {
        Started s;
        s.drive().failBackup = true;
        QVERIFY(s.t.engine().scenes().loadAdditive(QStringLiteral("DataBackup")));
        auto *root =
            qobject_cast<QQuickItem *>(s.t.engine().scenes().sceneRoot(QStringLiteral("DataBackup")));
        s.t.advance(0.3);
        auto *backup = root->findChild<DataBackupController *>();
        backup->StartBackup();
        // Checked without a wait: the progress panel is up as soon as StartBackup returns, and the
        // failure arrives after that through the event loop.
        QCOMPARE(backup->panelChild(), DataBackupController::ProgressPanel);
        QTRY_COMPARE(backup->panelChild(), DataBackupController::RetryPanel);
        QCOMPARE(CorvelSoundEffectPlayer::Instance()->lastEffect(),
                 CorvelSoundEffectPlayer::Instance()->Alert);
        // After a failure nothing is kept on the drive and no size is stored, so the screen has no
        // backup to report that does not exist.
        QVERIFY(s.drive().document.isNull());
        QVERIFY(!s.prefs().hasKey(PrefKeys::FileSize));
        s.t.advance(0.3);
        VERIFY_ACCESSIBLE_TREE(&s.t.window());
        backup->closeRetry();
        QVERIFY(s.t.advanceUntil([&] { return backup->panelChild() == DataBackupController::NoPanel; }, 1));
    }

    void halfAlarmTableSendsNothing()
    {
        Started s;
        // One to three alarm rows: the store cannot make a whole document.
        QVERIFY(s.db().DropTable(QStringLiteral("t_alarms")));
        QVERIFY(s.db().CreateAlarmsTable());
        QVERIFY(s.db().InsertAlarm(TAlarm{}));
        QVERIFY(s.t.engine().scenes().loadAdditive(QStringLiteral("DataBackup")));
        auto *backup = s.t.engine()
                           .scenes()
                           .sceneRoot(QStringLiteral("DataBackup"))
                           ->findChild<DataBackupController *>();
        backup->StartBackup();
        // No wait is needed, in contrast to a failure on the drive: the missing document is
        // noticed inside StartBackup, before the drive is called.
        QCOMPARE(backup->panelChild(), DataBackupController::RetryPanel);
        QVERIFY(s.drive().calls.isEmpty());
    }

    void restoreOverlayStaysThreeSeconds_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("backup") << false;
        QTest::newRow("broken backup") << true;
    }
    // Runs the same timing for a good and a broken document: the overlay, its length and the sound
    // have to be alike, and the outcome text and the stored data differ.
    void restoreOverlayStaysThreeSeconds()
    {
        QFETCH(bool, broken);
        Started s;
        // The broken document is valid JSON that lacks most members. The drive still reports its
        // size, so the button becomes enabled and the refusal comes when the document is read.
        s.drive().document =
            broken ? QByteArray(R"({"user_name":"x","alarms":[]})") : oldPhoneDocument(QString());
        // Counted before the restore, so that the broken case can show that no alarm row was added
        // or removed.
        const int alarmRows = int(s.db().getAlarms().size());
        RestoreScreen screen(s.t);
        QVERIFY(screen.manager);
        RestoreDataManager &m = *screen.manager;
        QCOMPARE(m.sizeText(), QStringLiteral("容量計算：ー"));
        QVERIFY(!m.restoreEnabled());

        m.Login();
        QTRY_VERIFY(m.restoreEnabled());
        // Login first drops the account in use and then asks for the backup, in this order.
        QCOMPARE(s.drive().calls, (QStringList{"logout", "getRestore"}));
        QCOMPARE(m.accountText(), QStringLiteral("hana@example.jp"));
        QCOMPARE(m.sizeText(), BackupDocument::sizeText(QString::number(s.drive().document.size())).value());
        VERIFY_ACCESSIBLE_TREE(&s.t.window());

        m.StartRestore();
        // The account panel closes first and the progress overlay follows: closing is seen 0.25 s
        // after the press, the overlay at 0.55 s.
        s.t.advance(0.25);
        QVERIFY(m.accountPanelClosing());
        s.t.advance(0.3);
        QVERIFY(m.progressShown());
        // The drive answers at once; the overlay still has its three seconds.
        QTRY_COMPARE(s.drive().calls.last(), QStringLiteral("restore"));
        // Lets the drive's answer be delivered while the manual clock stands still, so an overlay
        // that ended with the answer would be caught by the next check.
        QTest::qWait(10);
        // 0.25 + 0.3 + 2.8 = 3.35 s after the press the outcome is still hidden, and 0.3 s later
        // it shows. The three seconds therefore count from the overlay's appearance and not from
        // the press.
        s.t.advance(2.8);
        QVERIFY(!m.finishShown());
        VERIFY_ACCESSIBLE_TREE(&s.t.window());
        s.t.advance(0.3);
        QVERIFY(m.finishShown());
        QCOMPARE(m.finishOk(), !broken);
        QCOMPARE(CorvelSoundEffectPlayer::Instance()->lastEffect(),
                 CorvelSoundEffectPlayer::Instance()->PopOpen);
        s.t.advance(0.3);
        VERIFY_ACCESSIBLE_TREE(&s.t.window());
        QCOMPARE(textOf(s.t.window().contentItem(), "restoreOutcome")
                     .startsWith(QStringLiteral("データを戻したよ")),
                 !broken);

        if (broken) {
            // A refused document leaves the store as it was: no first-time mark, no name, the same
            // number of alarms, no schedule and no planned notification.
            QVERIFY(!s.prefs().hasKey(PrefKeys::IsFirstTime));
            QVERIFY(!s.prefs().hasKey(PrefKeys::UserName));
            QCOMPARE(int(s.db().getAlarms().size()), alarmRows);
            QCOMPARE(s.db().getAllSchedules().size(), 0);
            QVERIFY(s.t.devices().localNotifications->pending.isEmpty());
            // The retry closes the overlays and gives the account panel back.
            QTest::keyClick(&s.t.window(), Qt::Key_Return);
            // All three flags are clear right after the key press, with no clock time in between;
            // the half second below is for the focus to return.
            QVERIFY(!m.finishShown() && !m.progressShown() && !m.accountPanelClosing());
            s.t.advance(0.5);
            // The keyboard is back on the account panel for another try.
            QVERIFY(findItem(screen.root.get(), "restoreAccountPanel")->hasActiveFocus());
            VERIFY_ACCESSIBLE_TREE(&s.t.window());
            QCOMPARE(CorvelSoundEffectPlayer::Instance()->lastEffect(),
                     CorvelSoundEffectPlayer::Instance()->PopClose);
        } else {
            QCOMPARE(s.prefs().getInt(PrefKeys::IsFirstTime), 2);
            QCOMPARE(s.prefs().getString(PrefKeys::UserName), QStringLiteral("はな"));
            QCOMPARE(s.db().getAllSchedules().size(), 1);
            // The seal has to carry the id its schedule received on this store, whatever number
            // the document used.
            QCOMPARE(s.db().getAllSeals().first().integer("schedule_id"),
                     s.db().getAllSchedules().first().integer("schedule_id"));
            // Its reminder is planned as a saved one is: at the schedule's new id + 250.
            const int newId = s.db().getAllSchedules().first().integer("schedule_id");
            QVERIFY(s.t.devices().localNotifications->pending.contains(newId + 250));
        }
    }

    void noBackupKeepsTheButtonDisabled()
    {
        Started s;
        RestoreScreen screen(s.t);
        RestoreDataManager &m = *screen.manager;
        m.Login();
        // Waits for the account, as the button is expected to stay disabled and so cannot mark the
        // end of the login.
        QTRY_COMPARE(m.accountText(), QStringLiteral("hana@example.jp"));
        QCOMPARE(m.sizeText(), QStringLiteral("容量計算：ー"));
        QVERIFY(!m.restoreEnabled());
        QVERIFY(!findItem(screen.root.get(), "restoreStartButton")->isEnabled());
        // Called directly, past the disabled button: the manager itself has to refuse a restore
        // when there is no backup.
        m.StartRestore();
        s.t.advance(1);
        QVERIFY(!m.progressShown());
        QVERIFY(!s.drive().calls.contains(QStringLiteral("restore")));
        s.t.advance(0.3);
        VERIFY_ACCESSIBLE_TREE(&s.t.window());

        // Off the restore path the drive is not asked.
        s.drive().calls.clear();
        screen.root->setProperty("isRestore", false);
        m.Login();
        QVERIFY(s.drive().calls.isEmpty());
    }

    void birthdayTodayIsGreetedSoon()
    {
        Started s;
        s.drive().document = oldPhoneDocument(QStringLiteral("4月1日"));
        RestoreScreen screen(s.t);
        RestoreDataManager &m = *screen.manager;
        m.Login();
        QTRY_VERIFY(m.restoreEnabled());
        // Taken before the press, as the lower end for the planned moment checked below.
        const QDateTime pressed = s.t.clock().localNow();
        m.StartRestore();
        s.t.advance(0.6);
        // last() must not be called on an empty list, so emptiness is tested first. The 0.6 s
        // before this carry the clock past the closing of the account panel, after which the drive
        // is asked.
        QTRY_VERIFY(!s.drive().calls.isEmpty() && s.drive().calls.last() == QLatin1String("restore"));
        QTRY_COMPARE(s.prefs().getString(PrefKeys::UserBirthday), QStringLiteral("4月1日"));
        const QDateTime due =
            QDateTime::fromString(s.prefs().getString(PrefKeys::BirToday), "yyyy-MM-dd HH:mm:ss");
        // The greeting is due 30 minutes after the document is applied, which is a little after
        // the press: the clock has moved 0.6 s, and the stored text holds whole seconds. Hence a
        // window of two seconds instead of an exact moment.
        QVERIFY(due >= pressed.addSecs(30 * 60) && due <= pressed.addSecs(30 * 60 + 2));
        // The greeting is planned under the fixed id 8, while a schedule's reminder uses its row
        // id plus 250.
        QVERIFY(s.t.devices().localNotifications->pending.contains(8));
    }
};

QTEST_MAIN(BackupScreensTest)
#include "tst_backup_screens.moc"
