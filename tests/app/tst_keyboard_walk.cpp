// A new user who has only a keyboard: from the splash through the profile (nickname, birthday on
// the wheels by the arrow keys, a rest day), the tutorial and into the talk; a line sent with
// Enter and a two-line message with Shift+Enter; the menu, the settings, and everything closed
// again with Escape. No pointer event reaches the window on the way, and on every screen the tree
// a screen reader meets tells what is drawn.
#include "net/chat/SocketIOManager.h"
#include "platform/Scenes.h"
#include "store/DatabaseHelper.h"
#include "talk/CallPanelController.h"
#include "talk/LumoTalkController.h"
#include "talk/P25TutorialController.h"
#include "talk/TalkBubbleModel.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"

#include <QQuickItem>
#include <QTest>

namespace {

// Counts what a mouse, a finger or a pen would do to the window (the window's being entered
// when it shows is not a user's doing).
class PointerWatch : public QObject
{
public:
    int seen = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::Wheel:
            ++seen;
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

class TestKeyboardWalk : public QObject
{
    Q_OBJECT

private:
    LocalServer server;
    StartedApp *app = nullptr;

    QQuickItem *focused() const { return app->window()->activeFocusItem(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(app->window(), key, modifiers);
        app->advance(0.05);
    }
    void type(const QString &text)
    {
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(app->window(), &press);
            QCoreApplication::sendEvent(app->window(), &release);
        }
    }
    // Tab until the item with the object name has the keyboard; false when it never comes.
    bool tabTo(const QString &objectName)
    {
        for (int i = 0; i < 60 && focusedName() != objectName; ++i)
            key(Qt::Key_Tab);
        return focusedName() == objectName;
    }
    // Lets the screen's animations and the server's answers run until done.
    bool eventually(const std::function<bool()> &done, double seconds = 10)
    {
        for (double moved = 0; moved < seconds; moved += 0.25)
            if (app->pumpUntil(done, 50) || app->advanceUntil(done, 0.25))
                return true;
        return done();
    }
    bool sceneLoaded(const char *name) const
    {
        return app->launcher().engine().scenes().isLoaded(QLatin1String(name));
    }
    bool talkShows(BubbleTemplate kind, const QString &text) const
    {
        const TalkBubbleModel &bubbles = *app->talk()->bubbles();
        for (int row = 0; row < bubbles.rowCount(); ++row)
            if (bubbles.at(row).kind == kind && bubbles.at(row).MessageText == text)
                return true;
        return false;
    }
    static int storedLines(const QString &line)
    {
        int count = 0;
        for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->findByCharaId(1))
            count += row.text("chat_log") == line;
        return count;
    }
    // Types the line into the talk's field and sends it with Enter; true once her echo is a
    // bubble and a row of the log.
    bool send(const QStringList &lines)
    {
        if (!tabTo(QStringLiteral("MessageInput")))
            return false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                key(Qt::Key_Return, Qt::ShiftModifier);
            type(lines[i]);
        }
        key(Qt::Key_Return);
        const QString sent = lines.join(QLatin1Char('\n'));
        return eventually([&] { return talkShows(BubbleTemplate::MeTalk, sent); }) && storedLines(sent) == 1;
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    void newUserWalksTheAppByKeys()
    {
        StartedApp started(server, QSize(390, 844), StartedApp::User::New);
        app = &started;
        PointerWatch pointer;
        app->window()->installEventFilter(&pointer);

        // The title: the keyboard is on はじめる.
        app->advance(3.5);
        QVERIFY(eventually([&] { return focusedName() == QStringLiteral("newProfileButton"); }, 3));
        VERIFY_ACCESSIBLE_TREE(app->window());
        key(Qt::Key_Return);

        // The profile: the nickname, then the birthday on the wheels.
        QVERIFY(eventually([&] { return focusedName() == QStringLiteral("username"); }, 2));
        VERIFY_ACCESSIBLE_TREE(app->window());
        type(QStringLiteral("みき"));
        QVERIFY(tabTo(QStringLiteral("birthday")));
        key(Qt::Key_Space);
        QVERIFY(eventually([&] { return focusedName() == QStringLiteral("monthWheel"); }, 2));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("dayWheel"));
        for (int step = 0; step < 4; ++step)
            key(Qt::Key_Up);
        VERIFY_ACCESSIBLE_TREE(app->window());
        QVERIFY(tabTo(QStringLiteral("birthdaySave")));
        key(Qt::Key_Return);
        QQuickItem *birthday = app->find(QStringLiteral("birthday"));
        QVERIFY(eventually([&] { return birthday->property("value").toString() == QStringLiteral("3月5日"); },
                           2));

