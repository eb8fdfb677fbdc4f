// The weather scene over the talk's weather pieces, on the app's clock, against the local server:
// when it asks for a forecast (the freshness rule on opening, its own timer, the first visit's
// tutorial, the hold after a failure), what it draws of a forecast (the class's look, the bands,
// the week from tomorrow, the downloaded advice pictures), and its header and close.
#include "net/status/DataManager.h"
#include "platform/FrameLoop.h"
#include "platform/Lifecycle.h"
#include "platform/Scenes.h"
#include "screens/weather/TestLocationController.h"
#include "screens/weather/WeatherCache.h"
#include "screens/weather/WeatherController.h"
#include "screens/weather/WeatherHeaderController.h"
#include "screens/weather/WeatherPanelController.h"
#include "tests/weather/ScreenForecast.h"
#include "tests/weather/WeatherFixture.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QQuickItem>

namespace {

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The scene as the talk opens it, over the fixture's talk pieces.
struct Screen
{
    explicit Screen(WeatherFixture &f) : f(f) { open(); }
    ~Screen() { close(); }

    void open()
    {
        Scenes &scenes = f.t.engine().scenes();
        if (!scenes.loadAdditive(QStringLiteral("Weather")))
            return;
        root = qobject_cast<QQuickItem *>(scenes.sceneRoot(QStringLiteral("Weather")));
        weather = root->findChild<WeatherController *>();
        attempts = 0;
        header = root->findChild<WeatherHeaderController *>();
        QObject::connect(weather, &WeatherController::loadingChanged, weather, [this] {
            if (weather->loading())
                ++attempts;
        });
    }
    void close()
    {
        if (f.t.engine().scenes().isLoaded(QStringLiteral("Weather")))
            f.t.engine().scenes().unload(QStringLiteral("Weather"));
        root = nullptr;
        weather = nullptr;
    }
    bool ready() const { return weather && header; }
    WeatherPanelController &panel() const { return *weather->panel(); }
    // The drawn items with the object name, delegates included, in drawing order.
    QList<QQuickItem *> items(const char *name) const
    {
        QList<QQuickItem *> found;
        QList<QQuickItem *> pending{root};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == QLatin1String(name))
                found.append(item);
            pending = item->childItems() + pending;
        }
        return found;
    }

    WeatherFixture &f;
    QQuickItem *root = nullptr;
    WeatherController *weather = nullptr;
    WeatherHeaderController *header = nullptr;
    // Refreshes begun: each shows the loading picture.
    int attempts = 0;
};

} // namespace

