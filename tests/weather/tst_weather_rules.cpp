// The weather's rules without a server: time bands, the month of future lines, the table
// look-ups, the icon search, the cache names, the freshness rule, the request's query and what
// counts as a forecast.
#include "assets/weather/WeatherIconCache.h"
#include "assets/weather/WeatherIconSet.h"
#include "assets/weather/WeatherLines.h"
#include "screens/weather/WeatherForecast.h"
#include "talk/markup/TalkMarkup.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QUrlQuery>

namespace {
// The month is text, as in the table, so that forms such as "04" and "x" can be tried.
TWeatherMessage line(const QString &icon, const QString &month, const QString &time, const QString &message)
{
    return TWeatherMessage{icon, month, time, message};
}

// Only the key and the file name are filled in, the latter in the server's "weather/<key>.png"
// form.
TWeatherIcon icon(const QString &key)
{
    TWeatherIcon i;
    i.data = key;
    i.file_name = QStringLiteral("weather/") + key + QStringLiteral(".png");
    return i;
}

// A made-up address that is only compared; no file is opened.
QUrl picture(const QString &key)
{
    return QUrl(QStringLiteral("file:///icons/") + key);
}
} // namespace

class TestWeatherRules : public QObject
{
    Q_OBJECT

private slots:
    void bandsOfTheHour_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("nowBand");
        QTest::addColumn<QString>("futureBand");
        QTest::addColumn<QString>("forecast");
        QTest::newRow("00") << 0 << "night"
                            << "night"
                            << "5_11";
        QTest::newRow("03") << 3 << "night"
                            << "night"
                            << "5_11";
        // 04:30: now lines are "morning" already, future lines still "night".
        QTest::newRow("04") << 4 << "morning"
                            << "night"
                            << "5_11";
        QTest::newRow("05") << 5 << "morning"
                            << "morning"
                            << "12_17";
        QTest::newRow("11") << 11 << "morning"
                            << "morning"
                            << "12_17";
        QTest::newRow("12") << 12 << "lunch"
                            << "lunch"
                            << "18_24";
        QTest::newRow("17") << 17 << "lunch"
                            << "lunch"
                            << "18_24";
        QTest::newRow("18") << 18 << "night"
                            << "night"
                            << "5_11_tomorrow";
        QTest::newRow("23") << 23 << "night"
                            << "night"
                            << "5_11_tomorrow";
    }
    void bandsOfTheHour()
    {
        QFETCH(int, hour);
        QFETCH(QString, nowBand);
        QFETCH(QString, futureBand);
        QFETCH(QString, forecast);
        QCOMPARE(WeatherLines::getTime(hour), nowBand);
        QCOMPARE(WeatherLines::futureBand(hour).time, futureBand);
        QCOMPARE(WeatherLines::futureBand(hour).forecast, forecast);
    }

    void monthOfFutureLines_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("month");
        // A morning line takes the month of the following day: 30 April leads to 1 May, so 5.
        QTest::newRow("morning, last day of April") << QDate(2026, 4, 30) << "morning" << 5;
        // The year wraps as well: the day after 31 December is in month 1, not 13.
        QTest::newRow("morning, last day of the year") << QDate(2026, 12, 31) << "morning" << 1;
        QTest::newRow("morning, mid month") << QDate(2026, 4, 15) << "morning" << 4;
        // Lunch and night lines keep today's month even on its last day.
        QTest::newRow("lunch, last day of April") << QDate(2026, 4, 30) << "lunch" << 4;
        QTest::newRow("night, last day of April") << QDate(2026, 4, 30) << "night" << 4;
    }
    void monthOfFutureLines()
    {
        QFETCH(QDate, today);
        QFETCH(QString, time);
        QFETCH(int, month);
        QCOMPARE(WeatherLines::futureMonth(today, time), month);
    }

    void tableLookUp()
    {
        const QList<TWeatherMessage> table = {
            line("rain", "4", "morning", "a"), line("rain", "04", "morning", "b"), // "04" parses to 4 too
            line("rain", "5", "morning", "c"), line("rain-light", "4", "morning", "d"), // only exact icons
            line("rain", "4", "lunch", "e"),   line("rain", "x", "morning", "f"),
        };
        const QList<TWeatherMessage> found = WeatherLines::matching(table, "rain", 4, "morning");
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).message, QStringLiteral("a"));
        QCOMPARE(found.at(1).message, QStringLiteral("b"));
        QVERIFY(WeatherLines::matching(table, "snow", 4, "morning").isEmpty());
        QVERIFY(!WeatherLines::pickOne({}).has_value());
    }

    void randomChoiceAmongMatches()
    {
        QCOMPARE(WeatherLines::pickOne({line("rain", "4", "night", "only")}), std::optional<QString>("only"));
        const QList<TWeatherMessage> two = {line("rain", "4", "night", "a"), line("rain", "4", "night", "b")};
        QSet<QString> seen;
        // Stops as soon as both lines have been drawn. With an even choice, 200 draws giving the
        // same line have a chance of 2 to the power of -199, so the test does not fail by bad
        // luck.
        for (int i = 0; i < 200 && seen.size() < 2; ++i)
            seen.insert(*WeatherLines::pickOne(two));
        QCOMPARE(seen, (QSet<QString>{"a", "b"}));
    }

    void tableEntriesThatAreNotTextsAreLeftOut()
    {
        const QJsonArray array = QJsonDocument::fromJson(R"([
            {"icon":"rain","month":"4","time":"night","message":"ok"},
            {"icon":7,"month":"4","time":"night","message":"bad icon"},
            "not an object",
            {"icon":"snow","month":"1","time":"morning","message":"ok too"}])")
                                     .array();
        const QList<TWeatherMessage> table = WeatherLines::readTable(array);
        QCOMPARE(table.size(), 2);
        QCOMPARE(table.at(1).icon, QStringLiteral("snow"));
        QVERIFY(WeatherLines::readTable(QJsonValue("nothing")).isEmpty());
    }

    void iconSearch_data()
    {
        QTest::addColumn<QStringList>("loadOrder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        const QStringList usual = {"clear-day", "rain", "cloudy", "snow"};
        QTest::newRow("exact key") << usual << "rain"
                                   << "rain";
        QTest::newRow("quoted key") << usual << "\"rain\""
                                    << "rain";
        QTest::newRow("unknown key falls back to cloudy") << usual << "tornado"
                                                          << "cloudy";
        QTest::newRow("longer key holding cloudy, cloudy first")
            << QStringList{"cloudy", "partly-cloudy-day"} << "partly-cloudy-day"
            << "cloudy";
        QTest::newRow("longer key holding cloudy, its own first")
            << QStringList{"partly-cloudy-day", "cloudy"} << "partly-cloudy-day"
            << "partly-cloudy-day";
        QTest::newRow("no match and no cloudy") << QStringList{"rain", "snow"} << "wind"
                                                << "";
    }
    void iconSearch()
    {
        QFETCH(QStringList, loadOrder);
        QFETCH(QString, name);
        QFETCH(QString, found);
        WeatherIconSet set;
        QList<TWeatherIcon> icons;
        for (const QString &key : loadOrder)
            icons.append(icon(key));
        set.reset(icons);
        for (const TWeatherIcon &i : icons)
            set.loaded(i, picture(i.data));
        QCOMPARE(set.search(name), found.isEmpty() ? QUrl() : picture(found));
    }

    void iconSearchWaitsForTheWholeSet()
    {
        WeatherIconSet set;
        // Two icons are expected, so after the first one even "rain" itself finds nothing.
        set.reset({icon("rain"), icon("cloudy")});
        set.loaded(icon("rain"), picture("rain"));
        QVERIFY(!set.isComplete());
        QCOMPARE(set.search("rain"), QUrl());
        set.loaded(icon("cloudy"), picture("cloudy"));
        QVERIFY(set.isComplete());
        QCOMPARE(set.search("rain"), picture("rain"));
        // The last "cloudy" wins the fallback.
        set.reset({icon("cloudy"), icon("cloudy")});
        // Both entries share a key, yet each needs its own picture before the set is complete.
        set.loaded(icon("cloudy"), picture("first"));
        set.loaded(icon("cloudy"), picture("second"));
        // "hail" contains no loaded key, so this goes through the fallback, not a direct match.
        QCOMPARE(set.search("hail"), picture("second"));
    }

    void weatherClasses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("picture");
        // Held as numbers to fit the int column; a mismatch is therefore reported as numbers too.
        const int sunny = int(WindowPicture::Sunny), snowy = int(WindowPicture::Snowy);
        const int rainy = int(WindowPicture::Rainy), cloudy = int(WindowPicture::Cloudy);
        QTest::newRow("clear-day") << "clear-day" << sunny;
        QTest::newRow("clear-night") << "clear-night" << sunny;
        QTest::newRow("snow") << "snow" << snowy;
        // Sleet and hail share the snow picture.
        QTest::newRow("sleet") << "sleet" << snowy;
        QTest::newRow("hail") << "hail" << snowy;
        QTest::newRow("rain") << "rain" << rainy;
        // Fog and thunderstorms share the rain picture.
        QTest::newRow("fog") << "fog" << rainy;
        QTest::newRow("thunderstorm") << "thunderstorm" << rainy;
        QTest::newRow("cloudy") << "cloudy" << cloudy;
        // Keys without a class of their own, the empty one included, end up as cloudy.
        QTest::newRow("unlisted key") << "partly-cloudy-day" << cloudy;
        QTest::newRow("empty") << "" << cloudy;
    }
    void weatherClasses()
    {
        QFETCH(QString, key);
        QFETCH(int, picture);
        QCOMPARE(int(TalkMarkup::windowPicture(key)), picture);
    }

    void iconCacheNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::newRow("server's form") << "weather/rain.png"
                                       << "rain";
        QTest::newRow("key with dash") << "weather/clear-day.png"
                                       << "clear-day";
        QTest::newRow("parent folders") << "weather/../../../etc/passwd.png"
                                        << "passwd";
        QTest::newRow("absolute path") << "/etc/cron.d/evil"
                                       << "evil";
        QTest::newRow("backslashes") << "weather\\..\\..\\evil.png"
                                     << "evil";
        QTest::newRow("only dots") << "weather/...png"
                                   << "";
        QTest::newRow("dot dot") << ".."
                                 << "";
        QTest::newRow("ends in a slash") << "weather/sub/"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("odd characters") << "weather/a b;c\n.png"
                                        << "a_b_c_";
        QTest::newRow("very long") << QString(500, QLatin1Char('x')) << QString(96, QLatin1Char('x'));
    }
    void iconCacheNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QCOMPARE(WeatherIconCache::cacheName(fileName), name);
        const QString path = WeatherIconCache::cachePath(QStringLiteral("/data"), fileName);
        if (name.isEmpty()) {
            QVERIFY(path.isEmpty());
        } else {
            QCOMPARE(path, QStringLiteral("/data/data/") + name);
            QCOMPARE(QDir::cleanPath(path), path);
        }
    }

    void freshness_data()
    {
        QTest::addColumn<QDateTime>("requested");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("cached");
        QTest::addColumn<bool>("stale");
        const QDate day(2026, 4, 1);
        const QString body = QStringLiteral("{}");
        QTest::newRow("10:35, used at 10:50")
            << QDateTime(day, QTime(10, 35)) << QDateTime(day, QTime(10, 50)) << body << false;
        QTest::newRow("10:35, used at 11:00")
            << QDateTime(day, QTime(10, 35)) << QDateTime(day, QTime(11, 0)) << body << false;
        QTest::newRow("10:35, used at 11:01")
            << QDateTime(day, QTime(10, 35)) << QDateTime(day, QTime(11, 1)) << body << true;
        QTest::newRow("23:40, used at 23:59")
            << QDateTime(day, QTime(23, 40)) << QDateTime(day, QTime(23, 59)) << body << false;
        QTest::newRow("23:40, used at 00:00")
            << QDateTime(day, QTime(23, 40)) << QDateTime(day.addDays(1), QTime(0, 0)) << body << false;
        QTest::newRow("23:40, used at 00:01")
            << QDateTime(day, QTime(23, 40)) << QDateTime(day.addDays(1), QTime(0, 1)) << body << true;
        QTest::newRow("nothing cached")
            << QDateTime(day, QTime(10, 35)) << QDateTime(day, QTime(10, 36)) << QString() << true;
        QTest::newRow("never requested") << QDateTime() << QDateTime(day, QTime(10, 36)) << body << true;
    }
    void freshness()
    {
        QFETCH(QDateTime, requested);
        QFETCH(QDateTime, now);
        QFETCH(QString, cached);
        QFETCH(bool, stale);
        QCOMPARE(WeatherForecast::isStale(requested, now, cached), stale);
    }

    void requestQueryKeysInOrder()
    {
        const QDateTime utc(QDate(2026, 4, 1), QTime(0, 0, 5), Qt::UTC);
        const QUrl url(WeatherForecast::requestUrl("https://127.0.0.1:3001/api/2/weather/weather.php",
                                                   WeatherForecast::coordinateText(35.6812f),
                                                   WeatherForecast::coordinateText(139.7671f), utc, "u-1"));
        QCOMPARE(url.path(), QStringLiteral("/api/2/weather/weather.php"));
        const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems();
        const QList<QPair<QString, QString>> expected = {{"latitude", "35.6812"},
                                                         {"longitude", "139.7671"},
                                                         {"time", QString::number(utc.toSecsSinceEpoch())},
                                                         {"uuid", "u-1"}};
        QCOMPARE(items, expected);
        QCOMPARE(WeatherForecast::coordinateText(-0.5f), QStringLiteral("-0.5"));
    }

    void whatCountsAsAForecast_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("usable");
        const QString good = QStringLiteral(R"({"error":false,"data":{"dark_sky":{}}})");
        QTest::newRow("forecast") << good << true;
        QTest::newRow("error true") << R"({"error":true,"data":{}})" << false;
        // A missing "error" does not count as false: the answer has to say so itself.
        QTest::newRow("no error member") << R"({"data":{}})" << false;
        // The text "false" is refused too, since only a JSON bool counts.
        QTest::newRow("error not a bool") << R"({"error":"false","data":{}})" << false;
        QTest::newRow("empty body") << "" << false;
        QTest::newRow("not JSON") << "<html>" << false;
        QTest::newRow("an array") << "[1,2]" << false;
        // Spaces after the object keep it valid JSON, so only the size of the body can turn it
        // down.
        QTest::newRow("3 MB of forecast") << good + QString(3 * 1024 * 1024, QLatin1Char(' ')) << false;
    }
    void whatCountsAsAForecast()
    {
        QFETCH(QString, body);
        QFETCH(bool, usable);
        QCOMPARE(WeatherForecast::usableAnswer(body).has_value(), usable);
    }

    void iconsOfTheAnswer()
    {
        const QJsonObject answer = QJsonDocument::fromJson(R"({"error":false,"data":{"dark_sky":{
            "currently":{"icon":"rain"},
            "hourly":{"5_11":{"icon":"snow"},"12_17":{"icon":5},"18_24":{}}}}})")
                                       .object();
        QCOMPARE(WeatherForecast::currentIcon(answer), QStringLiteral("rain"));
        QCOMPARE(WeatherForecast::bandIcon(answer, "5_11"), QStringLiteral("snow"));
        QCOMPARE(WeatherForecast::bandIcon(answer, "12_17"), QString());
        QCOMPARE(WeatherForecast::bandIcon(answer, "18_24"), QString());
        QCOMPARE(WeatherForecast::bandIcon(answer, "5_11_tomorrow"), QString());
        QCOMPARE(WeatherForecast::currentIcon(QJsonObject()), QString());
    }
};

QTEST_MAIN(TestWeatherRules)
#include "tst_weather_rules.moc"
