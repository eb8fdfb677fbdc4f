// The HTTP layer against a local HTTPS peer: answers, the maintenance and update check with its
// splash exception, downloads, the trust in the configured CA only, and the bounds every request
// keeps (size, deadline, downloads in flight, pictures decoded within the size asked).
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "net/tls/TlsTrust.h"
#include "platform/config/AppConfig.h"
#include "platform/Scenes.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogWatch.h"
#include "ui/ErrorPopUpManager.h"

#include <QImage>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <set>

namespace {

QString answerUrl(int port, int status, const QString &body)
{
    return QStringLiteral("https://127.0.0.1:%1/answer?status=%2&body=%3")
        .arg(port)
        .arg(status)
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(body)));
}

} // namespace

class TestRequestHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir files;
    NodeProcess peer;
    NodeProcess strangerPeer; // a certificate of a CA the app does not trust
    int port = 0;
    int strangerPort = 0;
    std::unique_ptr<TestEngine> t;
    std::unique_ptr<RequestHelper> http;

    // Runs one request operation and waits for its one callback.
    bool call(const std::function<void(RequestHelper::CallBackURL)> &operation, int *calls = nullptr)
    {
        // Shared and captured by value, so a callback that comes after this method gave up still
        // writes to live memory.
        auto done = std::make_shared<std::optional<bool>>();
        auto count = std::make_shared<int>(0);
        operation([done, count](bool isDone) {
            *done = isDone;
            ++*count;
        });
        // Giving up returns false, just as a failed request does, and leaves *calls untouched.
        // Tests that expect a failure therefore also compare the count with 1, which proves that
        // the callback really came.
        if (!pumpUntil(*t, [done] { return done->has_value(); }))
            return false;
        // Pumps on after the first callback so that a wrong second one would be counted.
        pumpFor(*t, 50);
        if (calls)
            *calls = *count;
        return **done;
    }

    QJsonDocument peerAnswer(const char *path)
    {
        return fetchJson(*t,
                         QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path))));
    }
    QJsonArray seenRequests() { return peerAnswer("/requests").array(); }

    // A fresh engine and layer with the given configuration.
    void restartWith(const ServerConfig &servers)
    {
        cleanup();
        TestEngine::Options options;
        options.servers = servers;
        t = std::make_unique<TestEngine>(options);
        http = std::make_unique<RequestHelper>();
    }
    // Small limits, so that the cases run in a few seconds.
    static ServerConfig smallLimits()
    {
        ServerConfig servers;
        TransferLimits &limits = servers.TRANSFER_LIMITS;
        limits.api = {64 * 1024, 2};
        limits.picture = {64 * 1024, 2};
        limits.stallSeconds = 1;
        limits.downloadsInFlight = 2;
        return servers;
    }
    QString peerUrl(const QString &path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path);
    }

