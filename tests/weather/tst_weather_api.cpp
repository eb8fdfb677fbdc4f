// The weather screen's forecast request against the local server: the position kept in Me, the
// cache on success, the weather popup and a cleared cache on failure, and nothing touched while a
// maintenance is announced.
#include "platform/config/AppConfig.h"
#include "screens/weather/WeatherAPI.h"
#include "screens/weather/WeatherCache.h"
#include "store/DataSave.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "tests/weather/WeatherFixture.h"
#include "ui/ErrorPopUpManager.h"

#include <QJsonDocument>
#include <QSignalSpy>

class TestWeatherApi : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        // The prepared answer and the maintenance live on the server, which all rows share, so
        // either would carry over into the next row.
        server.admin("DELETE", "/weather/answer");
        server.admin("DELETE", "/maintenance");
    }

    void screenForecast_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("maintenance");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<QString>("cached");
        const QString old = QStringLiteral(R"({"error":false,"data":{"old":1}})");
        const QJsonObject forecast = rainyForecast();
        const QString fresh = QString::fromUtf8(QJsonDocument(forecast).toJson(QJsonDocument::Compact));
        QTest::newRow("forecast") << QJsonObject{{"endpoint", "weather"}, {"json", forecast}} << false << true
                                  << false << fresh;
        QTest::newRow("error true") << QJsonObject{{"endpoint", "weather"},
                                                   {"json", QJsonObject{{"error", true}}}}
                                    << false << false << true << QString();
        QTest::newRow("not JSON") << QJsonObject{{"endpoint", "weather"}, {"text", "oops"}} << false << false
                                  << true << QString();
        QTest::newRow("maintenance") << QJsonObject{{"endpoint", "weather"}, {"json", forecast}} << true
                                     << false << false << old;
    }
    void screenForecast()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, maintenance);
        QFETCH(bool, finished);
        QFETCH(bool, popup);
        QFETCH(QString, cached);
        server.admin("POST", "/weather/answer", answer);
        WeatherFixture f(server);
        QVERIFY(f.open(false));
        if (maintenance)
            server.admin("POST", "/maintenance", {{"seconds", 0}});
        WeatherCache::store(QStringLiteral(R"({"error":false,"data":{"old":1}})"));
        Me::Instance()->latitude = QStringLiteral("43.0642");
        Me::Instance()->longitude = QStringLiteral("141.3469");
        std::unique_ptr<QObject> api = f.t.create("WeatherAPI {}");
        QSignalSpy finish(api.get(), SIGNAL(gettingFinish()));
        qobject_cast<WeatherAPI *>(api.get())->GetAllWeather();
        // The announcement answers before the forecast is asked for.
        if (!maintenance) {
            QVERIFY(f.pumpUntil([&] { return !weatherRequests(server).isEmpty(); }));
            const QJsonArray query = weatherRequests(server).at(0).toObject().value("query").toArray();
            QCOMPARE(query.at(0).toArray().at(1).toString(), QStringLiteral("43.0642"));
            QCOMPARE(query.at(1).toArray().at(1).toString(), QStringLiteral("141.3469"));
            QCOMPARE(query.at(3).toArray().at(1).toString(), Me::Instance()->getUuId());
        }
        f.pumpFor(2);
        QCOMPARE(AppConfig::isMaintance(), maintenance);
        QCOMPARE(finish.size(), finished ? 1 : 0);
        QCOMPARE(ErrorPopUpManager::Instance()->weather()->isActive(), popup);
        QCOMPARE(WeatherCache::cached(), cached);
        QCOMPARE(DataSave::GetDataWithTypeString(PrefKeys::TextAPIWeather), cached);
    }
};

QTEST_MAIN(TestWeatherApi)
#include "tst_weather_api.moc"
