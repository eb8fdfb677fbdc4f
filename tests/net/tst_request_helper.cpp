// The HTTP layer against a local HTTPS peer: answers, the maintenance and update check with its
// splash exception, downloads, and the trust in the configured CA only.
#include "AppConfig.h"
#include "DataManager.h"
#include "ErrorPopUpManager.h"
#include "LocalServer.h"
#include "NetTestSupport.h"
#include "RequestHelper.h"
#include "Scenes.h"
#include "TlsTrust.h"

#include <QImage>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

QString answerUrl(int port, int status, const QString &body)
{
    return QStringLiteral("https://127.0.0.1:%1/answer?status=%2&body=%3")
        .arg(port).arg(status).arg(QString::fromLatin1(QUrl::toPercentEncoding(body)));
}

} // namespace

class TestRequestHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir files;
    NodeProcess peer;
    NodeProcess strangerPeer;   // a certificate of a CA the app does not trust
    int port = 0;
    int strangerPort = 0;
    std::unique_ptr<TestEngine> t;
    std::unique_ptr<QObject> longLived;
    std::unique_ptr<RequestHelper> http;

    // Runs one request operation and waits for its one callback.
    bool call(const std::function<void(RequestHelper::CallBackURL)> &operation, int *calls = nullptr)
    {
        auto done = std::make_shared<std::optional<bool>>();
        auto count = std::make_shared<int>(0);
        operation([done, count](bool isDone) {
            *done = isDone;
            ++*count;
        });
        if (!pumpUntil(*t, [done] { return done->has_value(); }))
            return false;
        pumpFor(*t, 50);
        if (calls)
            *calls = *count;
        return **done;
    }

    QJsonArray seenRequests()
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/requests").arg(port)));
        request.setSslConfiguration(TlsTrust::configuration());
        QNetworkReply *reply = network.get(request);
        pumpUntil(*t, [reply] { return reply->isFinished(); });
        reply->deleteLater();
        return QJsonDocument::fromJson(reply->readAll()).array();
    }

