// The catalogue fetch and the picture pool against the local operator server, and against a
// small peer of the test's own for catalogues the operator does not have: big pictures, too many
// records, a server that comes back.
#include "assets/AssetsPool.h"
#include "assets/catalogue/Chara.h"
#include "assets/StampPool.h"
#include "net/chat/SocketIOManager.h"
#include "net/http/RequestHelper.h"
#include "net/socketio/SocketIOClient.h"
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "talk/StampFrameController.h"
#include "talk/TalkBubbleModel.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/LocalServer.h"
#include "ui/ErrorPopUpManager.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <set>

namespace {

// A catalogue answer of `stamps` stamps whose pictures are the peer's file `picture`.
QString catalogue(int stamps, const char *picture)
{
    QJsonArray records;
    for (int i = 1; i <= stamps; ++i) {
        records.append(
            QJsonObject{{QStringLiteral("item_id"), QString::number(i)},
                        {QStringLiteral("file_name"),
                         QStringLiteral("{root}files/%1?n=%2").arg(QLatin1String(picture)).arg(i)}});
    }
    const QJsonObject master{{QStringLiteral("stamp"), records}, {QStringLiteral("image"), QJsonArray{}}};
    const QJsonObject answer{{QStringLiteral("error"), false},
                             {QStringLiteral("data"), QJsonObject{{QStringLiteral("master_data"), master}}}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

} // namespace

class AssetsPoolTest : public QObject
{
    Q_OBJECT

private:
    LocalServer server;
    QTemporaryDir files;
    NodeProcess peer;
    int peerPort = 0;
    std::unique_ptr<TestEngine> t;
    std::unique_ptr<QObject> talk;

    // A talk scene's pool with the character; the spy sees every replay start.
    AssetsPool *openTalk(std::unique_ptr<QSignalSpy> &ready)
    {
        t->services().chara().start();
        talk = t->create("Item { AssetsPool {} }");
        AssetsPool *pool = talk ? talk->findChild<AssetsPool *>() : nullptr;
        if (pool)
            ready = std::make_unique<QSignalSpy>(pool, &AssetsPool::poolReady);
        return pool;
    }
    QString content(const char *path) const
    {
        return server.serverRoot() + QLatin1String("content/") + QLatin1String(path);
    }
    static TContentRecord record(const char *id, const QString &fileName)
    {
        TContentRecord r;
        r.item_id = QLatin1String(id);
        r.file_name = fileName;
        return r;
    }
    static int arrived(const StampPool &pool)
    {
        int n = 0;
        for (qsizetype p = 0; p < pool.size(); ++p)
            n += pool.hasPicture(p) ? 1 : 0;
        return n;
    }
    // The peer's catalogue under `root` (a folder of the answers file) as the API server.
    void useCatalogueOf(int port, const char *root)
    {
        talk.reset();
        t.reset();
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(port);
        options.servers.SV_URL =
            QStringLiteral("https://127.0.0.1:%1/%2/").arg(port).arg(QLatin1String(root));
        makeEngine(options);
    }
    void makeEngine(const TestEngine::Options &options)
    {
        t = std::make_unique<TestEngine>(options);
        t->services().popups().start();
        t->services().effects().start();
        t->services().state().start();
        t->services().requests().start();
    }
    QJsonDocument peerAnswer(int port, const char *path)
    {
        return fetchJson(*t,
                         QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path))));
    }
    int catalogueRequests(int port)
    {
        int n = 0;
        for (const QJsonValue request : peerAnswer(port, "/requests").array())
            n += request[QLatin1String("url")].toString().contains(AppConfig::API_DATA) ? 1 : 0;
        return n;
    }
    // Runs the clock `seconds` ahead in steps, with the event loop turning in between.
    void runFor(double seconds)
    {
        for (double run = 0; run < seconds; run += 0.25) {
            QTest::qWait(5);
            t->advance(0.25);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.start());
        QImage big(2500, 2500, QImage::Format_RGB32);
        big.fill(Qt::darkMagenta);
        QVERIFY(big.save(files.filePath(QStringLiteral("big.png"))));
        QImage small(64, 64, QImage::Format_ARGB32);
        small.fill(Qt::yellow);
        QVERIFY(small.save(files.filePath(QStringLiteral("small.png"))));
        QFile answers(files.filePath(QStringLiteral("answers.json")));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        answers.write(
            QJsonDocument(
                QJsonObject{{QStringLiteral("/big/") + AppConfig::API_DATA, catalogue(12, "big.png")},
                            {QStringLiteral("/many/") + AppConfig::API_DATA, catalogue(600, "small.png")},
                            {QStringLiteral("/again/") + AppConfig::API_DATA, catalogue(12, "small.png")}})
                .toJson());
        answers.close();
        QVERIFY(startPeer(peer));
        peerPort = peer.readyWords().value(0).toInt();
    }

    void init()
    {
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        makeEngine(options);
    }

    void cleanup()
    {
        server.admin("DELETE", QStringLiteral("/maintenance"));
        talk.reset();
        t.reset();
        if (!server.isRunning())
            QVERIFY(server.start());
    }

    void catalogueFillsThePool()
    {
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pool);
        QSignalSpy arrivals(pool, &AssetsPool::pictureArrived);
        QSignalSpy rebuilt(pool, &AssetsPool::stampsRebuilt);
        // The talk replays its log as soon as the scene is complete, before the catalogue is in.
        QVERIFY(pumpUntil(*t, [&] { return ready->count() == 1; }));
        QVERIFY(!Chara::Instance()->isSetData());
        QCOMPARE(pool->stampCount(), 0);
        QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        const TDataClass &items = Chara::Instance()->Items;
        QCOMPARE(items.stamp.size(), 12);
        QCOMPARE(items.image.size(), 6);
        QCOMPARE(items.free_talk.first().file_name, QStringLiteral("voice_01"));
        QCOMPARE(pool->stampCount(), 18);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(DataManager::Instance()->Stamp, pool->Stamp);

        // Every position arrives once, and only once it has its picture is it drawn.
        QVERIFY(pumpUntil(
            *t, [&] { return arrivals.count() == 18; }, 10000));
        pumpFor(*t, 200);
        std::set<int> positions;
        for (const QList<QVariant> &arrival : std::as_const(arrivals)) {
            const int position = arrival.at(0).toInt();
            QVERIFY(pool->Stamp->hasPicture(position));
            positions.insert(position);
        }
        QCOMPARE(positions.size(), size_t(18));
        QCOMPARE(*positions.begin(), 0);
        QCOMPARE(*positions.rbegin(), 17);
        QCOMPARE(arrived(*pool->Stamp), 18);
        QCOMPARE(ready->count(), 1);
        QVERIFY(pool->stampSource(17).toString().startsWith(QLatin1String("image://stamps/")));
        // QML draws it through the pool's provider, loading in the background as the talk does.
        const auto image = t->create("Image { asynchronous: true; source: \"" +
                                     pool->stampSource(17).toString().toUtf8() + "\" }");
        QVERIFY(pumpUntil(*t, [&] { return image->property("status").toInt() == 1; }));
        QCOMPARE(image->property("sourceSize").toSize(), pool->Stamp->picture(17).size());

        // Bubbles give one side of the size; the provider keeps the aspect ratio for the other.
        const QSize full = pool->Stamp->picture(0).size();
        for (const QSize asked : {QSize(118, 0), QSize(0, 59), QSize(118, 118)}) {
            const QByteArray qml =
                "Image { asynchronous: true; sourceSize.width: " + QByteArray::number(asked.width()) +
                "; sourceSize.height: " + QByteArray::number(asked.height()) + "; source: \"" +
                pool->stampSource(0).toString().toUtf8() + "\" }";
            const auto sized = t->create(qml);
            QVERIFY(pumpUntil(*t, [&] { return sized->property("status").toInt() != 2; }));
            QCOMPARE(sized->property("status").toInt(), 1);
            const QSize drawn(sized->property("implicitWidth").toInt(),
                              sized->property("implicitHeight").toInt());
            QVERIFY2(drawn.width() > 1 && drawn.height() > 1,
                     qPrintable(QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height())));
            QVERIFY(drawn.width() == asked.width() || drawn.height() == asked.height());
            QVERIFY(qAbs(double(drawn.width()) / drawn.height() - double(full.width()) / full.height()) <
                    0.05);
        }
    }

    // 3 stamps and 2 pictures: a missing file, a local file, a stamp, an answer that is not a
    // picture, and a picture.
    void badPositionsStayEmpty()
    {
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        QVERIFY(pumpUntil(
            *t, [&] { return arrived(*pool->Stamp) == 18; }, 10000));

        DataManager::Instance()->Stamp.reset();
        TDataClass &items = Chara::Instance()->Items;
        items.stamp = {record("1", content("stamps/none.png")),
                       record("2", QStringLiteral("file:///etc/hosts")),
                       record("3", content("stamps/stamp_03.png"))};
        items.image = {record("101", server.serverRoot() + AppConfig::API_DATA),
                       record("102", content("pictures/picture_02.png"))};
        QSignalSpy arrivals(pool, &AssetsPool::pictureArrived);
        ready->clear();
        pool->getStampNew();
        // A new pool does not replay the log again; its pictures are still on their way.
        QCOMPARE(ready->count(), 0);
        QCOMPARE(arrivals.count(), 0);
        QCOMPARE(pool->stampCount(), 5);
        QVERIFY(pumpUntil(
            *t, [&] { return arrivals.count() == 2; }, 10000));
        pumpFor(*t, 500);
        QCOMPARE(arrivals.count(), 2);
        QCOMPARE(arrivals.at(0).at(0).toInt() + arrivals.at(1).at(0).toInt(), 2 + 4);
        for (int empty : {0, 1, 3}) {
            QVERIFY(!pool->Stamp->hasPicture(empty));
            QVERIFY(pool->Stamp->picture(empty).isNull());
            QVERIFY(pool->stampSource(empty).isEmpty());
        }
        QVERIFY(!pool->Stamp->picture(4).isNull());
        QCOMPARE(DataManager::Instance()->Stamp, pool->Stamp);
    }

    void laterTalkSceneReusesThePool()
    {
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        QVERIFY(pumpUntil(
            *t, [&] { return arrived(*pool->Stamp) == 18; }, 10000));
        const std::shared_ptr<StampPool> first = pool->Stamp;

        // The next talk scene: the character stays, the new pool takes the run's pictures.
        talk.reset();
        QVERIFY(Chara::HasInstance());
        talk = t->create("Item { AssetsPool {} }");
        AssetsPool *next = talk->findChild<AssetsPool *>();
        QSignalSpy nextReady(next, &AssetsPool::poolReady);
        QSignalSpy arrivals(next, &AssetsPool::pictureArrived);
        QVERIFY(pumpUntil(*t, [&] { return nextReady.count() == 1; }));
        QCOMPARE(next->Stamp, first);
        QCOMPARE(AssetsPool::instance(), next);
        pumpFor(*t, 300);
        QCOMPARE(arrivals.count(), 0);
        QCOMPARE(nextReady.count(), 1);
    }

    void emptyCatalogueGivesAnEmptyPool()
    {
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        DataManager::Instance()->Stamp.reset();
        Chara::Instance()->Items = TDataClass{};
        QSignalSpy rebuilt(pool, &AssetsPool::stampsRebuilt);
        pool->getStampNew();
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(pool->stampCount(), 0);
        QCOMPARE(ready->count(), 1);
    }

    void refusedCatalogueSetsNothing()
    {
        server.admin("POST", QStringLiteral("/maintenance"), QJsonObject{{QStringLiteral("seconds"), 0}});
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        // The refusal still counts as an answer: the character is set, without content.
        QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        QVERIFY(AppConfig::isMaintance());
        QVERIFY(Chara::Instance()->Items.stamp.isEmpty());
        QCOMPARE(ready->count(), 1);
        QCOMPARE(pool->stampCount(), 0);
    }

    void unreachableServerReportsFailure()
    {
        server.stop();
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pumpUntil(*t, [&] { return ready->count() == 1; }));
        QVERIFY(!Chara::Instance()->isSetData());
        QCOMPARE(pool->stampCount(), 0);
    }

    // After a failed fetch the next talk scene replays its log at once, with no pool; opening a
    // scene is no reason to ask again.
    void laterTalkSceneAfterAFailedFetchStillReplays()
    {
        server.stop();
        std::unique_ptr<QSignalSpy> ready;
        openTalk(ready);
        QVERIFY(pumpUntil(*t, [&] { return ready->count() == 1; }));
        talk.reset();
        QVERIFY(server.start());

        talk = t->create("Item { AssetsPool {} }");
        AssetsPool *next = talk->findChild<AssetsPool *>();
        QSignalSpy nextReady(next, &AssetsPool::poolReady);
        QVERIFY(pumpUntil(*t, [&] { return nextReady.count() == 1; }));
        QCOMPARE(next->stampCount(), 0);
        pumpFor(*t, 500);
        QCOMPARE(nextReady.count(), 1);
        QVERIFY(!Chara::Instance()->isSetData());
    }

    // Pictures far bigger than the talk shows: each is kept decoded within the box and the pool
    // within its budget, and a size asked is decoded again from the kept file.
    void bigPicturesKeepThePoolWithinItsBudget()
    {
        useCatalogueOf(peerPort, "big");
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pumpUntil(
            *t, [&] { return pool->Stamp && arrived(*pool->Stamp) == 12; }, 30000));
        const PictureStore &store = pool->Stamp->store();
        const PictureBudget budget;
        for (int p = 0; p < 12; ++p) {
            QCOMPARE(pool->Stamp->picture(p).size(), PictureStore::kBox);
            QCOMPARE(pool->Stamp->picture(p, QSize(118, 0)).size(), QSize(118, 118));
            QVERIFY2(store.decodedBytes() <= budget.decodedBytes,
                     qPrintable(QString::number(store.decodedBytes())));
        }
        QVERIFY(store.fileBytes() < 12 * 200 * 1024);
    }

    // A catalogue past the cap keeps its first records; its downloads go a few at a time.
    void hugeCatalogueIsCapped()
    {
        useCatalogueOf(peerPort, "many");
        peerAnswer(peerPort, "/peak");
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        QCOMPARE(Chara::Instance()->Items.stamp.size(), Chara::kMaxRecords);
        QCOMPARE(Chara::Instance()->Items.stamp.last().item_id, QString::number(Chara::kMaxRecords));
        QCOMPARE(pool->stampCount(), int(Chara::kMaxRecords));
        QVERIFY(pumpUntil(
            *t, [&] { return arrived(*pool->Stamp) == Chara::kMaxRecords; }, 60000));
        const int peak = peerAnswer(peerPort, "/peak").object().value(QLatin1String("peak")).toInt();
        QVERIFY2(peak >= 1 && peak <= TransferLimits().downloadsInFlight, qPrintable(QString::number(peak)));
    }

    // A start with the server down: the catalogue is asked again when the chat link or the
    // network comes back or the app returns to the foreground, once, after the back-off; then the
    // stamp picker and the stamp bubble that waited get their pictures.
    void catalogueIsAskedAgain_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("the chat link comes back") << "link";
        QTest::newRow("the network comes back") << "network";
        QTest::newRow("the app returns to the foreground") << "foreground";
    }
    void catalogueIsAskedAgain()
    {
        QFETCH(QString, reason);
        NodeProcess again;
        QVERIFY(startPeer(again));
        const int port = again.readyWords().value(0).toInt();
        again.stop();
        server.stop();
        talk.reset();
        t.reset();
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(port);
        options.servers.SV_URL = QStringLiteral("https://127.0.0.1:%1/again/").arg(port);
        options.servers.NODEJS_SERVER = server.chatUrl().toString();
        t = std::make_unique<TestEngine>(options);
        t->engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        t->engine().preferences().setInt(PrefKeys::UpdateP3, 1);
        if (reason == QLatin1String("network"))
            t->devices().reachability->set(Reachability::Kind::NotReachable);
        {
            DatabaseHelper log;
            log.InsertDB(1, QStringLiteral("[stamp:3]"), QStringLiteral("10:00"), 0);
        }
        Scenes &scenes = t->engine().scenes();
        QVERIFY(scenes.load(QStringLiteral("MainTalk")));
        auto *controller = scenes.sceneRoot(QStringLiteral("MainTalk"))->findChild<LumoTalkController *>();
        QVERIFY(controller);
        const auto stampBubble = [controller]() -> const MassegeInput * {
            for (int row = 0; row < controller->bubbles()->size(); ++row) {
                if (controller->bubbles()->at(row).kind == BubbleTemplate::LumoraStamp)
                    return &controller->bubbles()->at(row);
            }
            return nullptr;
        };
        // The log is replayed with the server down; the fetch fails once.
        QVERIFY(pumpUntil(*t, [&] { return stampBubble() != nullptr; }));
        runFor(1);
        QVERIFY(!Chara::Instance()->isSetData());
        QCOMPARE(controller->stampFrame()->rowCount(), 0);
        QVERIFY(stampBubble()->StampSprite.isEmpty());

        // The API server returns; nothing asks until one of the two reasons comes.
        QVERIFY(startPeer(again, port));
        pumpFor(*t, 300);
        QCOMPARE(catalogueRequests(port), 0);
        if (reason == QLatin1String("link")) {
            runFor(5);
            QCOMPARE(catalogueRequests(port), 0);
            QVERIFY(server.start());
            QElapsedTimer wall;
            wall.start();
            while (!Chara::Instance()->isSetData() && wall.elapsed() < 20000)
                runFor(0.5);
        } else {
            // Within the back-off of the failure: asked once it is over, however often told.
            Lifecycle &lifecycle = t->engine().lifecycle();
            for (int i = 0; i < 3; ++i) {
                if (reason == QLatin1String("network")) {
                    t->devices().reachability->set(Reachability::Kind::NotReachable);
                    t->devices().reachability->set(Reachability::Kind::ViaLocalAreaNetwork);
                } else {
                    lifecycle.setInBackground(true);
                    lifecycle.setInBackground(false);
                }
            }
            pumpFor(*t, 100);
            QCOMPARE(catalogueRequests(port), 0);
            runFor(Chara::kFirstBackOffSeconds);
            QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        }
        QVERIFY(Chara::Instance()->isSetData());
        QVERIFY(pumpUntil(
            *t, [&] { return !stampBubble()->StampSprite.isEmpty(); }, 10000));
        QCOMPARE(stampBubble()->StampSprite, QUrl(QStringLiteral("image://stamps/2")));
        QCOMPARE(controller->stampFrame()->rowCount(), 12);
        QCOMPARE(catalogueRequests(port), 1);
        // Data in: a later return asks nothing.
        t->engine().lifecycle().setInBackground(true);
        t->engine().lifecycle().setInBackground(false);
        runFor(3);
        QCOMPARE(catalogueRequests(port), 1);
        scenes.unload(QStringLiteral("MainTalk"));
        if (!server.isRunning())
            QVERIFY(server.start());
    }

private:
    bool startPeer(NodeProcess &process, int port = 0)
    {
        const QString certs = sourceDir() + QStringLiteral("/certs/");
        QStringList args{QStringLiteral("--cert"),    certs + QStringLiteral("server.pem"),
                         QStringLiteral("--key"),     certs + QStringLiteral("server.key"),
                         QStringLiteral("--files"),   files.path(),
                         QStringLiteral("--answers"), files.filePath(QStringLiteral("answers.json"))};
        if (port)
            args << QStringLiteral("--port") << QString::number(port);
        return process.start(QStringLiteral("tests/net/http-peer.js"), args);
    }
};

QTEST_MAIN(AssetsPoolTest)
#include "tst_assets_pool.moc"