private slots:
    void initTestCase()
    {
        QImage(5, 3, QImage::Format_RGB32).save(files.filePath(QStringLiteral("picture.png")));
        QImage wide(3000, 2000, QImage::Format_RGB32);
        wide.fill(Qt::darkCyan);
        wide.save(files.filePath(QStringLiteral("wide.png")));
        // A picture bigger than the small limits' cap.
        QImage noisy(200, 200, QImage::Format_RGB32);
        for (int y = 0; y < noisy.height(); ++y)
            for (int x = 0; x < noisy.width(); ++x)
                noisy.setPixel(x, y, QRandomGenerator::global()->generate());
        noisy.save(files.filePath(QStringLiteral("noisy.png")));
        QVERIFY(QFileInfo(files.filePath(QStringLiteral("noisy.png"))).size() > 64 * 1024);
        QFile notPicture(files.filePath(QStringLiteral("broken.png")));
        QVERIFY(notPicture.open(QIODevice::WriteOnly));
        notPicture.write("not a picture");
        notPicture.close();
        const QString certs = sourceDir() + QStringLiteral("/certs/");
        QVERIFY(peer.start(QStringLiteral("tests/net/http-peer.js"),
                           {QStringLiteral("--cert"), certs + QStringLiteral("server.pem"),
                            QStringLiteral("--key"), certs + QStringLiteral("server.key"),
                            QStringLiteral("--files"), files.path()}));
        port = peer.readyWords().value(0).toInt();

        QVERIFY(makeStrangerCertificate(files.path()));
        const QString cert = files.filePath(QStringLiteral("stranger.pem")),
                      key = files.filePath(QStringLiteral("stranger.key"));
        QVERIFY(strangerPeer.start(QStringLiteral("tests/net/http-peer.js"),
                                   {QStringLiteral("--cert"), cert, QStringLiteral("--key"), key,
                                    QStringLiteral("--files"), files.path()}));
        strangerPort = strangerPeer.readyWords().value(0).toInt();
    }

    void init()
    {
        t = std::make_unique<TestEngine>();
        t->services().popups().start();
        t->services().effects().start();
        t->services().state().start();
        http = std::make_unique<RequestHelper>();
    }
    void cleanup()
    {
        http.reset();
        t.reset();
    }

    void answersSetFlags_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("maintance");
        QTest::addColumn<bool>("update");
        // The body decides here and not the status: a 500 that carries the message still sets the
        // flag.
        QTest::newRow("maintenance with 500") << 500 << R"({"message":"maintenance"})" << true << false;
        QTest::newRow("update") << 200 << R"({"message":"update-version","error":false})" << false << true;
        QTest::newRow("ordinary answer") << 200 << R"({"error":false,"data":{}})" << false << false;
        QTest::newRow("not JSON") << 200 << "<html>oops</html>" << false << false;
        QTest::newRow("empty body") << 200 << "" << false << false;
        // The word is present, but inside an array. Only a message that is itself text may set a
        // flag.
        QTest::newRow("message not text") << 200 << R"({"message":["maintenance"]})" << false << false;
    }
    void answersSetFlags()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(bool, maintance);
        QFETCH(bool, update);
        // The opposite flags first, so clearing shows too.
        AppConfig::setMaintance(!maintance);
        AppConfig::setUpdate(!update);
        int calls = 0;
        // An answer with status 500 still reports true to the callback; false is left for requests
        // that got no usable answer, as in failureKeepsTheLastText.
        QVERIFY(call([&](auto cb) { http->GET_Request(answerUrl(port, status, body), cb); }, &calls));
        QCOMPARE(calls, 1);
        QCOMPARE(http->text, body);
        QCOMPARE(AppConfig::isMaintance(), maintance);
        QCOMPARE(AppConfig::isUpdate(), update);
        QCOMPARE(ErrorPopUpManager::Instance()->maintance()->isActive(), maintance);
        QCOMPARE(ErrorPopUpManager::Instance()->update()->isActive(), update);
    }

    void maintenancePopupOpensOnce()
    {
        QSignalSpy shown(ErrorPopUpManager::Instance()->maintance(), &AnimationController::activeChanged);
        for (int i = 0; i < 2; ++i)
            QVERIFY(call([&](auto cb) {
                http->GET_Request(answerUrl(port, 500, R"({"message":"maintenance"})"), cb);
            }));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(t->engine().scenes().activeSceneName(), QStringLiteral("Title"));
    }

    void splashOnlyRecordsTheFlags_data()
    {
        QTest::addColumn<bool>("recallMe");
        QTest::newRow("splash") << false;
        QTest::newRow("splash with isRecallMe") << true;
    }
    void splashOnlyRecordsTheFlags()
    {
        QFETCH(bool, recallMe);
        QVERIFY(t->engine().scenes().load(QStringLiteral("Splash")));
        DataManager::Instance()->isRecallMe = recallMe;
        QVERIFY(call([&](auto cb) {
            http->GET_Request(answerUrl(port, 200, R"({"message":"update-version"})"), cb);
        }));
        QVERIFY(AppConfig::isUpdate());
        QCOMPARE(ErrorPopUpManager::Instance()->update()->isActive(), recallMe);
    }

    void checkOutsideTheLayerIgnoresTheScene()
    {
        QVERIFY(t->engine().scenes().load(QStringLiteral("Splash")));
        // Called directly, without a request. The Splash exception belongs to the request layer,
        // so here the popup opens although Splash is the active scene.
        AppConfig::CheckMaintanceOrUpdate(QStringLiteral(R"({"message":"maintenance"})"));
        QVERIFY(AppConfig::isMaintance());
        QVERIFY(ErrorPopUpManager::Instance()->maintance()->isActive());
        // An object without a message clears both flags.
        AppConfig::CheckMaintanceOrUpdate(QStringLiteral("{}"));
        QVERIFY(!AppConfig::isMaintance() && !AppConfig::isUpdate());
    }

    void statusRequestSkipsTheCheck()
    {
        const QString body = QStringLiteral(R"({"message":"maintenance"})");
        // The same body that sets the flag and opens the popup through GET_Request is only stored
        // in text here.
        QVERIFY(call([&](auto cb) { http->GET_Request_Status(answerUrl(port, 200, body), cb); }));
        QCOMPARE(http->text, body);
        QVERIFY(!AppConfig::isMaintance());
        QVERIFY(!ErrorPopUpManager::Instance()->maintance()->isActive());
    }

    void firstWakeAsksForTheStatus()
    {
        // The configured API server is not there in tests: the one status request fails once.
        RequestHelper &layer = t->services().requests();
        QSignalSpy answered(&layer, &RequestHelper::statusAnswered);
        layer.start();
        QVERIFY(pumpUntil(
            *t, [&] { return answered.count() > 0; }, 10000));
        pumpFor(*t, 100);
        QCOMPARE(answered.count(), 1);
    }

    void failureKeepsTheLastText_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("nothing listens") << QStringLiteral("https://127.0.0.1:1/answer");
        QTest::newRow("untrusted certificate") << QStringLiteral("https://127.0.0.1:%1/answer?body=x");
    }
    void failureKeepsTheLastText()
    {
        QFETCH(QString, url);
        if (url.contains(QLatin1String("%1")))
            url = url.arg(strangerPort);
        QVERIFY(
            call([&](auto cb) { http->GET_Request(answerUrl(port, 200, QStringLiteral("earlier")), cb); }));
        int calls = 0;
        QVERIFY(!call([&](auto cb) { http->GET_Request(url, cb); }, &calls));
        QCOMPARE(calls, 1);
        QCOMPARE(http->text, QStringLiteral("earlier"));
    }

    void requestsCarryTheirHeadersAndBody()
    {
        const QString url = QStringLiteral("https://127.0.0.1:%1/answer?body=%7B%7D").arg(port);
        QVERIFY(call([&](auto cb) {
            http->POST_Request(url,
                               {{QStringLiteral("b"), QStringLiteral("1 2&x=3")},
                                {QStringLiteral("a"), QStringLiteral("ü")}},
                               cb);
        }));
        QVERIFY(call([&](auto cb) { http->PUT_Request(url, QStringLiteral(R"({"k":"値"})"), cb); }));
        QVERIFY(call([&](auto cb) {
            http->POST_JSON_Request(url,
                                    {{QStringLiteral("x"), QStringLiteral("1")},
                                     {QStringLiteral("affiliate"), QStringLiteral(R"({"id":7})")}},
                                    cb);
        }));
        QVERIFY(call([&](auto cb) {
            http->DELETE_Request(QStringLiteral("https://127.0.0.1:%1/answer?status=500").arg(port), cb);
        }));
        const QJsonArray seen = seenRequests();
        QVERIFY(seen.size() >= 4);
        const auto headers = [](const QJsonValue &request) {
            QStringList ours;
            const QJsonArray raw = request[QLatin1String("headers")].toArray();
            for (int i = 0; i + 1 < raw.size(); i += 2) {
                const QString name = raw[i].toString();
                if (name == QLatin1String("Content-Type") || name == QLatin1String("os") ||
                    name == QLatin1String("Version"))
                    ours << name + QLatin1Char('=') + raw[i + 1].toString();
            }
            return ours;
        };
        const QJsonValue post = seen[seen.size() - 4], put = seen[seen.size() - 3],
                         json = seen[seen.size() - 2], del = seen[seen.size() - 1];
        QCOMPARE(post[QLatin1String("method")].toString(), QStringLiteral("POST"));
        QCOMPARE(headers(post), (QStringList{QStringLiteral("Content-Type=application/x-www-form-urlencoded"),
                                             QStringLiteral("os=0"), QStringLiteral("Version=1.0.0")}));
        QCOMPARE(post[QLatin1String("body")].toString(), QStringLiteral("b=1%202%26x%3D3&a=%C3%BC"));
        QCOMPARE(put[QLatin1String("method")].toString(), QStringLiteral("PUT"));
        QCOMPARE(headers(put), (QStringList{QStringLiteral("Content-Type=application/json"),
                                            QStringLiteral("os=0"), QStringLiteral("Version=1.0.0")}));
        QCOMPARE(put[QLatin1String("body")].toString(), QStringLiteral(R"({"k":"値"})"));
        QCOMPARE(headers(json).first(), QStringLiteral("Content-Type=application/json; charset=utf-8"));
        QCOMPARE(json[QLatin1String("body")].toString(), QStringLiteral(R"({"id":7})"));
        QCOMPARE(del[QLatin1String("method")].toString(), QStringLiteral("DELETE"));
    }

    void downloads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ok");
        QTest::newRow("picture") << "picture.png" << true;
        QTest::newRow("missing") << "missing.png" << false;
        QTest::newRow("not a picture") << "broken.png" << false;
    }
    void downloads()
    {
        QFETCH(QString, file);
        QFETCH(bool, ok);
        const QString url = QStringLiteral("https://127.0.0.1:%1/files/%2").arg(port).arg(file);
        http->text = QStringLiteral("before");
        std::optional<bool> spriteDone, bothDone, textureDone;
        Sprite sprite, secondSprite;
        QImage texture, onlyTexture;
        http->CallRequestDownloadImage(url, [&](bool isDone, const Sprite &s) {
            spriteDone = isDone;
            sprite = s;
        });
        QCOMPARE(http->text, QString());
        http->CallRequestDownloadImageTextureSprite(url,
                                                    [&](bool isDone, const QImage &tex, const Sprite &s) {
                                                        bothDone = isDone;
                                                        texture = tex;
                                                        secondSprite = s;
                                                    });
        http->CallRequestDownloadImageTexture(url, [&](bool isDone, const QImage &tex) {
            textureDone = isDone;
            onlyTexture = tex;
        });
        QVERIFY(pumpUntil(*t, [&] { return spriteDone && bothDone && textureDone; }));
        QCOMPARE(*spriteDone, ok);
        QCOMPARE(*bothDone, ok);
        QCOMPARE(*textureDone, ok);
        QCOMPARE(sprite.image.isNull(), !ok);
        QCOMPARE(texture.isNull(), !ok);
        QCOMPARE(onlyTexture.isNull(), !ok);
        if (ok) {
            QCOMPARE(sprite.rect, QRectF(0, 0, 5, 3));
            QCOMPARE(sprite.pivot, QPointF(0, 0));
            QCOMPARE(secondSprite.rect, QRectF(0, 0, 5, 3));
            QCOMPARE(texture.size(), QSize(5, 3));
        }
    }

    void downloadFromAnUntrustedServerFails()
    {
        std::optional<bool> done;
        http->CallRequestDownloadImage(
            QStringLiteral("https://127.0.0.1:%1/files/picture.png").arg(strangerPort),
            [&](bool isDone, const Sprite &s) { done = isDone && !s.image.isNull(); });
        QVERIFY(pumpUntil(*t, [&] { return done.has_value(); }));
        QVERIFY(!*done);
    }

    // The configuration file sets the limits; a value that is not a sound number keeps its default.
    void limitsComeFromTheConfiguration_data()
    {
        QTest::addColumn<QByteArray>("limits");
        QTest::addColumn<qint64>("apiBytes");
        QTest::addColumn<double>("apiSeconds");
        QTest::addColumn<int>("inFlight");
        const TransferLimits sound;
        QTest::newRow("set") << QByteArray(
                                    R"({"API_BYTES": 1000, "API_SECONDS": 2.5, "DOWNLOADS_IN_FLIGHT": 3})")
                             << qint64(1000) << 2.5 << 3;
        QTest::newRow("left out") << QByteArray("{}") << sound.api.maxBytes << sound.api.deadlineSeconds
                                  << sound.downloadsInFlight;
        QTest::newRow("not numbers")
            << QByteArray(R"({"API_BYTES": "1000", "API_SECONDS": null, "DOWNLOADS_IN_FLIGHT": true})")
            << sound.api.maxBytes << sound.api.deadlineSeconds << sound.downloadsInFlight;
        QTest::newRow("zero and below")
            << QByteArray(R"({"API_BYTES": 0, "API_SECONDS": -1, "DOWNLOADS_IN_FLIGHT": -4})")
            << sound.api.maxBytes << sound.api.deadlineSeconds << sound.downloadsInFlight;
        QTest::newRow("fractions that would become 0")
            << QByteArray(R"({"API_BYTES": 0.5, "API_SECONDS": 0.0001, "DOWNLOADS_IN_FLIGHT": 0.9})")
            << sound.api.maxBytes << sound.api.deadlineSeconds << sound.downloadsInFlight;
        QTest::newRow("absurd")
            << QByteArray(R"({"API_BYTES": 1e300, "API_SECONDS": 1e12, "DOWNLOADS_IN_FLIGHT": 100000})")
            << sound.api.maxBytes << sound.api.deadlineSeconds << sound.downloadsInFlight;
        QTest::newRow("not an object") << QByteArray("[1]") << sound.api.maxBytes << sound.api.deadlineSeconds
                                       << sound.downloadsInFlight;
    }
    void limitsComeFromTheConfiguration()
    {
        QFETCH(QByteArray, limits);
        QFETCH(qint64, apiBytes);
        QFETCH(double, apiSeconds);
        QFETCH(int, inFlight);
        QTemporaryDir own;
        QFile file(own.filePath(QStringLiteral("config.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"DOMAIN": "127.0.0.1:1", "TRANSFER_LIMITS": )" + limits + "}");
        file.close();
        ServerConfig servers;
        QVERIFY(servers.load(file.fileName()));
        QCOMPARE(servers.TRANSFER_LIMITS.api.maxBytes, apiBytes);
        QCOMPARE(servers.TRANSFER_LIMITS.api.deadlineSeconds, apiSeconds);
        QCOMPARE(servers.TRANSFER_LIMITS.downloadsInFlight, inFlight);
    }

    // The CA file is read once per run: requests made after it went still trust it.
    void caIsReadOncePerRun()
    {
        QTemporaryDir own;
        const QString ca = own.filePath(QStringLiteral("ca.pem"));
        QVERIFY(QFile::copy(sourceDir() + QStringLiteral("/certs/ca.pem"), ca));
        ServerConfig servers;
        servers.CA_FILE = ca;
        restartWith(servers);
        QVERIFY(call([&](auto cb) { http->GET_Request(answerUrl(port, 200, QStringLiteral("{}")), cb); }));
        QVERIFY(QFile::remove(ca));
        QVERIFY(call([&](auto cb) { http->GET_Request(answerUrl(port, 200, QStringLiteral("{}")), cb); }));
        bool downloaded = false;
        http->CallRequestDownloadImage(peerUrl(QStringLiteral("/files/picture.png")),
                                       [&](bool isDone, const Sprite &) { downloaded = isDone; });
        QVERIFY(pumpUntil(*t, [&] { return downloaded; }));
    }

    // Past its size cap or its deadline an answer takes the failure path, once, and leaves text.
    void boundedAnswers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("ok");
        QTest::newRow("answer under the cap") << "/big?bytes=60000" << false << true;
        QTest::newRow("answer over the cap") << "/big?bytes=70000" << false << false;
        QTest::newRow("endless answer") << "/big?bytes=100000000&chunked=1" << false << false;
        QTest::newRow("trickling answer") << "/trickle?everyMs=200" << false << false;
        QTest::newRow("stalled answer") << "/trickle?everyMs=60000" << false << false;
        QTest::newRow("download under the cap") << "/files/picture.png" << true << true;
        QTest::newRow("download over the cap") << "/files/noisy.png" << true << false;
        QTest::newRow("endless download") << "/big?bytes=100000000&chunked=1" << true << false;
        QTest::newRow("trickling download") << "/trickle?everyMs=200" << true << false;
    }
    void boundedAnswers()
    {
        QFETCH(QString, path);
        QFETCH(bool, download);
        QFETCH(bool, ok);
        restartWith(smallLimits());
        http->text = QStringLiteral("earlier");
        std::optional<bool> done;
        int calls = 0;
        QElapsedTimer took;
        took.start();
        if (download) {
            http->CallRequestDownloadImageTexture(peerUrl(path), [&](bool isDone, const QImage &) {
                done = isDone;
                ++calls;
            });
        } else {
            http->GET_Request(peerUrl(path), [&](bool isDone) {
                done = isDone;
                ++calls;
            });
        }
        // The deadline is the app's clock against the peer's real pace.
        QVERIFY(pumpInRealTimeUntil(
            *t, [&] { return done.has_value(); }, 8000));
        QCOMPARE(*done, ok);
        QVERIFY2(took.elapsed() < 4000, qPrintable(QString::number(took.elapsed())));
        pumpFor(*t, 100);
        QCOMPARE(calls, 1);
        if (!download && !ok)
            QCOMPARE(http->text, QStringLiteral("earlier"));
    }

    // Downloads wait in a queue: never more than the limit in flight, each called back once.
    void downloadsWaitInAQueue()
    {
        restartWith(smallLimits());
        peerAnswer("/peak");
        std::multiset<int> called;
        for (int i = 0; i < 7; ++i) {
            http->CallRequestDownloadImage(peerUrl(QStringLiteral("/slow/picture.png?ms=150&n=%1").arg(i)),
                                           [&called, i](bool isDone, const Sprite &) {
                                               if (isDone)
                                                   called.insert(i);
                                           });
        }
        QVERIFY(pumpUntil(
            *t, [&] { return called.size() == 7; }, 10000));
        pumpFor(*t, 100);
        QCOMPARE(called.size(), size_t(7));
        QCOMPARE(std::set<int>(called.begin(), called.end()).size(), size_t(7));
        QCOMPARE(peerAnswer("/peak").object().value(QLatin1String("peak")).toInt(), 2);
    }

    // A redirect is followed while it stays on the host asked or goes to a configured server;
    // one that leaves them is refused, logged, and its target never asked.
    void redirectsStayWithTheAppsServers_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("configured"); // the peer on 127.0.0.1 is the app's server
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to"); // "{home}" and "{away}" are the peer on 127.0.0.1 and localhost
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("followed");
        QTest::newRow("same host, relative") << false << false << "127.0.0.1"
                                             << "/answer" << 302 << true;
        QTest::newRow("same host, absolute") << false << false << "127.0.0.1"
                                             << "{home}/answer" << 307 << true;
        QTest::newRow("same host, picture") << true << false << "127.0.0.1"
                                            << "/files/picture.png" << 301 << true;
        QTest::newRow("to a configured server") << false << true << "localhost"
                                                << "{home}/answer" << 302 << true;
        QTest::newRow("other host") << false << false << "127.0.0.1"
                                    << "{away}/answer" << 302 << false;
        QTest::newRow("other host from the configured server") << false << true << "127.0.0.1"
                                                               << "{away}/answer" << 307 << false;
        QTest::newRow("other host, picture") << true << true << "127.0.0.1"
                                             << "{away}/files/picture.png" << 302 << false;
        QTest::newRow("other host at the second hop") << false << true << "127.0.0.1"
                                                      << "/redirect?to={away}/answer" << 302 << false;
        QTest::newRow("same host with a password")
            << false << false << "127.0.0.1"
            << "https://user:pass@127.0.0.1:{port}/answer" << 302 << false;
        QTest::newRow("same host in clear text") << false << false << "127.0.0.1"
                                                 << "http://127.0.0.1:{port}/answer" << 302 << false;
    }
    void redirectsStayWithTheAppsServers()
    {
        QFETCH(bool, picture);
        QFETCH(bool, configured);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, status);
        QFETCH(bool, followed);
        ServerConfig servers;
        if (configured)
            servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(port);
        restartWith(servers);
        const QString marker = QStringLiteral("arrived-%1").arg(QRandomGenerator::global()->generate());
        auto expand = [&](QString address) {
            address.replace(QLatin1String("{home}"), QStringLiteral("https://127.0.0.1:{port}"))
                .replace(QLatin1String("{away}"), QStringLiteral("https://localhost:{port}"))
                .replace(QLatin1String("{port}"), QString::number(port));
            if (address.startsWith(QLatin1String("/redirect?to="))) {
                const QString inner = address.mid(13);
                address =
                    QStringLiteral("/redirect?to=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(inner + QStringLiteral("?body=") + marker));
            } else if (!picture) {
                address += QStringLiteral("?status=200&body=") + marker;
            } else {
                address += QStringLiteral("?m=") + marker;
            }
            return address;
        };
        const QString start = QStringLiteral("https://%1:%2/redirect?status=%3&to=%4")
                                  .arg(from)
                                  .arg(port)
                                  .arg(status)
                                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(expand(to))));
        const LogWatch refused(QStringLiteral("refused: not the app's servers over https"));
        std::optional<bool> done;
        if (picture) {
            http->CallRequestDownloadPicture(start, QSize(100, 100),
                                             [&](bool isDone, const DownloadedPicture &p) {
                                                 done = isDone && p.image.size() == QSize(5, 3);
                                             });
        } else {
            http->text = QStringLiteral("earlier");
            http->GET_Request(start, [&](bool isDone) { done = isDone && http->text == marker; });
        }
        QVERIFY(pumpUntil(*t, [&] { return done.has_value(); }));
        QCOMPARE(*done, followed);
        QCOMPARE(refused.seen(), followed ? 0 : 1);
        int asked = 0;
        for (const QJsonValue &request : seenRequests()) {
            const QString url = request[QLatin1String("url")].toString();
            asked += !url.startsWith(QLatin1String("/redirect")) && url.contains(marker);
        }
        QCOMPARE(asked, followed ? 1 : 0);
        if (!picture && !followed)
            QCOMPARE(http->text, QStringLiteral("earlier"));
    }

    // A picture comes decoded within the size asked, its file kept for decoding it again.
    void picturesDecodeWithinTheSizeAsked()
    {
        std::optional<DownloadedPicture> picture;
        http->CallRequestDownloadPicture(peerUrl(QStringLiteral("/files/wide.png")), QSize(300, 300),
                                         [&](bool isDone, const DownloadedPicture &p) {
                                             QVERIFY(isDone);
                                             picture = p;
                                         });
        QImage screen;
        http->CallRequestDownloadImageTexture(peerUrl(QStringLiteral("/files/wide.png")),
                                              [&](bool, const QImage &texture) { screen = texture; });
        QVERIFY(pumpUntil(*t, [&] { return picture && !screen.isNull(); }));
        QCOMPARE(picture->image.size(), QSize(300, 200));
        QCOMPARE(picture->fullSize, QSize(3000, 2000));
        QCOMPARE(PictureDecoder::decode(picture->file, QSize(90, 0), QSize(300, 300)).size(), QSize(90, 60));
        QCOMPARE(screen.size(), QSize(2048, 1365));
    }
};

QTEST_MAIN(TestRequestHelper)
#include "tst_request_helper.moc"
