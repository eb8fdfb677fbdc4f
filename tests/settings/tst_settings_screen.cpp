// The settings scene on its own over a fresh store: the profile page's save rules and its
// forbidden-word refusal, the switches as stored and what turning them plans, and the title bar
// along the way between the pages.
#include "account/profile/RestChooserController.h"
#include "net/chat/SocketIOManager.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/settings/CustomSliderScript.h"
#include "screens/settings/HeaderController.h"
#include "screens/settings/HeaderWebView.h"
#include "screens/settings/ProfileSettingController.h"
#include "screens/settings/SoundSettingManager.h"
#include "screens/settings/UserSettingFrameController.h"
#include "store/DatabaseHelper.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"
#include "store/profile/ProfileDataManager.h"
#include "store/TSchedule.h"
#include "tests/planner/ReminderEntry.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEngine.h"
#include "ui/AnimationController.h"
#include "ui/ClosePopUpSetter.h"

#include <QQuickItem>
#include <QTest>

namespace {

// The scene as the talk's menu opens it.
struct SettingsScreen
{
    // Loads the UserSetting scene and looks up the four controllers the tests drive. A failed load
    // returns early with every pointer still null, so ready() is what a test has to check before
    // it uses header(), which dereferences frame.
    explicit SettingsScreen(TestEngine &t) : t(t)
    {
        Scenes &scenes = t.engine().scenes();
        if (!scenes.loadAdditive(QStringLiteral("UserSetting")))
            return;
        root = qobject_cast<QQuickItem *>(scenes.sceneRoot(QStringLiteral("UserSetting")));
        frame = root->findChild<UserSettingFrameController *>();
        profile = root->findChild<ProfileSettingController *>();
        data = root->findChild<ProfileDataManager *>();
        sounds = root->findChild<SoundSettingManager *>();
        // Time in the test engine moves on by 0.3 before a test looks at anything, so what the
        // scene starts on loading has had that long to run.
        t.advance(0.3);
    }
    bool ready() const { return frame && profile && data && sounds; }
    HeaderController &header() const { return *frame->header(); }
    // The drawn item by object name, delegates included.
    QQuickItem *item(const char *name) const
    {
        // Walks the visual tree through childItems() instead of the QObject tree, since a
        // delegate's item need not be a QObject descendant of the root. The last child is taken
        // first, so of two siblings with the same name the later one wins. The result is null when
        // no item bears the name. A popup's content hangs in the window's overlay and is not
        // reached from here.
        QList<QQuickItem *> pending{root};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->objectName() == QLatin1String(name))
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    // The profile page has slid in from the list.
    bool openProfile()
    {
        // The title is the sign of arrival: the call gives false if the header has not changed to
        // the profile's title before the limit runs out.
        frame->ListToProfile();
        return t.advanceUntil([this] { return header().title() == QStringLiteral("プロフィール"); }, 1);
    }
    // Types into the nickname field as a keyboard does, over what it holds.
    void type(const QString &text)
    {
        // The key events below go to the window, which hands them to the item with active focus,
        // so the field must have focus before the first one is sent. Selecting all makes the first
        // letter replace the old name instead of adding to it.
        QQuickItem *field = item("username");
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        // An empty text sends no letters, so the selection has to be removed by a key of its own.
        if (text.isEmpty())
            QTest::keyClick(&t.window(), Qt::Key_Backspace);
        // Kana have no Qt key code, so the events carry code 0 and the letter travels as their
        // text. One event is sent per QChar, so a character outside the basic plane would arrive
        // as two halves; keep typed names within it. sendEvent() delivers before it returns, which
        // is why the events can live on the stack.
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(&t.window(), &press);
            QCoreApplication::sendEvent(&t.window(), &release);
        }
    }
    QString fieldText() const { return item("username")->property("text").toString(); }

    // Held by reference, so the engine must outlive the screen. The tests declare it first, and it
    // is therefore destroyed last.
    TestEngine &t;
    // These five are found in the scene, not owned here. They go with the scene, so nothing may
    // use them after it has been unloaded.
    QQuickItem *root = nullptr;
    UserSettingFrameController *frame = nullptr;
    ProfileSettingController *profile = nullptr;
    ProfileDataManager *data = nullptr;
    SoundSettingManager *sounds = nullptr;
};

} // namespace