        // A rest day on its own page, and Escape back.
        QVERIFY(tabTo(QStringLiteral("restday")));
        key(Qt::Key_Space);
        QQuickItem *title =
            app->find(QStringLiteral("Header_"))->findChild<QQuickItem *>(QStringLiteral("Title"));
        QVERIFY(eventually(
            [&] {
                return focusedName() == QStringLiteral("restToggle0") &&
                       title->property("text").toString() == QStringLiteral("休日設定");
            },
            2));
        key(Qt::Key_Space);
        VERIFY_ACCESSIBLE_TREE(app->window());
        key(Qt::Key_Escape);
        QVERIFY(eventually([&] { return focusedName() == QStringLiteral("restday"); }, 2));
        QCOMPARE(app->find(QStringLiteral("restday"))->property("value").toString(), QStringLiteral("日"));

        // Now it can be saved; the offer of the tutorial follows.
        QVERIFY(tabTo(QStringLiteral("save")));
        VERIFY_ACCESSIBLE_TREE(app->window());
        key(Qt::Key_Return);
        QVERIFY(eventually([&] { return focusedName() == QStringLiteral("tutorialOfferButton"); }, 2));
        key(Qt::Key_Return);

        // The tutorial, leafed through by keys.
        QVERIFY(eventually([&] { return sceneLoaded("Tutorial"); }, 2));
        QVERIFY(eventually([&] { return focusedName() == QStringLiteral("tutorialNext"); }, 2));
        while (focusedName() == QStringLiteral("tutorialNext")) {
            VERIFY_ACCESSIBLE_TREE(app->window());
            key(Qt::Key_Return);
            app->advance(0.6);
        }
        QCOMPARE(focusedName(), QStringLiteral("tutorialStart"));
        key(Qt::Key_Return);

        // The talk: her greeting, then her first call, which Escape declines, and the notice of
        // the memo screen, which Escape puts away as あとで does.
        QVERIFY(eventually([&] { return app->talk() != nullptr; }, 2));
        LumoTalkController &talk = *app->talk();
        CallPanelController &call = *talk.callPanel();
        QVERIFY(eventually([&] { return call.isCalling(); }, 30));
        app->advance(0.7);
        VERIFY_ACCESSIBLE_TREE(app->window());
        key(Qt::Key_Escape);
        QVERIFY(eventually([&] { return !call.callPanel()->isActive(); }, 3));
        auto *notice = app->window()->findChild<P25TutorialController *>();
        QVERIFY(notice);
        QVERIFY(eventually([&] { return notice->shown() && app->find(QStringLiteral("P25NoButton")); }, 5));
        app->advance(0.5);
        VERIFY_ACCESSIBLE_TREE(app->window());
        key(Qt::Key_Escape);
        QVERIFY(eventually([&] { return !notice->shown(); }, 2));

        // A line with Enter, and two lines in one message with Shift+Enter.
        QVERIFY(send({QStringLiteral("こんにちは")}));
        QVERIFY(send({QStringLiteral("いちぎょうめ"), QStringLiteral("にぎょうめ")}));
        VERIFY_ACCESSIBLE_TREE(app->window());

        // The menu, then the settings from it.
        QVERIFY(tabTo(QStringLiteral("MenuOpenButton")));
        key(Qt::Key_Return);
        QVERIFY(eventually([&] { return talk.isMenuOpen(); }, 2));
        app->advance(0.5);
        VERIFY_ACCESSIBLE_TREE(app->window());
        for (int i = 0;
             i < 20 && focused() && focused()->property("text").toString() != QStringLiteral("設定"); ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focused()->property("text").toString(), QStringLiteral("設定"));
        key(Qt::Key_Return);
        QVERIFY(eventually([&] { return sceneLoaded("UserSetting"); }, 2));
        app->advance(0.6);
        VERIFY_ACCESSIBLE_TREE(app->window());

        // Escape closes the settings, then the menu, and the talk has the keyboard again.
        key(Qt::Key_Escape);
        QVERIFY(eventually([&] { return !sceneLoaded("UserSetting"); }, 2));
        if (talk.isMenuOpen()) {
            key(Qt::Key_Escape);
            QVERIFY(eventually([&] { return !talk.isMenuOpen(); }, 2));
        }
        app->advance(0.5);
        QVERIFY(focused());
        auto *talkRoot = qobject_cast<QQuickItem *>(
            app->launcher().engine().scenes().sceneRoot(QStringLiteral("MainTalk")));
        QVERIFY(talkRoot && talkRoot->isAncestorOf(focused()));
        VERIFY_ACCESSIBLE_TREE(app->window());

        QCOMPARE(pointer.seen, 0);
        app = nullptr;
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboard_walk.moc"
