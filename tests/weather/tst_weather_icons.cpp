// The weather icons against the local server: kept in the data folder under safe names, taken
// from there when they are pictures, fetched again when missing or broken, and handed to the
// weather cards on screen once the set is complete.
#include "assets/weather/WeatherIconCache.h"
#include "assets/weather/WeatherIconSet.h"
#include "tests/support/LogWatch.h"
#include "tests/weather/WeatherFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>

class TestWeatherIcons : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    QString cacheFolder(WeatherFixture &f) const { return QDir(f.t.dataFolder()).filePath("data"); }
    QJsonObject icon(const QString &key, const QString &fileName, const QString &link) const
    {
        return QJsonObject{{"weather_icon_id", "1"}, {"data", key},           {"japanese", key},
                           {"status", "1"},          {"file_name", fileName}, {"link_file", link}};
    }
    QString contentLink(const QString &key) const
    {
        return server.serverRoot() + QStringLiteral("content/weather/") + key + QStringLiteral(".png");
    }
    void answerIcons(const QJsonArray &icons)
    {
        const QJsonObject json{{"error", false}, {"message", ""}, {"data", QJsonObject{{"icon", icons}}}};
        QVERIFY(!server.admin("POST", "/weather/answer", {{"endpoint", "icon"}, {"json", json}})
                     .object()
                     .value("error")
                     .toBool(true));
    }
    // Every file under the folder, by path relative to it.
    static QStringList filesUnder(const QString &folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(folder).relativeFilePath(it.next()));
        files.sort();
        return files;
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init() { server.admin("DELETE", "/weather/answer"); }

    void iconsAreKeptInTheDataFolder()
    {
        WeatherFixture f(server);
        QVERIFY(f.open());
        const QList<TWeatherIcon> icons = f.pool->WeatherIcons.icons();
        QVERIFY(icons.size() >= 8);
        for (const TWeatherIcon &i : icons) {
            const QString path = QDir(cacheFolder(f)).filePath(i.data);
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            QCOMPARE(QImageReader(path).format(), QByteArray("png"));
        }
        QCOMPARE(f.pool->WeatherSpriteSearch("rain"),
                 QUrl::fromLocalFile(QDir(cacheFolder(f)).filePath("rain")));
        QCOMPARE(f.pool->WeatherSpriteSearch("\"rain\""), f.pool->WeatherSpriteSearch("rain"));
    }

    void aMissingOrBrokenIconIsFetchedAgain()
    {
        WeatherFixture f(server);
        QVERIFY(f.open());
        const QDir cache(cacheFolder(f));
        QVERIFY(QFile::remove(cache.filePath("rain")));
        {
            QFile broken(cache.filePath("snow"));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not a picture");
        }
        const QDateTime cloudyWritten = QFileInfo(cache.filePath("cloudy")).lastModified();
        QTest::qWait(20);
        f.weatherTalk->GetAllWeatherIcon();
        QVERIFY(f.pumpUntil([&] {
            return f.pool->WeatherIcons.isComplete() &&
                   QImageReader(cache.filePath("rain")).format() == "png" &&
                   QImageReader(cache.filePath("snow")).format() == "png";
        }));
        // The others were taken from the folder as they were.
        QCOMPARE(QFileInfo(cache.filePath("cloudy")).lastModified(), cloudyWritten);
    }

    void hostileFileNamesStayInTheCacheFolder_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("kept");
        QTest::newRow("parent folders") << "../../../lumora-escape.png"
                                        << "lumora-escape";
        QTest::newRow("parents after the prefix") << "weather/../../lumora-escape.png"
                                                  << "lumora-escape";
        QTest::newRow("absolute") << "/tmp/lumora-escape"
                                  << "lumora-escape";
        QTest::newRow("backslashes") << "weather\\..\\..\\lumora-escape.png"
                                     << "lumora-escape";
        QTest::newRow("preferences file") << "../prefs.json"
                                          << "prefs.json";
    }
    void hostileFileNamesStayInTheCacheFolder()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, kept);
        answerIcons({icon("rain", fileName, contentLink("rain")),
                     icon("cloudy", "weather/cloudy.png", contentLink("cloudy"))});
        WeatherFixture f(server);
        QVERIFY(f.open());
        QCOMPARE(filesUnder(cacheFolder(f)), (QStringList{"cloudy", kept}));
        QVERIFY(!QFileInfo::exists("/tmp/lumora-escape"));
        QVERIFY(!QFileInfo::exists(QDir(f.t.dataFolder()).filePath("../lumora-escape")));
        // The preferences were not written over by a picture.
        QVERIFY(QImageReader(QDir(f.t.dataFolder()).filePath("prefs.json")).format().isEmpty());
        QCOMPARE(f.pool->WeatherSpriteSearch("rain"),
                 QUrl::fromLocalFile(QDir(cacheFolder(f)).filePath(kept)));
    }

    void unusableIconsAreLeftOut()
    {
        QJsonObject noKey = icon("x", "weather/x.png", contentLink("rain"));
        noKey.insert("data", 5);
        answerIcons({noKey, icon("", "weather/empty.png", contentLink("rain")),
                     icon("fog", "weather/fog.png", "file:///etc/passwd"),
                     icon("..", "..", contentLink("rain")),
                     icon("rain", "weather/rain.png", contentLink("rain"))});
        WeatherFixture f(server);
        QVERIFY(f.open());
        QCOMPARE(f.pool->WeatherIcons.icons().size(), 1);
        QCOMPARE(filesUnder(cacheFolder(f)), QStringList{"rain"});
        // An empty key would have matched every weather.
        QVERIFY(f.pool->WeatherSpriteSearch("clear-day").isEmpty());
    }

    // An icon comes over TLS from an address without a name or password, or not at all.
    void onlyPlainHttpsAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("link"); // "{root}" is the server's https root
        QTest::addColumn<bool>("kept");
        QTest::newRow("https") << "{root}content/weather/rain.png" << true;
        QTest::newRow("clear text") << "http://127.0.0.1:{port}/content/weather/rain.png" << false;
        QTest::newRow("user and password")
            << "https://user:pass@127.0.0.1:{port}/content/weather/rain.png" << false;
        QTest::newRow("user only") << "https://user@127.0.0.1:{port}/content/weather/rain.png" << false;
        QTest::newRow("no host") << "https:///content/weather/rain.png" << false;
    }
    void onlyPlainHttpsAddressesAreFetched()
    {
        QFETCH(QString, link);
        QFETCH(bool, kept);
        link.replace("{root}", server.serverRoot()).replace("{port}", QString::number(server.apiPort()));
        answerIcons({icon("rain", "weather/rain.png", link),
                     icon("cloudy", "weather/cloudy.png", contentLink("cloudy"))});
        WeatherFixture f(server);
        const LogWatch leftOut(QStringLiteral("1 icons without a key, file name or https address"));
        QVERIFY(f.open());
        QCOMPARE(f.pool->WeatherIcons.icons().size(), kept ? 2 : 1);
        QCOMPARE(filesUnder(cacheFolder(f)), kept ? QStringList({"cloudy", "rain"}) : QStringList{"cloudy"});
        QCOMPARE(leftOut.seen(), kept ? 0 : 1);
    }

    // However many icons an answer lists, a few dozen are fetched and kept, with one log line.
    // The server's admin takes bodies up to 256 KB, so it serves 1,000; the 5,000 go in directly.
    void anAnswerOfThousandsOfIconsIsCut()
    {
        auto manyIcons = [this](int count) {
            QJsonArray many;
            for (int i = 0; i < count; ++i)
                many.append(icon(QStringLiteral("k%1").arg(i), QStringLiteral("weather/i%1.png").arg(i),
                                 contentLink("rain")));
            return many;
        };
        {
            const LogWatch cut(QStringLiteral("has 5000 icons; only the first 64 are taken"));
            const QList<TWeatherIcon> taken = WeatherIconSet::usableIcons(manyIcons(5000));
            QCOMPARE(taken.size(), WeatherIconSet::kMaxIcons);
            QCOMPARE(taken.last().data, QStringLiteral("k63"));
            QCOMPARE(cut.seen(), 1);
        }
        answerIcons(manyIcons(1000));
        WeatherFixture f(server);
        const LogWatch cut(QStringLiteral("has 1000 icons; only the first 64 are taken"));
        QElapsedTimer took;
        took.start();
        QVERIFY(f.open());
        qInfo("1000 icons answered: %lld taken, %lld kept in %lld ms",
              qlonglong(f.pool->WeatherIcons.icons().size()), qlonglong(filesUnder(cacheFolder(f)).size()),
              qlonglong(took.elapsed()));
        QCOMPARE(f.pool->WeatherIcons.icons().size(), WeatherIconSet::kMaxIcons);
        QCOMPARE(filesUnder(cacheFolder(f)).size(), WeatherIconSet::kMaxIcons);
        QCOMPARE(f.pool->WeatherIcons.icons().first().data, QStringLiteral("k0"));
        QCOMPARE(cut.seen(), 1);
    }

    void aFailedDownloadLeavesTheSetIncomplete()
    {
        answerIcons({icon("rain", "weather/rain.png", contentLink("rain")),
                     icon("cloudy", "weather/cloudy.png", server.serverRoot() + "content/weather/none.png")});
        WeatherFixture f(server);
        const LogWatch failed(QStringLiteral("did not arrive"));
        QVERIFY(f.open(false));
        // Both downloads are over once the one icon has come and the other has failed.
        const QString rain =
            WeatherIconCache::cachePath(f.t.dataFolder(), QStringLiteral("weather/rain.png"));
        QVERIFY(f.pumpUntil([&] { return failed.seen() > 0 && QImageReader(rain).format() == "png"; }));
        QCOMPARE(f.pool->WeatherIcons.icons().size(), 2);
        QVERIFY(!f.pool->WeatherIcons.isComplete());
        QVERIFY(f.pool->WeatherSpriteSearch("rain").isEmpty());
    }

    void cardsOnScreenTakeTheirIconWhenTheSetCompletes()
    {
        WeatherFixture f(server);
        QVERIFY(f.open(false));
        f.talk->PostLumoraLine(QStringLiteral("[weather_now:rain,雨だね]"));
        QVERIFY(f.pool->WeatherIcons.icons().isEmpty());
        QVERIFY(f.talk->bubbles()->at(0).InputSprite.isEmpty());
        QVERIFY(f.pumpUntil(
            [&] { return f.pool->WeatherIcons.isComplete() && !f.pool->WeatherIcons.icons().isEmpty(); }));
        QCOMPARE(f.talk->bubbles()->at(0).InputSprite,
                 QUrl::fromLocalFile(QDir(cacheFolder(f)).filePath("rain")));
        QCOMPARE(f.talk->bubbles()->at(0).MessageText, QStringLiteral("雨だね"));
    }
};

QTEST_MAIN(TestWeatherIcons)
#include "tst_weather_icons.moc"
