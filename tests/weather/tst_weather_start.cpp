// The weather screen opened from the talk's menu of a returning user, on the real window and
// scenes against the local server: the first visit's tutorial, each weather class drawn with its
// colour and pictures, the forecast's texts, what the data folder keeps, the tree a screen
// reader meets on every part of the screen, and one way through it by keys alone.
#include "assets/AssetsPool.h"
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/weather/WeatherController.h"
#include "screens/weather/WeatherPanelController.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"
#include "tests/weather/ScreenForecast.h"

#include <QAccessible>
#include <QDir>
#include <QTest>

namespace {

// The names of the controls a screen reader meets, in its reading order.
QStringList controlsRead(QQuickWindow *window)
{
    QStringList names;
    for (const ExposedNode &node : readingOrder(window))
        if (node.role == QAccessible::Button || node.role == QAccessible::RadioButton)
            names.append(node.name);
    return names;
}

// How many distinct colours the rectangle holds: a drawn picture has many, a bare fill one.
int coloursIn(const QImage &shot, const QRect &box)
{
    QSet<QRgb> seen;
    for (int y = box.top(); y <= box.bottom(); y += 3)
        for (int x = box.left(); x <= box.right(); x += 3)
            seen.insert(shot.pixel(x, y));
    return int(seen.size());
}

} // namespace

class TestWeatherStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    // A returning user on the talk, with the weather icons loaded.
    static std::unique_ptr<StartedApp> onTheTalk(const LocalServer &server, QSize size)
    {
        std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, size);
        if (!app)
            return nullptr;
        const bool icons = app->pumpUntil([] {
            AssetsPool *pool = AssetsPool::instance();
            return pool && !pool->WeatherIcons.icons().isEmpty() && pool->WeatherIcons.isComplete();
        });
        return icons ? std::move(app) : nullptr;
    }
    static QQuickItem *sceneRoot(StartedApp &app)
    {
        return qobject_cast<QQuickItem *>(
            app.launcher().engine().scenes().sceneRoot(QStringLiteral("Weather")));
    }
    static WeatherController *weather(StartedApp &app)
    {
        QQuickItem *root = sceneRoot(app);
        return root ? root->findChild<WeatherController *>() : nullptr;
    }
    // The screen has risen over the talk.
    static bool weatherShown(StartedApp &app)
    {
        QQuickItem *sheet = app.find(QStringLiteral("weatherSheet"));
        return weather(app) && sheet && sheet->y() == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }
    void init() { server.admin("DELETE", "/weather/answer"); }

    // Each class of the weather now, opened from the menu: the first visit through its tutorial.
    void eachClassIsDrawn()
    {
        const std::unique_ptr<StartedApp> app = onTheTalk(server, QSize(390, 844));
        QVERIFY(app);
        QQuickWindow *window = app->window();
        const struct
        {
            const char *icon;
            const char *look;
            QColor colour;
        } classes[] = {{"sleet", "snowy", QColor(224, 241, 244)},
                       {"clear-day", "sunny", QColor(255, 242, 244)},
                       {"rain", "rainy", QColor(223, 242, 252)},
                       {"cloudy", "cloudy", QColor(232, 228, 244)}};
        bool first = true;
        for (const auto &weatherNow : classes) {
            const QString look = QLatin1String(weatherNow.look);
            server.admin("POST", "/weather/answer",
                         {{"endpoint", "weather"},
                          {"json", screenForecast(QLatin1String(weatherNow.icon), server.apiPort())}});
            // A failed forecast before: nothing cached, so the screen asks anew.
            DataManager::Instance()->getWeatherError();
            QVERIFY2(app->tapMenuEntry(QStringLiteral("お天気")), weatherNow.look);
            QVERIFY(app->advanceUntil([&] { return weatherShown(*app); }, 3));
            QCOMPARE(app->scenesSeen().last(), QStringLiteral("Weather"));
            QCOMPARE(app->devices().analytics->names().last(), AppConfig::EVENT_OPEN_WEATHER);
            if (first) {
                // The first visit: the tutorial, and nothing asked until it is closed.
                app->advance(0.4);
                QVERIFY(app->drawing(QStringLiteral("お天気画面")));
                VERIFY_ACCESSIBLE_TREE(window);
                StartedApp::saveArtifact(app->grab(), QStringLiteral("weather-tutorial.png"));
                QVERIFY(weather(*app)->getting());
                QVERIFY(!app->drawing(QStringLiteral("みぞれまじりの空です")));
                QQuickItem *tutorial =
                    app->drawing(QStringLiteral("いまいる場所のお天気と、今日と一週間の予報が見られるよ。\n"
                                                "服装や紫外線のアドバイスもチェックしてね。"));
                QVERIFY(tutorial);
                QVERIFY(app->tap(app->drawing(QStringLiteral("とじる"))));
                first = false;
            }
            WeatherPanelController *panel = weather(*app)->panel();
            // The position's fix comes on the app's clock, the forecast over the network.
            app->advance(1.0);
            QVERIFY(app->pumpUntil([&] { return panel->hasData() && panel->weatherClass() == look; }));
            QVERIFY(app->pumpUntil([&] {
                return app->imagesLoading() == 0 && !panel->clothesPicture().isEmpty() &&
                       !panel->uvPicture().isEmpty();
            }));
            app->advance(0.5);
            const QImage shot = app->grab();
            StartedApp::saveArtifact(shot, QStringLiteral("weather-%1.png").arg(look));

            // The class's colour on the sheet beside the cards and on both bars.
            const QRect bands = app->pixelRect(app->find(QStringLiteral("weatherBand")));
            QVERIFY2(nearColour(shot.pixelColor(4, bands.center().y()), weatherNow.colour, 6),
                     weatherNow.look);
            const QRect bar = app->pixelRect(app->find(QStringLiteral("weatherHeaderBar")));
            QVERIFY(nearColour(shot.pixelColor(bar.left() + 12, bar.center().y()), weatherNow.colour, 6));
            const QRect footer = app->pixelRect(app->find(QStringLiteral("weatherFooter")));
            QVERIFY(
                nearColour(shot.pixelColor(footer.left() + 12, footer.center().y()), weatherNow.colour, 6));
            // Her picture and the class's background are drawn, and the icons of the bands.
            QVERIFY(coloursIn(shot, app->pixelRect(app->find(QStringLiteral("weatherCharacter")))) > 8);
            QVERIFY(coloursIn(shot, app->pixelRect(app->find(QStringLiteral("weatherNow")))) > 20);
            QVERIFY(coloursIn(shot, bands) > 8);

            // The forecast's texts: the weather now and the week from tomorrow.
            QVERIFY(app->drawing(QStringLiteral("みぞれまじりの空です")));
            QVERIFY(app->drawing(QStringLiteral("3.5")));
            QVERIFY(app->drawing(QStringLiteral("降水確率 80%")));
            QVERIFY(app->drawing(QStringLiteral("4/2")));
            QVERIFY(app->drawing(QStringLiteral("(木)")));
            QVERIFY(app->drawing(QStringLiteral("コートの出番です")));
            VERIFY_ACCESSIBLE_TREE(window);

            // Closed, the talk is the screen again.
            QVERIFY(app->tap(app->find(QStringLiteral("weatherClose"))));
            Scenes &scenes = app->launcher().engine().scenes();
            QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(QStringLiteral("Weather")); }, 2));
            app->advance(1.1);
            QVERIFY(app->talk()->clickable());
        }

        // The data folder keeps the last forecast, when it was asked for, and the tutorial seen.
        const QString prefsFile = QDir(app->dataFolder()).filePath(QStringLiteral("prefs.json"));
        QVERIFY(
            app->pumpUntil([&] { return Preferences(prefsFile).hasKey(PrefKeys::WeatherTutorial); }, 3000));
        const Preferences stored(prefsFile);
        QCOMPARE(stored.getInt(PrefKeys::WeatherTutorial), 1);
        QVERIFY(stored.getString(PrefKeys::TextAPIWeather).contains(QStringLiteral("\"cloudy\"")));
        QVERIFY(stored.getString(PrefKeys::GetWeatherTime).startsWith(QStringLiteral("2026-04-01 09:")));
    }

    // By keys and the screen reader: the menu opens it, Enter closes the tutorial, Tab walks the
    // close button and the attribution, the arrows scroll the week in, Enter opens the
    // attribution page, and Escape closes the screen.
    void keyboardAndScreenReader()
    {
        const std::unique_ptr<StartedApp> app = onTheTalk(server, QSize(360, 640));
        QVERIFY(app);
        server.admin(
            "POST", "/weather/answer",
            {{"endpoint", "weather"}, {"json", screenForecast(QStringLiteral("rain"), server.apiPort())}});
        QQuickWindow *window = app->window();
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
        QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("メニュー"))));
        app->advance(0.4);
        QAccessibleInterface *entry = findShown(screen, QAccessible::MenuItem, QStringLiteral("お天気"));
        QVERIFY(press(entry ? entry : findShown(screen, QAccessible::Button, QStringLiteral("お天気"))));
        QVERIFY(app->advanceUntil([&] { return weatherShown(*app); }, 3));
        app->advance(0.4);

        // The tutorial has the keyboard; Enter closes it and the forecast comes.
        QVERIFY(findShown(screen, QAccessible::Dialog, QStringLiteral("お天気画面")));
        QCOMPARE(focusedName(window), QStringLiteral("とじる"));
        QVERIFY(!sceneRoot(*app)->isAncestorOf(window->activeFocusItem()));
        QTest::keyClick(window, Qt::Key_Return);
        WeatherPanelController *panel = weather(*app)->panel();
        app->advance(1.0);
        QVERIFY(app->pumpUntil([&] { return panel->hasData(); }));
        QVERIFY(app->advanceUntil(
            [&] { return !findShown(screen, QAccessible::Dialog, QStringLiteral("お天気画面")); }, 1));
        app->advance(0.3);
        VERIFY_ACCESSIBLE_TREE(window);

        // Read at the top: the weather now and today's first band; the week is not on the screen.
        const QList<WeatherChildDaily> week = panel->week()->rows();
        QVERIFY(findShown(screen, QAccessible::StaticText, panel->currentReading()));
        QVERIFY(findShown(screen, QAccessible::StaticText, panel->bands()->rows().at(0).reading()));
        QVERIFY(!findShown(screen, QAccessible::StaticText, week.last().reading()));
        QCOMPARE(controlsRead(window), (QStringList{"とじる", "お天気データの提供元"}));

        // Tab walks the controls in reading order, and round.
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("とじる")));
        QStringList walked;
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(window, Qt::Key_Tab);
            walked.append(focusedName(window));
        }
        QCOMPARE(walked, (QStringList{"お天気データの提供元", "とじる", "お天気データの提供元"}));

        // The arrows scroll down to the end of the week, which is then read, and the header
        // gathers the weather now.
        for (int step = 0; step < 40; ++step)
            QTest::keyClick(window, Qt::Key_Down);
        app->advance(0.4);
        QVERIFY(findShown(screen, QAccessible::StaticText, week.last().reading()));
        QVERIFY(!findShown(screen, QAccessible::StaticText, panel->bands()->rows().at(0).reading()));
        QVERIFY(app->find(QStringLiteral("weatherCompact"))->isVisible());
        StartedApp::saveArtifact(app->grab(), QStringLiteral("weather-scrolled.png"));
        VERIFY_ACCESSIBLE_TREE(window);

        // Enter on the attribution opens its page in the browser.
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("お天気データの提供元")));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(app->devices().browser->opened.last(), QUrl(AppConfig::servers().URL_WEATHER_CREDIT));

        // Escape closes the screen; the talk has the keyboard again.
        QTest::keyClick(window, Qt::Key_Escape);
        Scenes &scenes = app->launcher().engine().scenes();
        QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(QStringLiteral("Weather")); }, 2));
        QQuickItem *talk = qobject_cast<QQuickItem *>(scenes.sceneRoot(QStringLiteral("MainTalk")));
        QVERIFY(talk && window->activeFocusItem() && talk->isAncestorOf(window->activeFocusItem()));
    }
};

QTEST_MAIN(TestWeatherStart)
#include "tst_weather_start.moc"
