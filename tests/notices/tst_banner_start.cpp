// The banner panel of a returning user through the real start path against the local server:
// it comes over the talk after the opening with the four pictures drawn, reads as it is drawn,
// and the keyboard walks it and closes it; a banner's screen opens over it.
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"

#include <QAccessible>
#include <QJsonArray>
#include <QTest>

class TestBannerStart : public QObject
{
    Q_OBJECT

    LocalServer server;

    static QQuickItem *pictureOf(StartedApp &app, int slot)
    {
        QQuickItem *button = app.find(QStringLiteral("Banner%1").arg(slot));
        return button ? button->findChild<QQuickItem *>(QStringLiteral("BannerPicture")) : nullptr;
    }
    // Every picture is drawn; they are decoded on Qt's threads, in real time.
    static bool picturesReady(StartedApp &app)
    {
        for (int slot = 1; slot <= 4; ++slot) {
            QQuickItem *picture = pictureOf(app, slot);
            if (!picture || picture->property("status").toInt() != 1) // Image.Ready
                return false;
        }
        return true;
    }
    // The card has popped up whole, every picture drawn.
    static bool panelUp(StartedApp &app)
    {
        QQuickItem *card = app.find(QStringLiteral("BannerCard"));
        return card && card->isVisible() && card->scale() == 1 && card->opacity() == 1 && picturesReady(app);
    }
    static bool panelGone(StartedApp &app)
    {
        QQuickItem *card = app.find(QStringLiteral("BannerCard"));
        return card && !card->isVisible();
    }
    std::unique_ptr<StartedApp> onThePanel()
    {
        auto app = StartedApp::onTheTalk(server);
        // The panel is made when it first shows.
        const auto shown = [&] {
            QQuickItem *card = app->find(QStringLiteral("BannerCard"));
            return card && card->isVisible() && picturesReady(*app);
        };
        if (!app || !app->pumpUntil(shown) || !app->advanceUntil([&] { return panelUp(*app); }, 3))
            return nullptr;
        return app;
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
        QJsonArray banners;
        const char *redirects[] = {"Oshirase", "Memo", "Weather", "Browser"};
        for (int slot = 1; slot <= 4; ++slot)
            banners.append(QJsonObject{{"position", QString::number(slot)},
                                       {"picture", QStringLiteral("banner_%1").arg(slot)},
                                       {"redirect", redirects[slot - 1]},
                                       {"news_id", slot == 1 ? "3" : ""},
                                       {"url", slot == 4 ? "https://127.0.0.1/html/help.php" : ""}});
        QVERIFY(
            !server.admin("PUT", QStringLiteral("/banners"), {{"banner", banners}, {"banner_group_id", "1"}})
                 .isNull());
    }