private slots:
    void initTestCase()
    {
        QImage(5, 3, QImage::Format_RGB32).save(files.filePath(QStringLiteral("picture.png")));
        QFile notPicture(files.filePath(QStringLiteral("broken.png")));
        QVERIFY(notPicture.open(QIODevice::WriteOnly));
        notPicture.write("not a picture");
        notPicture.close();
        const QString certs = sourceDir() + QStringLiteral("/certs/");
        QVERIFY(peer.start(QStringLiteral("tests/net/http-peer.js"),
                           {QStringLiteral("--cert"), certs + QStringLiteral("server.pem"), QStringLiteral("--key"), certs + QStringLiteral("server.key"),
                            QStringLiteral("--files"), files.path()}));
        port = peer.readyWords().value(0).toInt();

        QVERIFY(makeStrangerCertificate(files.path()));
        const QString cert = files.filePath(QStringLiteral("stranger.pem")), key = files.filePath(QStringLiteral("stranger.key"));
        QVERIFY(strangerPeer.start(QStringLiteral("tests/net/http-peer.js"),
                                   {QStringLiteral("--cert"), cert, QStringLiteral("--key"), key, QStringLiteral("--files"), files.path()}));
        strangerPort = strangerPeer.readyWords().value(0).toInt();
    }

    void init()
    {
        t = std::make_unique<TestEngine>();
        QQmlComponent component(&t->qml());
        component.setData("import Lumora\nimport QtQuick\nItem { ErrorPopUpManager {} CorvelSoundEffectPlayer {} DataManager {} }", QUrl());
        longLived.reset(component.create());
        QVERIFY2(longLived, qPrintable(component.errorString()));
        QVERIFY(ErrorPopUpManager::Instance() && DataManager::Instance());
        http = std::make_unique<RequestHelper>();
    }
    void cleanup()
    {
        http.reset();
        longLived.reset();
        t.reset();
    }

    void answersSetFlags_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("maintance");
        QTest::addColumn<bool>("update");
        QTest::newRow("maintenance with 500") << 500 << R"({"message":"maintenance"})" << true << false;
        QTest::newRow("update") << 200 << R"({"message":"update-version","error":false})" << false << true;
        QTest::newRow("ordinary answer") << 200 << R"({"error":false,"data":{}})" << false << false;
        QTest::newRow("not JSON") << 200 << "<html>oops</html>" << false << false;
        QTest::newRow("empty body") << 200 << "" << false << false;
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
            QVERIFY(call([&](auto cb) { http->GET_Request(answerUrl(port, 500, R"({"message":"maintenance"})"), cb); }));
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
        QVERIFY(call([&](auto cb) { http->GET_Request(answerUrl(port, 200, R"({"message":"update-version"})"), cb); }));
        QVERIFY(AppConfig::isUpdate());
        QCOMPARE(ErrorPopUpManager::Instance()->update()->isActive(), recallMe);
    }

    void checkOutsideTheLayerIgnoresTheScene()
    {
        QVERIFY(t->engine().scenes().load(QStringLiteral("Splash")));
        AppConfig::CheckMaintanceOrUpdate(QStringLiteral(R"({"message":"maintenance"})"));
        QVERIFY(AppConfig::isMaintance());
        QVERIFY(ErrorPopUpManager::Instance()->maintance()->isActive());
        AppConfig::CheckMaintanceOrUpdate(QStringLiteral("{}"));
        QVERIFY(!AppConfig::isMaintance() && !AppConfig::isUpdate());
    }

    void statusRequestSkipsTheCheck()
    {
        const QString body = QStringLiteral(R"({"message":"maintenance"})");
        QVERIFY(call([&](auto cb) { http->GET_Request_Status(answerUrl(port, 200, body), cb); }));
        QCOMPARE(http->text, body);
        QVERIFY(!AppConfig::isMaintance());
        QVERIFY(!ErrorPopUpManager::Instance()->maintance()->isActive());
    }

    void firstWakeAsksForTheStatus()
    {
        // The configured API server is not there in tests: the one status request fails once.
        QQmlComponent component(&t->qml());
        component.setData("import Lumora\nimport QtQuick\nItem { RequestHelper {} }", QUrl());
        std::unique_ptr<QObject> scene(component.create());
        QPointer<RequestHelper> layer = RequestHelper::Instance();
        QVERIFY(layer);
        QSignalSpy answered(layer.data(), &RequestHelper::statusAnswered);
        QVERIFY(pumpUntil(*t, [&] { return answered.count() > 0; }, 10000));
        pumpFor(*t, 100);
        QCOMPARE(answered.count(), 1);
        delete layer.data();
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
        QVERIFY(call([&](auto cb) { http->GET_Request(answerUrl(port, 200, QStringLiteral("earlier")), cb); }));
        int calls = 0;
        QVERIFY(!call([&](auto cb) { http->GET_Request(url, cb); }, &calls));
        QCOMPARE(calls, 1);
        QCOMPARE(http->text, QStringLiteral("earlier"));
    }

    void requestsCarryTheirHeadersAndBody()
    {
        const QString url = QStringLiteral("https://127.0.0.1:%1/answer?body=%7B%7D").arg(port);
        QVERIFY(call([&](auto cb) { http->POST_Request(url, {{QStringLiteral("b"), QStringLiteral("1 2&x=3")}, {QStringLiteral("a"), QStringLiteral("ü")}}, cb); }));
        QVERIFY(call([&](auto cb) { http->PUT_Request(url, QStringLiteral(R"({"k":"値"})"), cb); }));
        QVERIFY(call([&](auto cb) { http->POST_JSON_Request(url, {{QStringLiteral("x"), QStringLiteral("1")}, {QStringLiteral("affiliate"), QStringLiteral(R"({"id":7})")}}, cb); }));
        QVERIFY(call([&](auto cb) { http->DELETE_Request(QStringLiteral("https://127.0.0.1:%1/answer?status=500").arg(port), cb); }));
        const QJsonArray seen = seenRequests();
        QVERIFY(seen.size() >= 4);
        const auto headers = [](const QJsonValue &request) {
            QStringList ours;
            const QJsonArray raw = request[QLatin1String("headers")].toArray();
            for (int i = 0; i + 1 < raw.size(); i += 2) {
                const QString name = raw[i].toString();
                if (name == QLatin1String("Content-Type") || name == QLatin1String("os") || name == QLatin1String("Version"))
                    ours << name + QLatin1Char('=') + raw[i + 1].toString();
            }
            return ours;
        };
        const QJsonValue post = seen[seen.size() - 4], put = seen[seen.size() - 3], json = seen[seen.size() - 2], del = seen[seen.size() - 1];
        QCOMPARE(post[QLatin1String("method")].toString(), QStringLiteral("POST"));
        QCOMPARE(headers(post), (QStringList{QStringLiteral("Content-Type=application/x-www-form-urlencoded"), QStringLiteral("os=0"), QStringLiteral("Version=1.0.0")}));
        QCOMPARE(post[QLatin1String("body")].toString(), QStringLiteral("b=1%202%26x%3D3&a=%C3%BC"));
        QCOMPARE(put[QLatin1String("method")].toString(), QStringLiteral("PUT"));
        QCOMPARE(headers(put), (QStringList{QStringLiteral("Content-Type=application/json"), QStringLiteral("os=0"), QStringLiteral("Version=1.0.0")}));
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
        http->CallRequestDownloadImage(url, [&](bool isDone, const Sprite &s) { spriteDone = isDone; sprite = s; });
        QCOMPARE(http->text, QString());
        http->CallRequestDownloadImageTextureSprite(url, [&](bool isDone, const QImage &tex, const Sprite &s) {
            bothDone = isDone;
            texture = tex;
            secondSprite = s;
        });
        http->CallRequestDownloadImageTexture(url, [&](bool isDone, const QImage &tex) { textureDone = isDone; onlyTexture = tex; });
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
        http->CallRequestDownloadImage(QStringLiteral("https://127.0.0.1:%1/files/picture.png").arg(strangerPort),
                                       [&](bool isDone, const Sprite &s) { done = isDone && !s.image.isNull(); });
        QVERIFY(pumpUntil(*t, [&] { return done.has_value(); }));
        QVERIFY(!*done);
    }
};

QTEST_MAIN(TestRequestHelper)
#include "tst_request_helper.moc"