class TestWeatherScreen : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    void cacheForecast(const QString &icon, const QDateTime &requested, int days = 8)
    {
        WeatherCache::store(compact(screenForecast(icon, server.apiPort(), days)));
        WeatherCache::markRequested(requested);
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        server.admin("DELETE", "/weather/answer");
        server.admin(
            "POST", "/weather/answer",
            {{"endpoint", "weather"}, {"json", screenForecast(QStringLiteral("rain"), server.apiPort())}});
    }

    void refreshFollowsTheFreshnessRule_data()
    {
        QTest::addColumn<QTime>("opened");
        QTest::addColumn<QTime>("requested");
        QTest::addColumn<double>("staleAfter");
        QTest::newRow("fetched 10:20, opened 10:50") << QTime(10, 50) << QTime(10, 20) << 600.0;
        QTest::newRow("fetched 23:40, opened 23:50") << QTime(23, 50) << QTime(23, 40) << 600.0;
        QTest::newRow("fetched 10:35, opened 10:36") << QTime(10, 36) << QTime(10, 35) << 1440.0;
        QTest::newRow("fetched 10:20, opened 11:05") << QTime(11, 5) << QTime(10, 20) << 0.0;
        QTest::newRow("nothing cached") << QTime(9, 0) << QTime() << 0.0;
    }
    void refreshFollowsTheFreshnessRule()
    {
        QFETCH(QTime, opened);
        QFETCH(QTime, requested);
        QFETCH(double, staleAfter);
        const QDate day(2026, 4, 1);
        WeatherFixture f(server, QDateTime(day, opened));
        QVERIFY(f.open());
        f.t.engine().preferences().setInt(PrefKeys::WeatherTutorial, 1);
        if (requested.isValid())
            cacheForecast(QStringLiteral("cloudy"), QDateTime(day, requested));
        Screen screen(f);
        QVERIFY(screen.ready());
        QCOMPARE(screen.panel().hasData(), requested.isValid());

        if (staleAfter > 0) {
            // Fresh: drawn from the cache, nothing asked, nothing ticking while it waits.
            f.pumpFor(1);
            QVERIFY(!screen.weather->loading());
            QVERIFY(!screen.weather->getting());
            QCOMPARE(screen.panel().weatherClass(), QStringLiteral("cloudy"));
            QVERIFY(!f.t.engine().frames().needsFrames());
            // Coming back to the foreground before the hour changes nothing.
            f.t.engine().lifecycle().setInBackground(true);
            f.t.engine().lifecycle().setInBackground(false);
            f.t.advance(staleAfter - 3);
            QCOMPARE(f.t.devices().location->starts, 0);
            QCOMPARE(weatherRequests(server).size(), 0);
            f.t.advance(2.5);
        }
        // Stale: asked at once, or by the screen's own timer on the whole hour.
        QVERIFY(
            f.pumpUntil([&] { return weatherRequests(server).size() == 1 && !screen.weather->getting(); }));
        QCOMPARE(f.t.devices().location->starts, 1);
        QVERIFY(!screen.weather->loading());
        QCOMPARE(screen.panel().weatherClass(), QStringLiteral("rainy"));
        QCOMPARE(QJsonDocument::fromJson(WeatherCache::cached().toUtf8()).object(),
                 screenForecast(QStringLiteral("rain"), server.apiPort()));
        QVERIFY(qAbs(WeatherCache::requestedAt().secsTo(f.t.engine().clock().localNow())) < 60);
        // The new forecast serves until its own hour.
        f.pumpFor(1);
        QCOMPARE(weatherRequests(server).size(), 1);
    }

    // The first visit shows the tutorial and asks nothing until it is closed; then it asks at once.
    void firstVisitWaitsForTheTutorial()
    {
        WeatherFixture f(server);
        QVERIFY(f.open());
        Screen screen(f);
        QVERIFY(screen.ready());
        f.t.advance(0.1);
        QVERIFY(screen.weather->tutorial()->isActive());
        QVERIFY(!screen.weather->loading());
        QVERIFY(screen.weather->getting());
        f.t.engine().lifecycle().setInBackground(true);
        f.t.engine().lifecycle().setInBackground(false);
        f.pumpFor(2);
        QCOMPARE(weatherRequests(server).size(), 0);
        QCOMPARE(f.t.devices().location->starts, 0);

        screen.weather->closeTutorial();
        QCOMPARE(f.t.engine().preferences().getInt(PrefKeys::WeatherTutorial), 1);
        QVERIFY(f.pumpUntil([&] { return screen.panel().hasData(); }));
        QCOMPARE(weatherRequests(server).size(), 1);
        QVERIFY(!screen.weather->tutorial()->isActive());
        QVERIFY(!screen.weather->loading());

        // Seen once: the next visit has no tutorial.
        screen.close();
        screen.open();
        QVERIFY(!screen.weather->tutorial()->isActive());
        QVERIFY(!screen.weather->getting());
    }

    void failureHoldsRefreshesUntilReopened_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("weatherPopup");
        QTest::newRow("error true") << "error" << true;
        QTest::newRow("fix failed") << "failed" << false;
        QTest::newRow("location off") << "off" << false;
    }
    void failureHoldsRefreshesUntilReopened()
    {
        QFETCH(QString, failure);
        QFETCH(bool, weatherPopup);
        WeatherFixture f(server);
        QVERIFY(f.open());
        f.t.engine().preferences().setInt(PrefKeys::WeatherTutorial, 1);
        if (failure == QLatin1String("error"))
            server.admin("POST", "/weather/answer",
                         {{"endpoint", "weather"}, {"json", QJsonObject{{"error", true}}}});
        f.t.devices().location->outcome = failure == QLatin1String("failed")
                                              ? LocationService::Status::Failed
                                              : LocationService::Status::Running;
        f.t.devices().location->enabled = failure != QLatin1String("off");
        ErrorPopUpManager &popups = *ErrorPopUpManager::Instance();
        Screen screen(f);
        QVERIFY(screen.ready());
        QVERIFY(f.pumpUntil([&] { return !screen.weather->loading(); }));
        QVERIFY(f.pumpUntil([&] { return popups.weather()->isActive() || popups.location()->isActive(); }));
        QCOMPARE(popups.weather()->isActive(), weatherPopup);
        QCOMPARE(popups.location()->isActive(), !weatherPopup);
        QCOMPARE(weatherRequests(server).size(), weatherPopup ? 1 : 0);
        QVERIFY(WeatherCache::cached().isEmpty());
        QVERIFY(!screen.panel().hasData());
        QVERIFY(screen.weather->getting());
        // No fix left running behind the popup.
        QCOMPARE(f.t.devices().location->status(), LocationService::Status::Stopped);

        // Held: neither the foreground nor the hours bring another try.
        screen.attempts = 0;
        const int starts = f.t.devices().location->starts;
        f.t.engine().lifecycle().setInBackground(true);
        f.t.engine().lifecycle().setInBackground(false);
        f.t.advance(2 * 3600);
        f.pumpFor(1);
        QCOMPARE(screen.attempts, 0);
        QCOMPARE(f.t.devices().location->starts, starts);
        QCOMPARE(weatherRequests(server).size(), weatherPopup ? 1 : 0);

        // The popup's button closes it; the location popup takes the screen with it.
        if (weatherPopup) {
            popups.PopUpWeatherHidden();
            QVERIFY(f.t.engine().scenes().isLoaded(QStringLiteral("Weather")));
            screen.close();
        } else {
            popups.PopUpLocationHidden();
            QVERIFY(!f.t.engine().scenes().isLoaded(QStringLiteral("Weather")));
        }
        QVERIFY(f.t.advanceUntil(
            [&] { return !popups.weather()->isActive() && !popups.location()->isActive(); }, 1));
        // Opened again, it tries again, and fails the same way.
        screen.open();
        QVERIFY(f.pumpUntil([&] { return popups.weather()->isActive() || popups.location()->isActive(); }));
        QCOMPARE(popups.weather()->isActive(), weatherPopup);
        QVERIFY(!screen.weather->loading());
    }

    // Closed while it waits for a fix: the positioning stops with it and nothing is asked.
    void closedWhileLocating()
    {
        WeatherFixture f(server);
        QVERIFY(f.open(false));
        f.t.engine().preferences().setInt(PrefKeys::WeatherTutorial, 1);
        f.t.devices().location->delaySeconds = 2;
        Screen screen(f);
        QVERIFY(screen.ready());
        f.t.advance(0.5);
        QCOMPARE(f.t.devices().location->status(), LocationService::Status::Initializing);
        screen.close();
        f.pumpFor(0.1);
        QCOMPARE(f.t.devices().location->status(), LocationService::Status::Stopped);
        f.pumpFor(3);
        QCOMPARE(weatherRequests(server).size(), 0);
        QVERIFY(!ErrorPopUpManager::Instance()->location()->isActive());
    }

    void classGivesTheLook_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("look");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("sleet") << "sleet"
                               << "snowy" << QColor(224, 241, 244);
        QTest::newRow("hail") << "hail"
                              << "snowy" << QColor(224, 241, 244);
        QTest::newRow("clear-night") << "clear-night"
                                     << "sunny" << QColor(255, 242, 244);
        QTest::newRow("fog") << "fog"
                             << "rainy" << QColor(223, 242, 252);
        QTest::newRow("thunderstorm") << "thunderstorm"
                                      << "rainy" << QColor(223, 242, 252);
        QTest::newRow("partly-cloudy-day") << "partly-cloudy-day"
                                           << "cloudy" << QColor(232, 228, 244);
        QTest::newRow("an unknown key") << "tornado"
                                        << "cloudy" << QColor(232, 228, 244);
    }
    void classGivesTheLook()
    {
        QFETCH(QString, icon);
        QFETCH(QString, look);
        QFETCH(QColor, colour);
        WeatherFixture f(server, QDateTime(QDate(2026, 4, 1), QTime(9, 30)));
        QVERIFY(f.open(false));
        f.t.engine().preferences().setInt(PrefKeys::WeatherTutorial, 1);
        cacheForecast(icon, QDateTime(QDate(2026, 4, 1), QTime(9, 10)));
        Screen screen(f);
        QVERIFY(screen.ready());
        WeatherPanelController &panel = screen.panel();
        QCOMPARE(panel.weatherClass(), look);
        QCOMPARE(panel.backgroundColor(), colour);
        QVERIFY(panel.backgroundPicture().path().endsWith(QStringLiteral("/bg_%1.svg").arg(look)));
        QVERIFY(panel.characterPicture().path().endsWith(QStringLiteral("/pirna_%1.svg").arg(look)));
        // The sheet and both bars are drawn in it, and the pictures of the class load.
        QCOMPARE(screen.items("weatherSheet").value(0)->property("color").value<QColor>(), colour);
        QCOMPARE(screen.items("weatherHeaderBar").value(0)->property("color").value<QColor>(), colour);
        QCOMPARE(screen.items("weatherFooter").value(0)->property("color").value<QColor>(), colour);
        for (const char *name : {"weatherBackground", "weatherCharacter"}) {
            QQuickItem *picture = screen.items(name).value(0);
            QVERIFY2(f.pumpUntil([&] { return picture->property("status").toInt() == 1; }), name);
        }
    }

    // The week from tomorrow: dates without leading zeros and their weekdays, from daily[1] on;
    // today (daily[0]) is the bands' and never a row.
    void weekStartsTomorrow_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("31 March") << QDate(2026, 3, 31) << 8
                                  << QStringList{"4/1 (水)", "4/2 (木)", "4/3 (金)", "4/4 (土)",
                                                 "4/5 (日)", "4/6 (月)", "4/7 (火)"};
        QTest::newRow("31 December, a longer week sent")
            << QDate(2026, 12, 31) << 12 << QStringList{"1/1 (金)", "1/2 (土)", "1/3 (日)", "1/4 (月)",
                                                        "1/5 (火)", "1/6 (水)", "1/7 (木)"};
        QTest::newRow("three days sent")
            << QDate(2026, 6, 9) << 4 << QStringList{"6/10 (水)", "6/11 (木)", "6/12 (金)"};
    }
    void weekStartsTomorrow()
    {
        QFETCH(QDate, today);
        QFETCH(int, days);
        QFETCH(QStringList, dates);
        WeatherFixture f(server, QDateTime(today, QTime(9, 30)));
        QVERIFY(f.open());
        f.t.engine().preferences().setInt(PrefKeys::WeatherTutorial, 1);
        cacheForecast(QStringLiteral("sleet"), QDateTime(today, QTime(9, 10)));
        Screen screen(f);
        QVERIFY(screen.ready());
        WeatherPanelController &panel = screen.panel();
        QAbstractItemModelTester weekTester(panel.week());
        QAbstractItemModelTester bandTester(panel.bands());
        cacheForecast(QStringLiteral("sleet"), QDateTime(today, QTime(9, 10)), days);
        panel.SetData();

        const QList<WeatherChildDaily> &week = panel.week()->rows();
        QStringList shown;
        for (const WeatherChildDaily &row : week)
            shown.append(row.date + QLatin1Char(' ') + row.day);
        QCOMPARE(shown, dates);
        // Row i is daily[i + 1]: 20 + i + 1 and 10 + i + 1 degrees, 10 (i + 1) per cent.
        for (qsizetype i = 0; i < week.size(); ++i) {
            QCOMPARE(week.at(i).max, QString::number(21 + i));
            QCOMPARE(week.at(i).min, QString::number(11 + i));
            QCOMPARE(week.at(i).hum, QStringLiteral("%1%").arg(10 * (i + 1)));
            QVERIFY(!week.at(i).icon.isEmpty());
        }
        QCOMPARE(week.at(0).reading(), dates.at(0) + QStringLiteral(" 最高21℃ 最低11℃ 降水確率10%"));
        // One drawn row each, reading what it shows.
        const QList<QQuickItem *> rows = screen.items("weatherDay");
        QCOMPARE(rows.size(), dates.size());
        QCOMPARE(
            rows.first()->findChild<QQuickItem *>(QStringLiteral("weatherDate"))->property("text").toString(),
            dates.first().section(QLatin1Char(' '), 0, 0));

        // The weather now and today's bands as the answer wrote them.
        QCOMPARE(panel.summary(), QStringLiteral("みぞれまじりの空です"));
        QCOMPARE(panel.temperature(), QStringLiteral("3.5"));
        QCOMPARE(panel.precipitation(), QStringLiteral("80%"));
        QCOMPARE(panel.currentReading(),
                 QStringLiteral("いまの天気 みぞれまじりの空です 気温3.5℃ 降水確率80%"));
        const QList<WeatherChildDaily> &bands = panel.bands()->rows();
        QCOMPARE(bands.size(), 3);
        QCOMPARE(bands.at(0).reading(), QStringLiteral("朝 5〜11時 最高14℃ 最低8℃ 降水確率10%"));
        QCOMPARE(bands.at(1).max, QStringLiteral("17"));
        QCOMPARE(bands.at(2).hum, QStringLiteral("30%"));
        // Each band's icon is its key's, not another's.
        QCOMPARE(bands.at(1).icon, AssetsPool::instance()->WeatherSpriteSearch(QStringLiteral("rain")));
        QVERIFY(bands.at(0).icon != bands.at(1).icon);

        // The advice blocks, their pictures downloaded and drawn.
        QCOMPARE(panel.clothesTitle(), QStringLiteral("コートの出番です"));
        QCOMPARE(panel.uvNumber(), QStringLiteral("2"));
        QVERIFY(
            f.pumpUntil([&] { return !panel.clothesPicture().isEmpty() && !panel.uvPicture().isEmpty(); }));
        for (QQuickItem *picture : screen.items("advicePicture"))
            QVERIFY(f.pumpUntil([&] { return picture->property("status").toInt() == 1; }));
    }

    // A picture that cannot be had leaves its block without one; the texts stay.
    void adviceWithoutItsPicture_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("not found") << "https://127.0.0.1:%1/content/weather/none.png";
        QTest::newRow("plain http") << "http://127.0.0.1:%1/content/weather/uv_1.png";
        QTest::newRow("a user in the address") << "https://me:secret@127.0.0.1:%1/content/weather/uv_1.png";
    }
    void adviceWithoutItsPicture()
    {
        QFETCH(QString, address);
        WeatherFixture f(server, QDateTime(QDate(2026, 4, 1), QTime(9, 30)));
        QVERIFY(f.open(false));
        f.t.engine().preferences().setInt(PrefKeys::WeatherTutorial, 1);
        QJsonObject answer = screenForecast(QStringLiteral("rain"), server.apiPort());
        QJsonObject data = answer.value("data").toObject();
        QJsonObject sky = data.value("dark_sky").toObject();
        QJsonObject uv = sky.value("uv").toObject();
        uv.insert("link_file", address.arg(server.apiPort()));
        sky.insert("uv", uv);
        data.insert("dark_sky", sky);
        answer.insert("data", data);
        WeatherCache::store(compact(answer));
        WeatherCache::markRequested(QDateTime(QDate(2026, 4, 1), QTime(9, 10)));
        Screen screen(f);
        QVERIFY(screen.ready());
        QVERIFY(f.pumpUntil([&] { return !screen.panel().clothesPicture().isEmpty(); }));
        f.pumpFor(1);
        QVERIFY(screen.panel().uvPicture().isEmpty());
        QCOMPARE(screen.panel().uvTitle(), QStringLiteral("弱い"));
    }

    // The debug helpers exist in debug builds only: the test point chosen stands in for the
    // device's position, and the line tells when and where the forecast was asked for.
    void debugHelpersOnlyInDebug_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("latitude");
        QTest::newRow("debug build") << true << "45.415631";
        QTest::newRow("release build") << false << "35.6812";
    }
    void debugHelpersOnlyInDebug()
    {
        QFETCH(bool, debug);
        QFETCH(QString, latitude);
        TestEngine::Options options =
            WeatherFixture::options(server, QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
        options.debug = debug;
        TestEngine t(options);
        t.services().popups().start();
        t.services().effects().start();
        t.services().state().start();
        t.services().requests().start();
        t.services().me().start();
        Preferences &prefs = t.engine().preferences();
        prefs.setInt(PrefKeys::WeatherTutorial, 1);
        prefs.setInt(PrefKeys::LocationTest, 1);
        Scenes &scenes = t.engine().scenes();
        QVERIFY(scenes.loadAdditive(QStringLiteral("Weather")));
        auto *root = qobject_cast<QQuickItem *>(scenes.sceneRoot(QStringLiteral("Weather")));
        auto *location = root->findChild<TestLocationController *>();
        auto *weather = root->findChild<WeatherController *>();
        QVERIFY(location && weather);
        QCOMPARE(location->shown(), debug);
        QCOMPARE(DataManager::Instance()->locationSelection, debug ? 1 : 3);

        QElapsedTimer wall;
        wall.start();
        while (!weather->panel()->hasData() && wall.elapsed() < 10000) {
            t.advance(0.02);
            QTest::qWait(5);
        }
        QVERIFY(weather->panel()->hasData());
        const QJsonArray asked = weatherRequests(server);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).toObject().value("query").toArray().at(0).toArray().at(1).toString(), latitude);
        // Where the device is, it waited for a fix; a test point needs none.
        QCOMPARE(t.devices().location->starts, debug ? 0 : 1);

        const auto drawn = [root](const char *name) -> QQuickItem * {
            QList<QQuickItem *> pending{root};
            while (!pending.isEmpty()) {
                QQuickItem *item = pending.takeLast();
                if (item->objectName() == QLatin1String(name))
                    return item;
                pending.append(item->childItems());
            }
            return nullptr;
        };
        t.advance(0.1);
        QQuickItem *line = drawn("weatherDebugText");
        QCOMPARE(line != nullptr, debug);
        if (debug) {
            QCOMPARE(line->property("text").toString(),
                     QStringLiteral("2026-04-01 09:00 4 - 東京都 - 東京地方\n35.6812 - 139.7671"));
            // The choices are exclusive and kept.
            location->choose(2);
            QCOMPARE(location->selection(), 2);
            QCOMPARE(prefs.getInt(PrefKeys::LocationTest), 2);
            QCOMPARE(DataManager::Instance()->locationSelection, 2);
            QVERIFY(!drawn("locationTest1")->property("checked").toBool());
            QVERIFY(drawn("locationTest2")->property("checked").toBool());
        } else {
            location->choose(2);
            QCOMPARE(prefs.getInt(PrefKeys::LocationTest), 1);
        }
    }

    // Past 100 units of scroll the header gathers the weather now; its close sinks the screen away.
    void headerCollapsesAndCloses()
    {
        WeatherFixture f(server, QDateTime(QDate(2026, 4, 1), QTime(9, 30)));
        QVERIFY(f.open(false));
        f.t.engine().preferences().setInt(PrefKeys::WeatherTutorial, 1);
        cacheForecast(QStringLiteral("rain"), QDateTime(QDate(2026, 4, 1), QTime(9, 10)));
        Screen screen(f);
        QVERIFY(screen.ready());
        auto *content = qobject_cast<QQuickItem *>(
            screen.items("weatherNow").value(0)->parentItem()->parentItem()->parentItem());
        QVERIFY(content && content->inherits("QQuickFlickable"));
        QQuickItem *gathered = screen.items("weatherCompact").value(0);
        for (const double y : {100.0, 101.0, 40.0}) {
            content->setProperty("contentY", y);
            f.t.advance(0.3);
            QCOMPARE(screen.header->isExpand(), y > 100);
            QCOMPARE(gathered->isVisible(), y > 100);
        }

        screen.header->CloseButton();
        QCOMPARE(screen.header->state(), -1);
        QVERIFY(
            f.t.advanceUntil([&] { return !f.t.engine().scenes().isLoaded(QStringLiteral("Weather")); }, 1));
    }
};

QTEST_MAIN(TestWeatherScreen)
#include "tst_weather_screen.moc"
