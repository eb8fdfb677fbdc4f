// The window knock on the talk's pieces against the local server, in virtual time: the knock
// series, the visit and its button, the posting one second apart, the cached forecast and its
// hour, the location failures and the bad forecasts.
#include "net/status/DataManager.h"
#include "screens/weather/WeatherCache.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"
#include "tests/weather/WeatherFixture.h"
#include "ui/ErrorPopUpManager.h"

#include <QJsonDocument>

namespace {
// Compact form matters: the cache is compared with this text character for character, both for a
// forecast that arrived from the server and for one stored by hand.
const QString kRainyForecast =
    QString::fromUtf8(QJsonDocument(rainyForecast()).toJson(QJsonDocument::Compact));

// The five stored lines of one visit. The now line keeps its comma inside one tag, while the
// cloudy future line is cut at its commas into three messages. 【名前】 has become the user's name in
// the second and last lines.
const QStringList kSequence = {
    QStringLiteral("[window:rain]"), QStringLiteral("[weather_now:rain,みき、雨だね,傘をもってね]"),
    QStringLiteral("午後はくもり"),  QStringLiteral("すずしいね"),
    QStringLiteral("みきまたね"),
};
} // namespace

// Each test builds its own WeatherFixture on one shared server, sets the server's answers first,
// then opens the scene, knocks and moves the virtual clock.
class TestKnockWindow : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    // The leading :: is needed, as the member hides the free function of the same name inside the
    // class.
    QJsonArray weatherRequests() { return ::weatherRequests(server); }
    void answerWeather(const QJsonObject &answer)
    {
        // A reply without an error flag counts as a failure, because the default passed to toBool
        // is true.
        QVERIFY(!server.admin("POST", "/weather/answer", answer).object().value("error").toBool(true));
    }
    // A forecast in the cache, requested now.
    static void cacheFresh(WeatherFixture &f)
    {
        WeatherCache::store(kRainyForecast);
        // The stamp comes from the app's virtual clock; the computer's own time would put the
        // cache in another hour and make the visit ask the server.
        WeatherCache::markRequested(f.t.engine().clock().localNow());
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        // Runs before every test and data row. Clearing the answers also restarts the count of
        // seen requests, so it has to come before the new answer is set.
        server.admin("DELETE", "/weather/answer");
        answerWeather({{"endpoint", "message"}, {"json", aprilMorningLines()}});
    }

    void knockSeries_data()
    {
        // Times count from the first knock; they are not gaps between knocks.
        QTest::addColumn<QList<int>>("knocksMs");
        QTest::addColumn<bool>("visit");
        QTest::newRow("0 and 900 ms") << QList<int>{0, 900} << true;
        // The limit itself still counts: 1000 ms makes a visit, 1100 ms does not.
        QTest::newRow("0 and 1000 ms") << QList<int>{0, 1000} << true;
        QTest::newRow("0 and 1100 ms") << QList<int>{0, 1100} << false;
        // The knock at 1100 ms is too late for the first but opens a new series, which the one at
        // 1500 ms completes 400 ms later.
        QTest::newRow("0, 1100 and 1500 ms") << QList<int>{0, 1100, 1500} << true;
        QTest::newRow("one knock") << QList<int>{0} << false;
    }
    void knockSeries()
    {
        QFETCH(QList<int>, knocksMs);
        QFETCH(bool, visit);
        WeatherFixture f(server);
        QVERIFY(f.open());
        cacheFresh(f);
        int at = 0;
        for (int ms : knocksMs) {
            // Turns the absolute times into steps: 0, 1100 and 1500 ms advance the clock by 0, 1.1
            // and 0.4 s.
            f.t.advance((ms - at) / 1000.0);
            at = ms;
            QVERIFY(f.knock->clickable());
            f.knock->editorCheck();
        }
        // The window stops taking knocks at once on the completing knock, and the event is logged
        // once for the visit, not once a knock.
        QCOMPARE(!f.knock->clickable(), visit);
        QCOMPARE(f.t.devices().analytics->names().count(QStringLiteral("onClick_knock")), visit ? 1 : 0);
        // The last of the five lines is due about 4.5 s after the knock, so 5 s covers the whole
        // visit.
        f.t.advance(5);
        QCOMPARE(f.stored().size(), visit ? kSequence.size() : 0);
        QVERIFY(f.knock->clickable());
    }

    void visitPostsOneSecondApart_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("user with a name") << true;
        QTest::newRow("no name stored") << false;
    }
    void visitPostsOneSecondApart()
    {
        QFETCH(bool, named);
        WeatherFixture f(server);
        if (named)
            DataSave::SaveDataWithTypeString(PrefKeys::UserName, QStringLiteral("みき"));
        QVERIFY(f.open());
        cacheFresh(f);
        f.knockTwice();
        // Half a second after the knock the posting starts from the cache, a line a second.
        f.t.advance(0.45);
        QCOMPARE(f.stored().size(), 0);
        // The checks fall at 0.55, 1.55, 2.55, 3.55 and 4.55 s after the knock. The exact count at
        // each also catches a line posted too early.
        for (int posted = 1; posted <= kSequence.size(); ++posted) {
            f.t.advance(posted == 1 ? 0.1 : 0.9);
            QCOMPARE(f.stored().size(), posted);
            f.t.advance(0.1);
        }
        // Leaves time for a sixth line to show up, which would break the comparison below.
        f.t.advance(3);
        QStringList expected = kSequence;
        if (!named)
            expected.replaceInStrings(QStringLiteral("みき"), QStringLiteral("名無し"));
        QCOMPARE(f.stored(), expected);
        const QList<BubbleTemplate> kinds = {BubbleTemplate::LumoraWindow, BubbleTemplate::LumoraWeather,
                                             BubbleTemplate::LumoraTalk, BubbleTemplate::LumoraTalk,
                                             BubbleTemplate::LumoraTalk};
        QCOMPARE(f.kinds(), kinds);
        // The card reads its text up to the comma and shows the rain icon.
        const MassegeInput &card = f.talk->bubbles()->at(1);
        // Cutting off the tag's head leaves "みき、雨だね,傘をもってね]", and the first section is "みき、雨だね".
        // The full-width 、 does not split.
        QCOMPARE(card.MessageText,
                 expected.at(1).mid(QStringLiteral("[weather_now:rain,").size()).section(',', 0, 0));
        QVERIFY(!card.StampSprite.isEmpty() || !card.InputSprite.isEmpty());
        QCOMPARE(card.InputSprite, f.pool->WeatherSpriteSearch(QStringLiteral("rain")));
        QCOMPARE(f.talk->bubbles()->at(0).InputSprite,
                 f.talk->windowPictures().value(int(WindowPicture::Rainy)));
        // A forecast stamped in the current hour is enough for the visit, so the server is never
        // asked.
        QVERIFY(weatherRequests().isEmpty());
    }

    void knocksDuringAVisitAreIgnored()
    {
        WeatherFixture f(server);
        QVERIFY(f.open());
        cacheFresh(f);
        f.knockTwice();
        // Knocks land 1.0, 2.0 and 3.4 s into the visit. The tap count must stay 0, or a leftover
        // tap could pair with the first knock after the window returns.
        for (double step : {1.0, 1.0, 1.4}) {
            f.t.advance(step);
            QVERIFY(!f.knock->clickable());
            f.knockTwice();
            QCOMPARE(f.knock->tapCount(), 0);
        }
        // The window is back between 3.4 and 3.6 s, before the last line is posted at about 4.5 s.
        f.t.advance(0.2);
        QVERIFY(f.knock->clickable());
        f.t.advance(2);
        QCOMPARE(f.stored().size(), kSequence.size());
        // Once the window is back, a knock series counts again.
        f.knock->editorCheck();
        QCOMPARE(f.knock->tapCount(), 1);
    }

    void cachedForecastServesUntilTheHour()
    {
        answerWeather({{"endpoint", "weather"}, {"json", rainyForecast()}});
        // Starting at 10:35 shows that the clock hour decides, not the age: at 10:50 the cache
        // still serves, at 11:01 it is only 26 minutes old and yet is refreshed.
        WeatherFixture f(server, QDateTime(QDate(2026, 4, 1), QTime(10, 35)));
        QVERIFY(f.open());
        // Read after open(), because waiting for the lines and icons already moves the virtual
        // clock.
        const QDateTime start = f.t.engine().clock().localNow();
        f.knockTwice();
        // A real request needs wall time as well as virtual time, so this pumps instead of
        // advancing in one jump.
        QVERIFY(f.pumpUntil([&] { return f.stored().size() == kSequence.size(); }));
        const QJsonArray first = weatherRequests();
        QCOMPARE(first.size(), 1);
        QStringList keys;
        for (const QJsonValue &pair : first.at(0).toObject().value("query").toArray())
            keys.append(pair.toArray().at(0).toString());
        // Each query entry is a key and value pair; fixing the key order here is what lets the
        // lines below pick values by index.
        QCOMPARE(keys, (QStringList{"latitude", "longitude", "time", "uuid"}));
        const QJsonArray query = first.at(0).toObject().value("query").toArray();
        QCOMPARE(query.at(0).toArray().at(1).toString(), QStringLiteral("35.6812"));
        QCOMPARE(query.at(1).toArray().at(1).toString(), QStringLiteral("139.7671"));
        const qint64 sentAt = query.at(2).toArray().at(1).toString().toLongLong();
        // The time is sent in Unix seconds; the margin allows for the clock moving while the reply
        // is awaited.
        QVERIFY(qAbs(sentAt - start.toSecsSinceEpoch()) < 10);
        QCOMPARE(DataManager::Instance()->getWeatherTime.time().minute(), 35);
        QCOMPARE(DataSave::GetDataWithTypeString(PrefKeys::GetWeatherTime),
                 QStringLiteral("2026-04-01 10:35"));
        QCOMPARE(DataSave::GetDataWithTypeString(PrefKeys::TextAPIWeather), kRainyForecast);

        // 10:50: from the cache, without a request.
        f.t.advance(start.secsTo(QDateTime(QDate(2026, 4, 1), QTime(10, 50))) -
                    start.secsTo(f.t.engine().clock().localNow()));
        f.knockTwice();
        f.t.advance(5);
        // Stored lines add up over the visits, hence the multiples of the sequence length.
        QCOMPARE(f.stored().size(), 2 * kSequence.size());
        QCOMPARE(weatherRequests().size(), 1);

        // 11:01: past the hour, asked again.
        f.t.advance(11 * 60);
        f.knockTwice();
        QVERIFY(f.pumpUntil([&] { return f.stored().size() == 3 * kSequence.size(); }));
        QCOMPARE(weatherRequests().size(), 2);
    }

    void locationFailuresShowTheLocationPopup_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("delay");
        QTest::addColumn<int>("outcome");
        QTest::newRow("switched off") << false << 0.5 << int(LocationService::Status::Running);
        QTest::newRow("fix fails") << true << 0.5 << int(LocationService::Status::Failed);
        // The service would come up running, but 2.5 s is longer than the visit waits for it.
        QTest::newRow("comes up too late") << true << 2.5 << int(LocationService::Status::Running);
    }
    void locationFailuresShowTheLocationPopup()
    {
        QFETCH(bool, enabled);
        QFETCH(double, delay);
        QFETCH(int, outcome);
        WeatherFixture f(server);
        FakeLocationService *location = f.t.devices().location;
        location->enabled = enabled;
        location->delaySeconds = delay;
        location->outcome = LocationService::Status(outcome);
        QVERIFY(f.open());
        f.knockTwice();
        // Pumped with the network running, so a request sent by mistake would reach the server and
        // be seen below.
        f.pumpFor(5);
        QVERIFY(ErrorPopUpManager::Instance()->location()->isActive());
        QVERIFY(!ErrorPopUpManager::Instance()->weather()->isActive());
        QVERIFY(f.stored().isEmpty());
        QVERIFY(weatherRequests().isEmpty());
        QCOMPARE(location->status(),
                 enabled ? LocationService::Status::Stopped : LocationService::Status::Stopped);
    }

    void badForecasts_data()
    {
        // Two outcomes are told apart: a forecast that arrives but cannot be used raises the
        // weather popup and stays cached, while a failed answer empties the cache without that
        // popup.
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("weatherPopup");
        QTest::addColumn<bool>("cacheCleared");
        const auto json = [](const char *text) {
            return QJsonObject{{"endpoint", "weather"}, {"json", QJsonDocument::fromJson(text).object()}};
        };
        QTest::newRow("no currently")
            << json(R"({"error":false,"data":{"dark_sky":{"hourly":{"12_17":{"icon":"cloudy"}}}}})") << true
            << false;
        // At 9:00 the future line needs the 12_17 band; the current band, 5_11, does not stand in
        // for it.
        QTest::newRow("band missing")
            << json(
                   R"({"error":false,"data":{"dark_sky":{"currently":{"icon":"rain"},"hourly":{"5_11":{"icon":"snow"}}}}})")
            << true << false;
        QTest::newRow("icons not texts")
            << json(
                   R"({"error":false,"data":{"dark_sky":{"currently":{"icon":3},"hourly":{"12_17":{"icon":{"a":1}}}}}})")
            << true << false;
        // This forecast is well formed, but the April morning lines have only rain and snow for
        // now, so hail finds none.
        QTest::newRow("no line for the weather")
            << json(
                   R"({"error":false,"data":{"dark_sky":{"currently":{"icon":"hail"},"hourly":{"12_17":{"icon":"cloudy"}}}}})")
            << true << false;
        QTest::newRow("error true") << json(R"({"error":true,"message":"","data":{}})") << false << true;
        QTest::newRow("empty body") << QJsonObject{{"endpoint", "weather"}, {"text", ""}} << false << true;
        // The text itself is a good forecast; only the 3145728 filler bytes make the answer
        // unacceptable.
        QTest::newRow("3 MB body") << QJsonObject{{"endpoint", "weather"},
                                                  {"text", kRainyForecast},
                                                  {"filler_bytes", 3 * 1024 * 1024}}
                                   << false << true;
        QTest::newRow("server error page")
            << QJsonObject{{"endpoint", "weather"}, {"text", "<html>oops</html>"}, {"http_status", 500}}
            << false << true;
    }
    void badForecasts()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, weatherPopup);
        QFETCH(bool, cacheCleared);
        answerWeather(answer);
        WeatherFixture f(server);
        QVERIFY(f.open());
        // An old forecast, stale by now.
        WeatherCache::store(kRainyForecast);
        // Stamped 6:00 against a clock at 9:00, so the knock goes to the server instead of the
        // cache.
        WeatherCache::markRequested(QDateTime(QDate(2026, 4, 1), QTime(6, 0)));
        f.knockTwice();
        // Storing the new answer and emptying the cache both end this wait, provided the row's
        // answer differs from the old forecast.
        QVERIFY(f.pumpUntil([] { return WeatherCache::cached() != kRainyForecast; }));
        // The answer is in; what follows runs on the app's clock.
        f.t.advance(1.5);
        QCOMPARE(ErrorPopUpManager::Instance()->weather()->isActive(), weatherPopup);
        QVERIFY(!ErrorPopUpManager::Instance()->location()->isActive());
        QVERIFY(f.stored().isEmpty());
        // Not even the window line is posted when the forecast cannot be used.
        QCOMPARE(f.talk->bubbles()->rowCount(), 0);
        QCOMPARE(WeatherCache::cached().isEmpty(), cacheCleared);
        QCOMPARE(DataSave::GetDataWithTypeString(PrefKeys::TextAPIWeather).isEmpty(), cacheCleared);
        // The window takes knocks again; the next one asks again.
        f.t.advance(2.5);
        // At least 4 s have passed since the knock, more than the 3.6 s by which a visit gives the
        // window back.
        QVERIFY(f.knock->clickable());
    }
};

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestKnockWindow)
#include "tst_knock_window.moc"
