// The settings' operator pages opened from the talk of a returning user, on the real window and
// scenes against the local server: each under its title in the in-app web view, back to the list
// by keys alone, and the contact page told who writes through the contact record.
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "screens/notices/SampleWebView.h"
#include "screens/settings/HeaderController.h"
#include "screens/settings/UserSettingFrameController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

class TestSettingsPagesStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    static UserSettingFrameController *frame(StartedApp &app)
    {
        QObject *root = app.launcher().engine().scenes().sceneRoot(QStringLiteral("UserSetting"));
        return root ? root->findChild<UserSettingFrameController *>() : nullptr;
    }
    static QQuickItem *webView(StartedApp &app)
    {
        QQuickItem *page = app.find(QStringLiteral("settingWebPage"));
        QQuickItem *loader = page ? page->findChild<QQuickItem *>(QStringLiteral("webViewLoader")) : nullptr;
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    static bool pageLoaded(StartedApp &app)
    {
        UserSettingFrameController *settings = frame(app);
        return settings && webView(app) && !settings->web()->grayShown();
    }
    static bool openSettings(StartedApp &app)
    {
        return app.tapMenuEntry(QStringLiteral("設定")) &&
               app.advanceUntil(
                   [&] { return frame(app) && app.find(QStringLiteral("userSettingSheet"))->y() == 0; }, 3);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }
    void init() { QVERIFY(!server.admin("POST", QStringLiteral("/reset")).isNull()); }

    // By keys alone: Tab to ヘルプ, Enter slides the page in under its title, Escape leads back
    // to the list and the page goes.
    void theHelpPageOpensUnderItsTitleAndTheKeysLeadBack()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server);
        QVERIFY(app);
        QVERIFY(openSettings(*app));
        QQuickWindow *window = app->window();
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("ヘルプ")));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return webView(*app) != nullptr; }, 2));
        UserSettingFrameController *settings = frame(*app);
        QCOMPARE(settings->state(), 1);
        QCOMPARE(settings->header()->title(), QStringLiteral("ヘルプ"));
        QCOMPARE(webView(*app)->property("url").toUrl(),
                 QUrl(server.serverRoot() + QStringLiteral("html/help2.5.php?os=0")));
        QVERIFY(app->pumpUntil([&] { return pageLoaded(*app); }, 30000));
        app->advance(0.1);
        VERIFY_ACCESSIBLE_TREE(app->window());
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app->window());
        QVERIFY(findShown(screen, QAccessible::Document, QStringLiteral("ヘルプのページ")));
        QVERIFY(findShown(screen, QAccessible::Heading, QStringLiteral("ヘルプ")));
        // The title is drawn in the bar, and the page stands below it where the list was: none
        // of the list's lettering is left there.
        const QImage shot = app->grab();
        StartedApp::saveArtifact(shot, QStringLiteral("settings-help-page.png"));
        const QRect page = app->pixelRect(app->find(QStringLiteral("settingWebPage")));
        const QRect header = app->pixelRect(app->find(QStringLiteral("settingHeader")));
        QVERIFY(page.top() >= header.bottom());
        const auto inked = [&](const QRect &area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    count += nearColour(shot.pixelColor(x, y), QColor("#5A4650"), 40);
            return count;
        };
        QVERIFY(inked(header) > 50);
        QCOMPARE(inked(page), 0);

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return settings->state() == 0 && !webView(*app); }, 2));
        QCOMPARE(settings->header()->title(), QStringLiteral("設定"));
        QCOMPARE(focusedName(window), QStringLiteral("ヘルプ"));
    }

    // The contact page is sent the nickname and the free storage; its own close, once the
    // message has gone, leaves the settings for the talk.
    void theContactPageKnowsWhoWrites()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server);
        QVERIFY(app);
        app->devices().appInfo->free = 3 * 1024 * 1024;
        QVERIFY(openSettings(*app));
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app->window());
        QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("お問い合わせ"))));
        QVERIFY(app->advanceUntil([&] { return webView(*app) != nullptr; }, 2));
        QCOMPARE(frame(*app)->header()->title(), QStringLiteral("お問い合わせ"));
        QVERIFY(app->pumpUntil([&] { return pageLoaded(*app); }, 30000));

        QVERIFY(QMetaObject::invokeMethod(
            webView(*app), "runJavaScript",
            Q_ARG(QString, QStringLiteral("document.getElementById('message').value = 'こんにちは';"
                                          "document.getElementById('form').submit();"))));
        QJsonArray contacts;
        QVERIFY(app->pumpUntil(
            [&] {
                contacts = server.admin("GET", QStringLiteral("/contacts"))[QLatin1String("data")].toArray();
                return !contacts.isEmpty();
            },
            30000));
        const QJsonObject details = contacts.first().toObject().value("details").toObject();
        QCOMPARE(contacts.first().toObject().value("nickname").toString(), QStringLiteral("みき"));
        QCOMPARE(details.value("user_name").toString(), QStringLiteral("みき"));
        QCOMPARE(details.value("storage").toString(), QStringLiteral("3"));
        QCOMPARE(details.value("app_version").toString(), app->devices().appInfo->appVersion);

        // The thanks page's close, once that page is there (the form's page may still show while
        // the answer comes): the page goes and the settings with it.
        QElapsedTimer asked;
        QVERIFY(app->pumpUntil(
            [&] {
                QQuickItem *view = webView(*app);
                if (view && (!asked.isValid() || asked.elapsed() > 300)) {
                    asked.start();
                    QMetaObject::invokeMethod(
                        view, "runJavaScript",
                        Q_ARG(QString, QStringLiteral("if (document.body.innerText.includes('送信しました')) "
                                                      "toApp('close');")));
                }
                return !view;
            },
            30000));
        QVERIFY(app->advanceUntil(
            [&] { return !app->launcher().engine().scenes().isLoaded(QStringLiteral("UserSetting")); }, 2));
        QVERIFY(app->launcher().engine().scenes().isLoaded(QStringLiteral("MainTalk")));
    }
};

QTEST_MAIN(TestSettingsPagesStart)
#include "tst_settings_pages_start.moc"