    void thePanelShowsItsPicturesReadsAndClosesByKeys()
    {
        const std::unique_ptr<StartedApp> app = onThePanel();
        QVERIFY(app);
        const QImage shot = app->grab();
        StartedApp::saveArtifact(shot, QStringLiteral("banner-panel.png"));
        for (int slot = 1; slot <= 4; ++slot) {
            const QRect drawn = app->pixelRect(pictureOf(*app, slot));
            QVERIFY2(drawn.width() > 200 && qAbs(drawn.width() - 3 * drawn.height()) <= 3,
                     qPrintable(QString::number(slot)));
            const QImage file(qEnvironmentVariable("LUMORA_SOURCE_DIR") +
                              QStringLiteral("/server/content/banners/banner_%1.png").arg(slot));
            QVERIFY(!file.isNull());
            const QImage expected = file.scaled(drawn.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Points of the picture's own ground and of its middle.
            for (const QPointF at : {QPointF(0.05, 0.5), QPointF(0.5, 0.5), QPointF(0.9, 0.2)}) {
                const QPoint inPicture(int(at.x() * expected.width()), int(at.y() * expected.height()));
                QVERIFY2(nearColour(shot.pixelColor(drawn.topLeft() + inPicture),
                                    expected.pixelColor(inPicture), 28),
                         qPrintable(QStringLiteral("banner %1 at %2,%3").arg(slot).arg(at.x()).arg(at.y())));
            }
        }

        VERIFY_ACCESSIBLE_TREE(app->window());
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app->window());
        QAccessibleInterface *dialog = findShown(screen, QAccessible::Dialog, QStringLiteral("おすすめ"));
        QVERIFY(dialog);
        QStringList read;
        for (const ExposedNode &node : readingOrder(dialog))
            read.append(node.name);
        QCOMPARE(read, (QStringList{QStringLiteral("おすすめ"), QStringLiteral("とじる"),
                                    QStringLiteral("バナー1"), QStringLiteral("バナー2"),
                                    QStringLiteral("バナー3"), QStringLiteral("バナー4")}));

        // The keyboard came to the panel and stays in it: Tab walks round, Shift+Tab back.
        QQuickWindow *window = app->window();
        QCOMPARE(focusedName(window), QStringLiteral("とじる"));
        QStringList walked;
        for (int step = 0; step < 5; ++step) {
            QTest::keyClick(window, Qt::Key_Tab);
            walked.append(focusedName(window));
        }
        QCOMPARE(walked,
                 (QStringList{QStringLiteral("バナー1"), QStringLiteral("バナー2"), QStringLiteral("バナー3"),
                              QStringLiteral("バナー4"), QStringLiteral("とじる")}));
        QTest::keyClick(window, Qt::Key_Backtab);
        QCOMPARE(focusedName(window), QStringLiteral("バナー4"));

        // The dimmed talk around the card takes no touch: its menu button opens nothing.
        QVERIFY(app->tap(app->item("MenuOpenButton")));
        QVERIFY(!app->talk()->isMenuOpen());
        QVERIFY(app->find(QStringLiteral("BannerCard"))->isVisible());

        // Escape closes it as its button does; the talk has the keyboard again.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return panelGone(*app); }, 2));
        QVERIFY(!findShown(screen, QAccessible::Dialog, QStringLiteral("おすすめ")));
        const QString back = focusedName(window);
        QVERIFY2(!back.isEmpty() && !back.startsWith(QStringLiteral("バナー")) &&
                     back != QStringLiteral("とじる"),
                 qPrintable(back));
        QVERIFY(app->devices().analytics->names().count(AppConfig::EVENT_CLICK_BANNER) == 0);
    }

    // A finger on the weather banner: reported, and the weather screen comes over the panel.
    void aBannersScreenOpensOverThePanel()
    {
        const std::unique_ptr<StartedApp> app = onThePanel();
        QVERIFY(app);
        QVERIFY(app->tap(app->find(QStringLiteral("Banner3"))));
        Scenes &scenes = app->launcher().engine().scenes();
        QVERIFY(app->advanceUntil([&] { return scenes.isLoaded(QStringLiteral("Weather")); }, 2));
        QStringList clicked;
        for (const FakeAnalytics::Event &event : app->devices().analytics->events)
            if (event.name == AppConfig::EVENT_CLICK_BANNER)
                clicked.append(event.parameters.value("name").toString());
        QCOMPARE(clicked, QStringList{QStringLiteral("Banner3")});
        // Drawn above the talk's scene, and so above the panel in it.
        QQuickItem *weather = qobject_cast<QQuickItem *>(scenes.sceneRoot(QStringLiteral("Weather")));
        QQuickItem *talk = qobject_cast<QQuickItem *>(scenes.sceneRoot(QStringLiteral("MainTalk")));
        QVERIFY(weather && talk);
        QCOMPARE(weather->parentItem(), talk->parentItem());
        QVERIFY(weather->z() > talk->z());
        QVERIFY(app->advanceUntil([&] { return !app->find(QStringLiteral("BannerCard"))->isVisible(); }, 2));
    }
};

QTEST_MAIN(TestBannerStart)
#include "tst_banner_start.moc"
