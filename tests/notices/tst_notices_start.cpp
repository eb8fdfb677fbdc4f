// The notices opened from the talk of a returning user, on the real window and scenes against
// the local server: the badge from the server's count, the news page in the in-app web view over
// the operator's HTTPS with its messages back to the app, the screen through the accessibility
// layer and by keys alone, and the device's browser where no web view can be made.
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScreenChecks.h"
#include "ui/ClosePopUpSetter.h"

#include <QAccessible>
#include <QTest>

namespace {

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 &&
           qAbs(a.blue() - b.blue()) <= 12;
}

} // namespace

class TestNoticesStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;
    static bool noticesLoaded(StartedApp &app)
    {
        return app.launcher().engine().scenes().isLoaded(QStringLiteral("Osirase"));
    }
    static bool noticesUp(StartedApp &app)
    {
        QQuickItem *sheet = app.find(QStringLiteral("osiraseSheet"));
        return noticesLoaded(app) && sheet && sheet->y() == 0;
    }
    // The platform web view of the page, once it exists.
    static QQuickItem *webView(StartedApp &app)
    {
        QQuickItem *loader = app.find(QStringLiteral("webViewLoader"));
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    // Opened from the menu through the entries' actions, as a screen reader opens them.
    static bool pressTheMenuEntry(StartedApp &app)
    {
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app.window());
        if (!press(findShown(screen, QAccessible::Button, QStringLiteral("メニュー"))))
            return false;
        app.advance(0.4);
        QAccessibleInterface *entry = findShown(screen, QAccessible::MenuItem, QStringLiteral("お知らせ"));
        return press(entry ? entry : findShown(screen, QAccessible::Button, QStringLiteral("お知らせ")));
    }
    static bool openFromTheMenu(StartedApp &app)
    {
        return pressTheMenuEntry(app) && app.advanceUntil([&] { return noticesUp(app); }, 3);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }
    void init()
    {
        QVERIFY(!server.admin("POST", QStringLiteral("/reset")).isNull());
        QVERIFY(!server.admin("POST", QStringLiteral("/notices/total"), {{"total", 3}}).isNull());
    }

    void theNewsPageOpensInTheWebViewAndItsCloseClosesIt()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server);
        QVERIFY(app);
        LumoTalkController *talk = app->talk();
        // Three published, none seen yet: the badge on the menu button.
        QVERIFY(app->pumpUntil([&] { return talk->newNotice(); }));
        app->advance(0.1);
        QVERIFY(app->item("newNoticeObj")->isVisible());
        // A screen reader hears the count with the menu button.
        QAccessibleInterface *menu = findShown(QAccessible::queryAccessibleInterface(app->window()),
                                               QAccessible::Button, QStringLiteral("メニュー"));
        QVERIFY(menu);
        QCOMPARE(menu->text(QAccessible::Description), QStringLiteral("未読のお知らせ3件"));

        QVERIFY(openFromTheMenu(*app));
        QVERIFY(!talk->newNotice());
        Preferences &prefs = app->launcher().engine().preferences();
        QCOMPARE(prefs.getInt(PrefKeys::NumNewNotice), 3);
        QVERIFY(app->devices().analytics->names().contains(AppConfig::EVENT_OPEN_OSHIRASE));

        // The page comes over the operator's own CA and says it has finished loading.
        QVERIFY(webView(*app));
        QCOMPARE(webView(*app)->property("url").toUrl(),
                 QUrl(server.serverRoot() + QStringLiteral("html/news.php?os=0")));
        QVERIFY(app->pumpUntil([&] { return !app->find(QStringLiteral("webGray"))->isVisible(); }, 30000));
        app->advance(0.1);
        VERIFY_ACCESSIBLE_TREE(app->window());
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app->window());
        QVERIFY(findShown(screen, QAccessible::Button, QStringLiteral("とじる")));
        QVERIFY(findShown(screen, QAccessible::Document, QStringLiteral("お知らせのページ")));
        const QImage shot = app->grab();
        StartedApp::saveArtifact(shot, QStringLiteral("notices-page.png"));
        const QRect bar = app->pixelRect(app->find(QStringLiteral("osiraseBar")));
        QVERIFY(near(shot.pixelColor(bar.left() + 6, bar.center().y()), QColor("#FBC4D2")));
        QCOMPARE(bar.height(), 50);

        // The page's own close link sends "close": the page goes, the screen sinks, the talk stays.
        QVERIFY(QMetaObject::invokeMethod(webView(*app), "runJavaScript",
                                          Q_ARG(QString, QStringLiteral("toApp('close')"))));
        QVERIFY(app->pumpUntil([&] { return !webView(*app); }, 15000));
        QVERIFY(app->advanceUntil([&] { return !noticesLoaded(*app); }, 2));
        QVERIFY(app->launcher().engine().scenes().isLoaded(QStringLiteral("MainTalk")));
        // Seen: the next count of three shows no badge.
        talk->MenuButtonPush();
        app->pumpUntil([] { return false; }, 1500);
        QVERIFY(!talk->newNotice());
    }

    // By keys alone: Tab to the menu, Space opens it, Tab to the notices, Enter opens them, and
    // Escape closes them with the page.
    void theKeyboardOpensAndClosesTheNotices()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server);
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("メニュー")));
        QTest::keyClick(window, Qt::Key_Space);
        app->advance(0.4);
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("お知らせ")));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return noticesUp(*app); }, 3));
        QCOMPARE(focusedName(window), QStringLiteral("とじる"));
        QVERIFY(webView(*app));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return !noticesLoaded(*app); }, 2));
        QVERIFY(!webView(*app));
    }

    // Her comic from the menu opens in the web view over the talk under the entry's name; Escape
    // closes it with the page.
    void theMenusOutsidePagesOpenInTheWebView()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server);
        QVERIFY(app);
        const auto shown = [&] {
            return app->launcher().engine().scenes().isLoaded(QStringLiteral("OutsidePage"));
        };
        QVERIFY(app->tapMenuEntry(QStringLiteral("マンガ")));
        QVERIFY(app->advanceUntil(
            [&] { return shown() && app->find(QStringLiteral("outsidePageSheet"))->y() == 0; }, 3));
        QVERIFY(webView(*app));
        QCOMPARE(webView(*app)->property("url").toUrl(), QUrl(AppConfig::servers().URL_COMIC));
        QVERIFY(app->devices().browser->opened.isEmpty());
        app->advance(0.1);
        VERIFY_ACCESSIBLE_TREE(app->window());
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app->window());
        QVERIFY(findShown(screen, QAccessible::Heading, QStringLiteral("マンガ")));
        QVERIFY(findShown(screen, QAccessible::Document, QStringLiteral("マンガのページ")));
        QCOMPARE(focusedName(app->window()), QStringLiteral("とじる"));
        QTest::keyClick(app->window(), Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return !shown(); }, 2));
        QVERIFY(!webView(*app));
    }

    // Where neither a web view nor a browser can open her page, the talk says so in one popup.
    void whereNothingOpensAPageThePopupSays()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server);
        QVERIFY(app);
        app->devices().browser->answers = false;
        qputenv("QT_WEBVIEW_PLUGIN", "none");
        const bool pressed = app->tapMenuEntry(QStringLiteral("動画"));
        app->advance(0.5);
        qunsetenv("QT_WEBVIEW_PLUGIN");
        QVERIFY(pressed);
        QVERIFY(!app->launcher().engine().scenes().isLoaded(QStringLiteral("OutsidePage")));
        LumoTalkController *talk = app->talk();
        QVERIFY(talk->oneButtonPopUp()->isActive());
        QCOMPARE(talk->oneButtonPopUp()->title(), ClosePopUpSetter::kNoPageTitle);
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app->window());
        QVERIFY(findShown(screen, QAccessible::Button, QStringLiteral("とじる")));
    }

    // Where no web view can be made, the device's browser opens the page and the log says so.
    void withoutAWebViewTheBrowserOpensThePage()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server);
        QVERIFY(app);
        qputenv("QT_WEBVIEW_PLUGIN", "none");
        LogWatch said(QStringLiteral("no in-app web view here; opening"));
        const bool pressed = pressTheMenuEntry(*app);
        const bool shown = app->advanceUntil([&] { return noticesLoaded(*app); }, 2);
        const bool gone = app->advanceUntil([&] { return !noticesLoaded(*app); }, 3);
        qunsetenv("QT_WEBVIEW_PLUGIN");
        QVERIFY(pressed && shown && gone);
        QCOMPARE(said.seen(), 1);
        QCOMPARE(app->devices().browser->opened,
                 QList<QUrl>{QUrl(server.serverRoot() + QStringLiteral("html/news.php?os=0"))});
    }
};

QTEST_MAIN(TestNoticesStart)
#include "tst_notices_start.moc"