// Every test builds its own TestEngine and SettingsScreen, and the class has no fields, so no
// state passes from one test to another through it. Stored values are put in the preferences
// before the screen is built, because the checks are about what the scene shows from the store. A
// slot ending in _data supplies the rows for the slot of the same name, which runs once per row.
class TestSettingsScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row, so no row
    // runs without this.
    void init() { failOnQmlWarnings(); }

    // A null stored name means that nothing is stored, while an empty typed name means that the
    // field is cleared. The label depends on the stored name alone: 登録する when there is none, 保存する
    // when there is one.
    void saveButtonFollowsTheName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::newRow("no stored name, a name typed") << QString() << "登録する"
                                                      << "ゆう";
        QTest::newRow("a stored name, cleared") << "みき"
                                                << "保存する"
                                                << "";
    }
    void saveButtonFollowsTheName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        TestEngine t;
        // Only a non-null name is written, so the first row runs with the key absent and not with
        // an empty name under it.
        if (!stored.isNull())
            t.engine().preferences().setString(PrefKeys::UserName, stored);
        SettingsScreen screen(t);
        QVERIFY(screen.ready());
        QVERIFY(screen.openProfile());
        QQuickItem *save = screen.item("save");
        QCOMPARE(save->property("text").toString(), label);
        // In the row without a stored name this compares the field with a null string, which
        // equals an empty one in Qt.
        QCOMPARE(screen.fieldText(), stored);
        // The two rows cross over: without a stored name the button starts disabled and typing ゆう
        // enables it, with みき stored it starts enabled and clearing the field disables it.
        QCOMPARE(save->isEnabled(), !stored.isEmpty());

        // The button follows the field while it is typed in, before the editing ends.
        screen.type(typed);
        QCOMPARE(screen.fieldText(), typed);
        QCOMPARE(save->isEnabled(), !typed.isEmpty());
        // Typing changes whether the button can be pressed but not what it says, as the stored
        // name has not changed yet.
        QCOMPARE(save->property("text").toString(), label);
    }

    // The rows fix how a name is matched. A word is found anywhere inside the name, as ばか in
    // おばかさん. Width, case and spaces do not matter: the typed Ａ Ｂ is refused for the word ab. An
    // empty word list refuses nothing, so a name goes through when no list has come.
    void forbiddenNameRestoresTheStoredOne_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a word inside the name") << QStringList{"ばか"} << "おばかさん" << true;
        QTest::newRow("full-width letters") << QStringList{"ab"} << "Ａ Ｂ" << true;
        QTest::newRow("no word list arrived") << QStringList() << "ばか" << false;
        QTest::newRow("a clean name") << QStringList{"ばか"} << "さくら" << false;
    }
    void forbiddenNameRestoresTheStoredOne()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        TestEngine t;
        Preferences &prefs = t.engine().preferences();
        // Name and birthday are stored with values that differ from those entered later, so a
        // refused save that still wrote one of them would show.
        prefs.setString(PrefKeys::UserName, QStringLiteral("みき"));
        prefs.setString(PrefKeys::UserBirthday, QStringLiteral("4月1日"));
        SettingsScreen screen(t);
        QVERIFY(screen.ready());
        QVERIFY(screen.openProfile());
        // The word list is set directly on the profile data, after the scene has loaded and before
        // the save that reads it.
        screen.data->NG_words = words;
        screen.type(typed);
        // A pending birthday goes along with the name. It tells whether a refusal stops the whole
        // save (4月1日 stays) or an accepted save takes everything (5月5日 is stored).
        screen.data->temp_birthday = QStringLiteral("5月5日");

        QMetaObject::invokeMethod(screen.item("save"), "clicked");
        // The save waits a moment after the tap.
        t.advance(0.1);
        // At 0.1 after the tap nothing may have happened yet, neither a write nor a popup. The
        // next advance brings the total to 0.25, by which time the save must have run, so the wait
        // has to end between the two.
        QCOMPARE(prefs.getString(PrefKeys::UserName), QStringLiteral("みき"));
        QCOMPARE(screen.profile->ngPopup()->isActive(), false);
        t.advance(0.15);

        QCOMPARE(screen.profile->ngPopup()->isActive(), refused);
        // A popup is drawn in the window's overlay, not under the scene's items.
        QObject *ngPopup = screen.root->findChild<QObject *>(QStringLiteral("ngPopup"));
        QVERIFY(ngPopup);
        QCOMPARE(ngPopup->property("visible").toBool(), refused);
        if (refused) {
            QCOMPARE(screen.fieldText(), QStringLiteral("みき"));
            QCOMPARE(prefs.getString(PrefKeys::UserName), QStringLiteral("みき"));
            QCOMPARE(prefs.getString(PrefKeys::UserBirthday), QStringLiteral("4月1日"));
            // No rest day was stored at the start, so a missing key shows that the refused save
            // did not write the rest days either.
            QVERIFY(!prefs.hasKey(PrefKeys::RestDays[0]));
            // A refusal leaves the user on the profile, state 1, to try another name. An accepted
            // save goes back to the list, state 0, in the other branch.
            QCOMPARE(screen.frame->state(), 1);
            // Its button closes it a moment later, through its window's close.
            screen.profile->NG_Word_Close();
            // The popup must still be up 0.1 after the call and gone before the limit of 1, so
            // closing it at once would fail here as much as never closing it.
            t.advance(0.1);
            QVERIFY(screen.profile->ngPopup()->isActive());
            QVERIFY(t.advanceUntil([&] { return !screen.profile->ngPopup()->isActive(); }, 1));
        } else {
            QCOMPARE(prefs.getString(PrefKeys::UserName), typed);
            QCOMPARE(prefs.getString(PrefKeys::UserBirthday), QStringLiteral("5月5日"));
            QCOMPARE(screen.frame->state(), 0);
            QCOMPARE(screen.header().title(), QStringLiteral("設定"));
        }
    }

    // The rest days shown are the stored ones, and the name typed before going to them stays.
    void restDaysAreTheUsersAndKeepTheEdit()
    {
        TestEngine t;
        Preferences &prefs = t.engine().preferences();
        prefs.setString(PrefKeys::UserName, QStringLiteral("みき"));
        // The index runs from Sunday at 0 to Saturday at 6, so this one stored day reads 土. Sunday
        // is added below, and the two together read 週末 instead of two day names.
        prefs.setInt(PrefKeys::RestDays[6], 1);
        SettingsScreen screen(t);
        QVERIFY(screen.ready());
        QVERIFY(screen.openProfile());
        QCOMPARE(screen.profile->restday(), QStringLiteral("土"));
        screen.type(QStringLiteral("ゆう"));

        // The way to the chooser and back must not reload the name from the store: ゆう is typed but
        // not saved, and the store still holds みき.
        screen.frame->ProfileToRestDayChooser();
        QVERIFY(t.advanceUntil([&] { return screen.header().title() == QStringLiteral("休日設定"); }, 1));
        QQuickItem *saturday = screen.item("restToggle6");
        auto *chooser = screen.root->findChild<RestChooserController *>();
        QVERIFY(saturday && chooser);
        QVERIFY(saturday->property("checked").toBool());
        chooser->setToggle(0, true);
        // Back from the chooser leads to the profile, and the chosen days show there before Save()
        // has been called.
        screen.header().PushLeft();
        t.advance(0.4);
        QCOMPARE(screen.header().title(), QStringLiteral("プロフィール"));
        QCOMPARE(screen.fieldText(), QStringLiteral("ゆう"));
        QCOMPARE(screen.profile->restday(), QStringLiteral("週末"));

        screen.profile->Save();
        // Longer than the wait after a tap on save, which the forbidden-name test places between
        // 0.1 and 0.25.
        t.advance(0.3);
        QCOMPARE(prefs.getString(PrefKeys::UserName), QStringLiteral("ゆう"));
        QCOMPARE(prefs.getInt(PrefKeys::RestDays[0]), 1);
        QCOMPARE(prefs.getInt(PrefKeys::RestDays[6]), 1);
        QCOMPARE(prefs.getInt(PrefKeys::RestDays[3]), 0);
    }

    // The value -1 stands for nothing stored and is never written. A missing setting counts as on;
    // of the stored values only 1 is on, so 5 is off just like 0.
    void switchesShowTheStoredSetting_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("nothing stored") << -1 << true;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("5") << 5 << false;
    }
    void switchesShowTheStoredSetting()
    {
        QFETCH(int, stored);
        QFETCH(bool, on);
        TestEngine t;
        if (stored >= 0) {
            t.engine().preferences().setInt(PrefKeys::NotifSetting, stored);
            t.engine().preferences().setInt(PrefKeys::VoiceSetting, stored);
        }
        SettingsScreen screen(t);
        QVERIFY(screen.ready());
        // Both switches follow the same rule. Their animator state is 1 for on and -1 for off, not
        // 0.
        for (CustomSliderScript *control : {screen.sounds->notifSwitch(), screen.sounds->voiceSwitch()}) {
            QCOMPARE(control->isOn(), on);
            QCOMPARE(control->animatorState(), on ? 1 : -1);
        }
        QQuickItem *notif = screen.item("notifSwitch");
        // The comparison itself is compared with the expected state: the track must have this
        // colour when on and must not have it when off. The exact colour of the off state is left
        // open.
        QCOMPARE(notif->findChild<QQuickItem *>(QStringLiteral("track"))->property("color").value<QColor>() ==
                     QColor("#B0526B"),
                 on);
        // Drawing the stored state writes nothing.
        QCOMPARE(t.engine().preferences().hasKey(PrefKeys::NotifSetting), stored >= 0);
    }

    // A tap on the switch or anywhere else on its row turns it once, as its accessible action
    // does.
    void tapTurnsTheSwitchOnce_data()
    {
        // The three ways must end in the same single turn. The clicks are real mouse events at a
        // point in the window, the third way presses through the accessibility interface.
        QTest::addColumn<QString>("where");
        QTest::newRow("on the switch") << "switch";
        QTest::newRow("on the label") << "label";
        QTest::newRow("through the action") << "action";
    }
    void tapTurnsTheSwitchOnce()
    {
        QFETCH(QString, where);
        TestEngine t;
        t.window().show();
        SettingsScreen screen(t);
        QVERIFY(screen.ready());
        // The names are nested: voiceSwitch is the whole row, switch is the control inside it, and
        // track is the part of the control that is drawn as its groove.
        QQuickItem *row = screen.item("voiceSwitch");
        auto *toggle = row->findChild<QQuickItem *>(QStringLiteral("switch"));
        QVERIFY(toggle);
        if (where == QLatin1String("action")) {
            QVERIFY(press(QAccessible::queryAccessibleInterface(toggle)));
        } else {
            QQuickItem *track = toggle->findChild<QQuickItem *>(QStringLiteral("track"));
            QVERIFY(track);
            // The switch row clicks the middle of the track. The label row clicks the settings row
            // itself, 40 in from its left edge and halfway down, away from the control.
            QQuickItem *target = where == QLatin1String("switch") ? track : row;
            const QPointF point = where == QLatin1String("switch")
                                      ? QPointF(track->width() / 2, track->height() / 2)
                                      : QPointF(40, row->height() / 2);
            // The point is in the target's own coordinates, while mouseClick() wants the window's,
            // so it is mapped to the scene and rounded first.
            QTest::mouseClick(&t.window(), Qt::LeftButton, {}, target->mapToScene(point).toPoint());
        }
        // Nothing was stored, so the switch starts on and one turn stores 0. If the control and
        // its row both answered the same tap, the second turn would bring it back on and this
        // check would fail.
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::VoiceSetting), 0);
        QVERIFY(!screen.sounds->voiceSwitch()->isOn());
        QCOMPARE(toggle->property("checked").toBool(), false);
        // The thumb is on the off side.
        QCOMPARE(toggle->property("position").toReal(), 0.0);
    }

    // Off cancels every schedule reminder; on again plans each future entry's once more.
    void notificationsOffThenOnPlanTheFutureReminders()
    {
        TestEngine t;
        t.services().chat().start();
        DatabaseHelper &db = *SocketIOManager::Instance()->DatabaseHelper;
        // The entries go straight into the database, so the table has to exist before the first
        // insert.
        QVERIFY(db.CreateSchedulesTable());
        // 09:00 on 2026-04-01 now: one entry past, two to come.
        QVERIFY(db.InsertSchedule(entryAt(QStringLiteral("朝会"), QStringLiteral("2026-04-01 08:00"))));
        QVERIFY(db.InsertSchedule(entryAt(QStringLiteral("歯医者"), QStringLiteral("2026-04-02 10:00"))));
        QVERIFY(db.InsertSchedule(entryAt(QStringLiteral("旅行"), QStringLiteral("2026-05-03 07:30"))));
        FakeLocalNotifications &notifications = *t.devices().localNotifications;
        SettingsScreen screen(t);
        QVERIFY(screen.ready());
        CustomSliderScript &notif = *screen.sounds->notifSwitch();

        // No setting is stored, so the switch starts on and the first toggle turns it off.
        notif.toggle();
        QVERIFY(!notif.isOn());
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::NotifSetting), 0);
        // A reminder's id is 250 plus the entry's place in the order of insertion: 251 is the
        // meeting, 252 the dentist, 253 the trip.
        for (int id : {251, 252, 253})
            QVERIFY(!notifications.pending.contains(id));

        notif.toggle();
        QVERIFY(notif.isOn());
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::NotifSetting), 1);
        // The meeting began at 08:00, an hour before the engine's present time, so turning the
        // switch on must not plan it.
        QVERIFY(!notifications.pending.contains(251));
        // Ten minutes before each start, to the whole second.
        const auto dueAt = [&](int id, const QDateTime &moment) {
            const qint64 early = notifications.pending.value(id).due.msecsTo(moment);
            return early >= 0 && early < 1000;
        };
        QVERIFY(dueAt(252, QDateTime(QDate(2026, 4, 2), QTime(9, 50))));
        QVERIFY(dueAt(253, QDateTime(QDate(2026, 5, 3), QTime(7, 20))));
    }

    // The steps profile and rest open pages, while left and right press the title bar's buttons.
    // The columns left and right say which of these buttons is shown at the end. Back goes one
    // page at a time, so two presses lead from the rest days to the list. Close is offered on the
    // list alone and back on the other pages; pressing the one that is hidden changes nothing.
    void titleBarFollowsTheWay_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("state");
        QTest::newRow("the list") << QStringList() << "設定" << false << true << 0;
        QTest::newRow("the profile") << QStringList{"profile"} << "プロフィール" << true << false << 1;
        QTest::newRow("the rest days") << QStringList{"profile", "rest"} << "休日設定" << true << false << 2;
        QTest::newRow("back from the rest days")
            << QStringList{"profile", "rest", "left"} << "プロフィール" << true << false << 1;
        QTest::newRow("back to the list") << QStringList{"profile", "left"} << "設定" << false << true << 0;
        QTest::newRow("back twice") << QStringList{"profile", "rest", "left", "left"} << "設定" << false
                                    << true << 0;
        QTest::newRow("a hidden close does nothing")
            << QStringList{"profile", "right"} << "プロフィール" << true << false << 1;
        QTest::newRow("a hidden back does nothing") << QStringList{"left"} << "設定" << false << true << 0;
    }
    void titleBarFollowsTheWay()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, title);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(int, state);
        TestEngine t;
        SettingsScreen screen(t);
        QVERIFY(screen.ready());
        for (const QString &step : steps) {
            // The profile is opened through the list entry's own signal, the rest days through the
            // frame controller. A step that is none of the first three words counts as a press on
            // the right button.
            if (step == QLatin1String("profile"))
                QMetaObject::invokeMethod(screen.item("profileEntry"), "activated");
            else if (step == QLatin1String("rest"))
                screen.frame->ProfileToRestDayChooser();
            else if (step == QLatin1String("left"))
                screen.header().PushLeft();
            else
                screen.header().PushRight();
            // Gives a step time to finish before the next one, so that a press meets the page it
            // is meant for.
            t.advance(0.4);
        }
        QCOMPARE(screen.header().title(), title);
        QCOMPARE(screen.header().leftShown(), left);
        QCOMPARE(screen.header().rightShown(), right);
        // The controller's flags and the drawn buttons are checked separately, as a broken binding
        // would leave the flags right and the buttons wrong.
        QCOMPARE(screen.item("LeftButton")->isVisible(), left);
        QCOMPARE(screen.item("RightButton")->isVisible(), right);
        QCOMPARE(screen.frame->state(), state);
    }

    // The title comes from the page named in the address. Both contact pages share one title, and
    // a page that is not known gets an empty one.
    void pageTitlesFollowTheAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        QTest::newRow("contact") << "https://a.jp/html/contact.php?os=0"
                                 << "お問い合わせ";
        QTest::newRow("second contact") << "https://a.jp/html/contact-bag.php?os=0"
                                        << "お問い合わせ";
        QTest::newRow("help") << "https://a.jp/html/help2.5.php?os=0"
                              << "ヘルプ";
        QTest::newRow("privacy") << "https://a.jp/html/privacy-policy.php?os=0"
                                 << "プライバシーポリシー";
        QTest::newRow("terms") << "https://a.jp/html/terms-of-use.php?os=0"
                               << "利用規約";
        QTest::newRow("another") << "https://a.jp/html/news.php?os=0"
                                 << "";
    }
    void pageTitlesFollowTheAddress()
    {
        QFETCH(QString, url);
        QFETCH(QString, title);
        // webTitle() is static and needs neither an engine nor a scene.
        QCOMPARE(UserSettingFrameController::webTitle(url), title);
    }

    // The contact pages' record: name and birthday as Base64 of their UTF-8, an empty name as
    // empty, the free storage in whole megabytes.
    void theContactRecord()
    {
        TestEngine t;
        // One kilobyte short of six megabytes: 5 MB plus 1023 KB is 6,290,432 bytes. The record
        // must say 5, so the size is rounded down, where rounding to the nearest would give 6.
        t.devices().appInfo->free = 5 * 1024 * 1024 + 1024 * 1023;
        const QVariantMap record = HeaderWebView::record(QStringLiteral("u-1"), QStringLiteral("ピルナ"),
                                                         QStringLiteral("2000/1/2"), *t.devices().appInfo);
        // Three kana are nine bytes in UTF-8 and make twelve Base64 letters without padding. The
        // birthday's eight bytes make twelve with one equals sign at the end. The other fields are
        // sent as plain text.
        QCOMPARE(record.value("user_name").toString(), QStringLiteral("44OU44Or44OK"));
        QCOMPARE(record.value("birth_day").toString(), QStringLiteral("MjAwMC8xLzI="));
        QCOMPARE(record.value("storage").toString(), QStringLiteral("5"));
        QCOMPARE(record.value("uuid").toString(), QStringLiteral("u-1"));
        QCOMPARE(record.value("name_device").toString(), QStringLiteral("test-device"));
        QCOMPARE(record.value("version").toString(), QStringLiteral("test-os 1"));
        QCOMPARE(record.value("app_version").toString(), QStringLiteral("1.0.0"));
        QCOMPARE(HeaderWebView::record({}, {}, {}, *t.devices().appInfo).value("user_name").toString(),
                 QString());
    }

    // Where no web view runs, the page goes to the browser and the list stays; where no browser
    // takes it either, the popup says so.
    void withoutAWebViewThePagesGoToTheBrowser_data()
    {
        QTest::addColumn<bool>("browser");
        QTest::newRow("a browser") << true;
        QTest::newRow("no browser") << false;
    }
    void withoutAWebViewThePagesGoToTheBrowser()
    {
        QFETCH(bool, browser);
        TestEngine t;
        t.devices().browser->answers = browser;
        // Set before the scene is built, so that Qt WebView finds no plugin to run when the page
        // is asked for.
        qputenv("QT_WEBVIEW_PLUGIN", "none");
        SettingsScreen screen(t);
        // Kept in a variable and checked later: a failing QVERIFY returns from the function at
        // once and would leave the environment variable set for the tests that follow.
        const bool ready = screen.ready();
        QMetaObject::invokeMethod(screen.item("helpEntry"), "activated");
        t.advance(0.4);
        // Must come before the first check, for the same reason.
        qunsetenv("QT_WEBVIEW_PLUGIN");
        QVERIFY(ready);
        // The list stays in both rows, whether or not the browser took the page; the popup alone
        // tells the user that nothing opened.
        QCOMPARE(screen.frame->state(), 0);
        QCOMPARE(screen.header().title(), QStringLiteral("設定"));
        QCOMPARE(t.devices().browser->opened.size(), browser ? 1 : 0);
        // The address is looked at only when a browser took it, since first() may not be called on
        // an empty list.
        if (browser)
            QVERIFY(t.devices().browser->opened.first().toString().endsWith(
                QLatin1String("/html/help2.5.php?os=0")));
        QCOMPARE(screen.frame->pagePopUp()->isActive(), !browser);
        QCOMPARE(screen.frame->pagePopUp()->title(), browser ? QString() : ClosePopUpSetter::kNoPageTitle);
    }

    // The close button on the list closes the screen once its animation has run.
    void closeUnloadsTheScene()
    {
        TestEngine t;
        SettingsScreen screen(t);
        QVERIFY(screen.ready());
        screen.header().PushRight();
        // The state turns to -1 at once, but the scene must stay loaded while the closing
        // animation still has to be drawn.
        QCOMPARE(screen.frame->state(), -1);
        QVERIFY(t.engine().scenes().isLoaded(QStringLiteral("UserSetting")));
        // Asks the scene manager and not the screen's pointers, which are no longer valid once the
        // scene has gone.
        QVERIFY(
            t.advanceUntil([&] { return !t.engine().scenes().isLoaded(QStringLiteral("UserSetting")); }, 1));
    }
};

// Supplies main(), which creates the application object and runs the private slots. The moc output
// is included after it because the Q_OBJECT class is defined in a source file and its generated
// code needs the full definition.
QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
