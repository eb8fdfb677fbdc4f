// The settings opened from the talk's menu of a returning user, on the real window and scenes
// against the local server: the profile changed and saved, what the data folder holds then, the
// drawn screen at phone sizes, every control through the accessibility layer and by keys alone,
// the alarm that rings over them, and the way back to the talk.
#include "planner/alarms/IOSForegroundManage.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/settings/UserSettingFrameController.h"
#include "store/PrefKeys.h"
#include "talk/CallPanelController.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"
#include "tests/support/TestEngine.h"
#include "ui/ClosePopUpSetter.h"

#include <QAccessible>
#include <QDir>
#include <QKeyEvent>
#include <QTest>

namespace {

// The names of the controls a screen reader meets, in its reading order.
QStringList controlsRead(QQuickWindow *window)
{
    QStringList names;
    for (const ExposedNode &node : readingOrder(window))
        if (node.role == QAccessible::Button || node.role == QAccessible::CheckBox)
            names.append(node.name);
    return names;
}

// While it lives, no web view can be made and no browser takes an address.
struct NothingOpensPages
{
    explicit NothingOpensPages(StartedApp &app) : browser(*app.devices().browser)
    {
        qputenv("QT_WEBVIEW_PLUGIN", "none");
        browser.answers = false;
    }
    ~NothingOpensPages()
    {
        qunsetenv("QT_WEBVIEW_PLUGIN");
        browser.answers = true;
    }
    FakeBrowser &browser;
};

} // namespace

class TestSettingsStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;
    static UserSettingFrameController *frame(StartedApp &app)
    {
        QObject *root = app.launcher().engine().scenes().sceneRoot(QStringLiteral("UserSetting"));
        return root ? root->findChild<UserSettingFrameController *>() : nullptr;
    }
    static QString title(StartedApp &app)
    {
        QQuickItem *header = app.find(QStringLiteral("settingHeader"));
        QQuickItem *text = header ? header->findChild<QQuickItem *>(QStringLiteral("Title")) : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    // The settings have risen over the talk, their list at rest under the title.
    static bool settingsShown(StartedApp &app)
    {
        QQuickItem *sheet = app.find(QStringLiteral("userSettingSheet"));
        return frame(app) && sheet && sheet->y() == 0 && title(app) == QStringLiteral("設定");
    }
    static bool openSettings(StartedApp &app)
    {
        return app.tapMenuEntry(QStringLiteral("設定")) &&
               app.advanceUntil([&] { return settingsShown(app); }, 3);
    }
    static QQuickItem *sceneRoot(StartedApp &app, const char *name)
    {
        return qobject_cast<QQuickItem *>(app.launcher().engine().scenes().sceneRoot(QLatin1String(name)));
    }
    // Whether the scene's root or something inside it has the keyboard.
    static bool hasKeyboard(StartedApp &app, const char *scene)
    {
        QQuickItem *root = sceneRoot(app, scene);
        QQuickItem *focused = app.window()->activeFocusItem();
        return root && focused && (focused == root || root->isAncestorOf(focused));
    }
    // The colour drawn a little inside the item's left edge, at its middle height.
    static QColor leftColour(StartedApp &app, const QImage &grab, const char *objectName, int inset = 6)
    {
        const QRect box = app.pixelRect(app.find(QLatin1String(objectName)));
        return grab.pixelColor(box.left() + inset, box.center().y());
    }

private slots:
    void initTestCase()
    {
        // As on a device with a screen reader running, so the tree can be checked everywhere.
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }

    void profileIsSavedAndTheTalkComesBack_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("390x844") << QSize(390, 844);
        QTest::newRow("430x932") << QSize(430, 932);
    }
    void profileIsSavedAndTheTalkComesBack()
    {
        QFETCH(QSize, size);
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, size);
        QVERIFY(app);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        QVERIFY(openSettings(*app));
        QCOMPARE(app->scenesSeen().last(), QStringLiteral("UserSetting"));
        // The list in the app's colours: the screen's pink, the white title bar, the switches on.
        app->advance(0.3);
        QImage shot = app->grab();
        StartedApp::saveArtifact(shot, QStringLiteral("settings-list-%1.png").arg(tag));
        const QRect sheet = app->pixelRect(app->find(QStringLiteral("userSettingSheet")));
        QVERIFY(nearColour(shot.pixelColor(sheet.left() + 6, sheet.center().y()), QColor("#FFF2F4")));
        QVERIFY(nearColour(leftColour(*app, shot, "settingHeader", 70), QColor("#FFFFFF")));
        QVERIFY(nearColour(leftColour(*app, shot, "track"), QColor("#B0526B")));
        QVERIFY(!app->find(QStringLiteral("LeftButton"))->isVisible());
        QVERIFY(app->find(QStringLiteral("RightButton"))->isVisible());
        // At rest over the talk, the settings ask for no frames.
        QVERIFY(!app->launcher().engine().frames().needsFrames());
        // The last line of the list is in reach: on the screen, or after a scroll.
        QQuickItem *version = app->find(QStringLiteral("version"));
        QCOMPARE(version->property("text").toString(),
                 QStringLiteral("Ver ") + QStringLiteral(LUMORA_VERSION));

        // The profile of the returning user: her stored name, no birthday yet.
        QVERIFY(app->tap(app->find(QStringLiteral("profileEntry"))));
        QVERIFY(app->advanceUntil([&] { return title(*app) == QStringLiteral("プロフィール"); }, 2));
        QQuickItem *name = app->find(QStringLiteral("username"));
        QQuickItem *save = app->find(QStringLiteral("save"));
        QQuickItem *birthday = app->find(QStringLiteral("birthday"));
        QQuickItem *birthdayText = birthday->findChild<QQuickItem *>(QStringLiteral("choiceText"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("みき"));
        QCOMPARE(save->property("text").toString(), QStringLiteral("保存する"));
        QCOMPARE(birthdayText->property("text").toString(), QStringLiteral("選択してね(オプション)"));
        QCOMPARE(birthdayText->property("color").value<QColor>(), QColor("#806B74"));
        QVERIFY(app->find(QStringLiteral("LeftButton"))->isVisible());
        QVERIFY(!app->find(QStringLiteral("RightButton"))->isVisible());

        // A new name typed over the old one.
        QVERIFY(app->tap(name));
        QTest::keyClick(app->window(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(app->window(), QStringLiteral("さくら"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("さくら"));

        // The birthday on the wheels: two months and three days on from January 1.
        QVERIFY(app->tap(birthday));
        QQuickItem *month = nullptr;
        QVERIFY(app->advanceUntil(
            [&] {
                month = app->find(QStringLiteral("monthWheel"));
                return month && month->isVisible();
            },
            1));
        QQuickItem *day = app->find(QStringLiteral("dayWheel"));
        for (int step = 0; step < 2; ++step)
            QVERIFY(app->tap(month->findChild<QQuickItem *>(QStringLiteral("Up"))));
        for (int step = 0; step < 3; ++step)
            QVERIFY(app->tap(day->findChild<QQuickItem *>(QStringLiteral("Up"))));
        QVERIFY(app->tap(app->find(QStringLiteral("birthdaySave"))));
        QVERIFY(app->advanceUntil(
            [&] { return birthdayText->property("text").toString() == QStringLiteral("3月4日"); }, 1));
        QCOMPARE(birthdayText->property("color").value<QColor>(), QColor("#6E6098"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("さくら"));
        app->advance(0.3);
        shot = app->grab();
        StartedApp::saveArtifact(shot, QStringLiteral("settings-profile-%1.png").arg(tag));
        QVERIFY(nearColour(leftColour(*app, shot, "save", 30), QColor("#B0526B")));

        // Saved, the list comes back and the data folder holds the new profile.
        QVERIFY(app->tap(save));
        QVERIFY(app->advanceUntil(
            [&] { return frame(*app)->state() == 0 && title(*app) == QStringLiteral("設定"); }, 2));
        const QString prefsFile = QDir(app->dataFolder()).filePath(QStringLiteral("prefs.json"));
        QVERIFY(app->pumpUntil(
            [&] { return Preferences(prefsFile).getString(PrefKeys::UserName) == QStringLiteral("さくら"); },
            3000));
        QCOMPARE(Preferences(prefsFile).getString(PrefKeys::UserBirthday), QStringLiteral("3月4日"));

        // Closed, the settings sink away and the talk is the screen again.
        QVERIFY(app->tap(app->find(QStringLiteral("RightButton"))));
        Scenes &scenes = app->launcher().engine().scenes();
        QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(QStringLiteral("UserSetting")); }, 2));
        QVERIFY(scenes.isLoaded(QStringLiteral("MainTalk")));
        app->advance(1.1);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("settings-closed-%1.png").arg(tag));
        QVERIFY(app->talk()->clickable());
        QVERIFY(openSettings(*app));
    }

    // At rest the settings hide the talk; her call still rings over them and can be taken there.
    void callRingsOverTheSettings()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, QSize(390, 844));
        QVERIFY(app);
        QVERIFY(openSettings(*app));
        auto *talkScene = qobject_cast<QQuickItem *>(
            app->launcher().engine().scenes().sceneRoot(QStringLiteral("MainTalk")));
        QVERIFY(talkScene && !talkScene->isVisible());
        const QImage before = app->grab();

        CallPanelController &call = *app->talk()->callPanel();
        server.admin("POST", QStringLiteral("/chat/send"),
                     {{QStringLiteral("value"), QStringLiteral("[telephone:0]")}});
        QVERIFY(app->advanceUntil([&] { return call.isCalling(); }, 10));
        app->advance(0.6);
        QQuickItem *card = app->find(QStringLiteral("CallPanel"));
        QVERIFY(card && card->isVisible());
        const QImage ringing = app->grab();
        StartedApp::saveArtifact(ringing, QStringLiteral("settings-call.png"));
        const QPoint middle = app->pixelRect(card).center();
        QVERIFY(ringing.pixelColor(middle) != before.pixelColor(middle));

        QVERIFY(app->tap(app->find(QStringLiteral("TellButton"))));
        QVERIFY(app->advanceUntil([&] { return call.isTalking(); }, 2));
        QVERIFY(frame(*app));
        QVERIFY(!talkScene->isVisible());
    }

    // Every control through the accessibility layer, pressed through its action.
    void controlsThroughTheScreenReader()
    {
        QAccessible::setActive(true);
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, QSize(390, 844));
        QVERIFY(app);
        QVERIFY(openSettings(*app));
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app->window());
        const auto find = [&](QAccessible::Role role, const QString &name) {
            return findShown(screen, role, name);
        };

        // The talk under the settings is out of the way.
        QVERIFY(!find(QAccessible::Button, QStringLiteral("メニュー")));
        for (const char *entry : {"プロフィール", "データバックアップ", "お問い合わせ", "ヘルプ",
                                  "プライバシーポリシー", "利用規約", "とじる"})
            QVERIFY2(find(QAccessible::Button, QString::fromUtf8(entry)), entry);
        QVERIFY(find(QAccessible::Heading, QStringLiteral("設定")));
        QVERIFY(find(QAccessible::StaticText, QStringLiteral("Ver ") + QStringLiteral(LUMORA_VERSION)));

        // The switches say their state and turn through their action.
        Preferences &prefs = app->launcher().engine().preferences();
        QAccessibleInterface *voice = find(QAccessible::CheckBox, QStringLiteral("ピルナの声"));
        QVERIFY(voice && find(QAccessible::CheckBox, QStringLiteral("通知")));
        QVERIFY(voice->state().checkable && voice->state().checked);
        QVERIFY(press(voice));
        QVERIFY(!voice->state().checked);
        QCOMPARE(prefs.getInt(PrefKeys::VoiceSetting, 1), 0);

        // A page that neither a web view nor a browser can open says so in the popup, which its
        // button closes.
        const NothingOpensPages nothingOpens(*app);
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("ヘルプ"))));
        app->advance(0.3);
        QAccessibleInterface *popup = find(QAccessible::Dialog, ClosePopUpSetter::kNoPageTitle);
        QVERIFY(popup);
        QVERIFY(press(findShown(popup, QAccessible::Button, QStringLiteral("とじる"))));
        QVERIFY(
            app->advanceUntil([&] { return !find(QAccessible::Dialog, ClosePopUpSetter::kNoPageTitle); }, 1));

        // The profile's controls, and back.
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("プロフィール"))));
        QVERIFY(app->advanceUntil(
            [&] { return find(QAccessible::Heading, QStringLiteral("プロフィール")) != nullptr; }, 2));
        QVERIFY(find(QAccessible::EditableText, QStringLiteral("ニックネーム")));
        // The row reads as it is drawn: its label and the placeholder.
        QVERIFY(find(QAccessible::Button, QStringLiteral("誕生日 選択してね(オプション)")));
        QVERIFY(find(QAccessible::Button, QStringLiteral("保存する")));
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("もどる"))));
        QVERIFY(app->advanceUntil(
            [&] { return find(QAccessible::Heading, QStringLiteral("設定")) != nullptr; }, 2));
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("とじる"))));
        QVERIFY(app->advanceUntil([&] { return !frame(*app); }, 2));
    }

    // By keys alone: Tab walks the title bar and the rows in reading order, Space turns a switch,
    // Enter opens a row, and Escape closes what is on top, down to the talk.
    void keyboardWalksTheSettings()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, QSize(360, 640));
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
        // Opened through the menu entry's action, as a screen reader opens it (a menu item, or a
        // button where the toolkit gives the entry its own role).
        QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("メニュー"))));
        app->advance(0.4);
        QAccessibleInterface *entry = findShown(screen, QAccessible::MenuItem, QStringLiteral("設定"));
        QVERIFY(press(entry ? entry : findShown(screen, QAccessible::Button, QStringLiteral("設定"))));
        QVERIFY(app->advanceUntil([&] { return settingsShown(*app); }, 3));
        app->advance(0.3);
        VERIFY_ACCESSIBLE_TREE(window);

        // The keyboard starts on the first row, with no ring until a key moves it.
        QVERIFY(hasKeyboard(*app, "UserSetting"));
        QCOMPARE(focusedName(window), QStringLiteral("プロフィール"));
        const auto ringShown = [&](const char *objectName) {
            const QRect row = app->pixelRect(app->find(QLatin1String(objectName)));
            // The ring is drawn a few pixels outside the row.
            return nearColour(app->grab().pixelColor(row.left() - 2, row.center().y()), QColor("#7A5CC8"));
        };
        QVERIFY(!ringShown("profileEntry"));

        // Tab goes the way a screen reader reads: the title bar, the rows top to bottom, and round.
        // The rows below the screen are read once scrolled in, and each scrolls in as Tab comes.
        const QStringList order{"とじる", "プロフィール",         "データバックアップ",
                                "通知",   "ピルナの声",           "お問い合わせ",
                                "ヘルプ", "プライバシーポリシー", "利用規約"};
        const QStringList read = controlsRead(window);
        QVERIFY2(read.size() >= 5 && read.size() < order.size(), qPrintable(read.join(u' ')));
        QCOMPARE(read, order.mid(0, read.size()));
        QStringList walked;
        for (qsizetype step = 0; step < order.size(); ++step) {
            QTest::keyClick(window, Qt::Key_Tab);
            walked.append(focusedName(window));
            QVERIFY2(controlsRead(window).contains(walked.last()), qPrintable(walked.last()));
            if (step == 0) {
                app->advance(0.1);
                QVERIFY(ringShown("backupEntry"));
                StartedApp::saveArtifact(app->grab(), QStringLiteral("settings-keyboard-ring.png"));
            }
        }
        QCOMPARE(walked, order.mid(2) + order.mid(0, 2));

        // Space turns her voice off: stored at once, said by the switch, drawn grey where the
        // thumb has left.
        Preferences &prefs = app->launcher().engine().preferences();
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("ピルナの声")));
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(prefs.getInt(PrefKeys::VoiceSetting, 1), 0);
        QVERIFY(!QAccessible::queryAccessibleInterface(window->activeFocusItem())->state().checked);
        app->advance(0.3);
        QQuickItem *voice = app->find(QStringLiteral("voiceSwitch"));
        const QRect track = app->pixelRect(voice->findChild<QQuickItem *>(QStringLiteral("track")));
        QVERIFY(nearColour(app->grab().pixelColor(track.right() - 6, track.center().y()), QColor("#948C90")));

        // Enter on a page that nothing can open opens the popup that says so; Escape closes it and
        // the keyboard is back on the row.
        const NothingOpensPages nothingOpens(*app);
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("ヘルプ")));
        QTest::keyClick(window, Qt::Key_Return);
        app->advance(0.3);
        QAccessibleInterface *popup = findShown(screen, QAccessible::Dialog, ClosePopUpSetter::kNoPageTitle);
        QVERIFY(popup);
        QCOMPARE(focusedName(window), QStringLiteral("とじる"));
        QVERIFY(!hasKeyboard(*app, "UserSetting"));
        VERIFY_ACCESSIBLE_TREE(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(app->advanceUntil(
            [&] { return !findShown(screen, QAccessible::Dialog, ClosePopUpSetter::kNoPageTitle); }, 1));
        QCOMPARE(focusedName(window), QStringLiteral("ヘルプ"));
        QVERIFY(ringShown("helpEntry"));

        // Enter on the profile row slides its page in with the keyboard in the name field; Escape
        // goes back as もどる does, to the row.
        QVERIFY(keyTo(window, Qt::Key_Backtab, QStringLiteral("プロフィール")));
        QTest::keyClick(window, Qt::Key_Enter);
        QVERIFY(app->advanceUntil([&] { return title(*app) == QStringLiteral("プロフィール"); }, 2));
        app->advance(0.3);
        QCOMPARE(window->activeFocusItem(), app->find(QStringLiteral("username")));
        VERIFY_ACCESSIBLE_TREE(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return title(*app) == QStringLiteral("設定"); }, 2));
        QCOMPARE(frame(*app)->state(), 0);
        QCOMPARE(focusedName(window), QStringLiteral("プロフィール"));

        // Escape on the list closes the settings; the talk has the keyboard again.
        QTest::keyClick(window, Qt::Key_Escape);
        Scenes &scenes = app->launcher().engine().scenes();
        QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(QStringLiteral("UserSetting")); }, 2));
        QVERIFY(hasKeyboard(*app, "MainTalk"));
        QVERIFY(app->talk()->clickable());
    }

    // An alarm that rings over the settings stops by Escape from anywhere, or by Space on its
    // button, which Tab reaches after the screen's controls; the settings keep the keyboard.
    void alarmStopsByKeysOverTheSettings()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, QSize(390, 844));
        QVERIFY(app);
        QVERIFY(openSettings(*app));
        QQuickWindow *window = app->window();
        IOSForegroundManage *alarm = IOSForegroundManage::Instance();
        QVERIFY(alarm);

        alarm->startAlarm(0);
        QVERIFY(alarm->stopShown());
        const QString focused = focusedName(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!alarm->stopShown());
        QCOMPARE(frame(*app)->state(), 0);
        QCOMPARE(focusedName(window), focused);

        alarm->startAlarm(1);
        app->advance(0.1);
        VERIFY_ACCESSIBLE_TREE(window);
        QVERIFY(keyTo(window, Qt::Key_Backtab, QStringLiteral("アラームをとめる")));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(!alarm->stopShown());
        QVERIFY(hasKeyboard(*app, "UserSetting"));
        QCOMPARE(frame(*app)->state(), 0);
    }
};

QTEST_MAIN(TestSettingsStart)
#include "tst_settings_start.moc"
