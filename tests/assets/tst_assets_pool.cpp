// The catalogue fetch and the picture pool against the local operator server.
#include "../net/NetTestSupport.h"
#include "AppConfig.h"
#include "AssetsPool.h"
#include "Chara.h"
#include "DataManager.h"
#include "LocalServer.h"
#include "StampPool.h"

#include <QSignalSpy>

class AssetsPoolTest : public QObject
{
    Q_OBJECT

private:
    LocalServer server;
    std::unique_ptr<TestEngine> t;
    std::unique_ptr<QObject> services;
    std::unique_ptr<QObject> talk;

    // A talk scene's pool with the character; the spy sees every replay start.
    AssetsPool *openTalk(std::unique_ptr<QSignalSpy> &ready)
    {
        talk = t->create("Item { Chara {} AssetsPool {} }");
        AssetsPool *pool = talk ? talk->findChild<AssetsPool *>() : nullptr;
        if (pool)
            ready = std::make_unique<QSignalSpy>(pool, &AssetsPool::poolReady);
        return pool;
    }
    QString content(const char *path) const { return server.serverRoot() + QLatin1String("content/") + QLatin1String(path); }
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
            n += pool.picture(p).isNull() ? 0 : 1;
        return n;
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    void init()
    {
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        t = std::make_unique<TestEngine>(options);
        services = t->create("Item { ErrorPopUpManager {} CorvelSoundEffectPlayer {} DataManager {} RequestHelper {} }");
        QVERIFY(services && DataManager::Instance());
    }

    void cleanup()
    {
        server.admin("DELETE", QStringLiteral("/maintenance"));
        talk.reset();
        if (Chara::HasInstance())
            delete Chara::Instance();
        services.reset();
        t.reset();
        if (!server.isRunning())
            QVERIFY(server.start());
    }

    void catalogueFillsThePool()
    {
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pool);
        QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        const TDataClass &items = Chara::Instance()->Items;
        QCOMPARE(items.stamp.size(), 12);
        QCOMPARE(items.image.size(), 6);
        QCOMPARE(items.free_talk.first().file_name, QStringLiteral("voice_01"));
        QCOMPARE(ready->count(), 1);
        QCOMPARE(pool->stampCount(), 18);
        QCOMPARE(DataManager::Instance()->Stamp, pool->Stamp);

        QSignalSpy arrivals(pool, &AssetsPool::pictureArrived);
        QVERIFY(pumpUntil(*t, [&] { return arrived(*pool->Stamp) == 18; }, 10000));
        QVERIFY(pool->stampSource(17).toString().startsWith(QLatin1String("image://stamps/")));
        // QML draws it through the pool's provider, loading in the background as the talk does.
        const auto image = t->create("Image { asynchronous: true; source: \"" + pool->stampSource(17).toString().toUtf8() + "\" }");
        QVERIFY(pumpUntil(*t, [&] { return image->property("status").toInt() == 1; }));
        QCOMPARE(image->property("sourceSize").toSize(), pool->Stamp->picture(17).size());

        // Bubbles give one side of the size; the provider keeps the aspect ratio for the other.
        const QSize full = pool->Stamp->picture(0).size();
        for (const QSize asked : {QSize(118, 0), QSize(0, 59), QSize(118, 118)}) {
            const QByteArray qml = "Image { asynchronous: true; sourceSize.width: " + QByteArray::number(asked.width())
                + "; sourceSize.height: " + QByteArray::number(asked.height()) + "; source: \""
                + pool->stampSource(0).toString().toUtf8() + "\" }";
            const auto sized = t->create(qml);
            QVERIFY(pumpUntil(*t, [&] { return sized->property("status").toInt() != 2; }));
            QCOMPARE(sized->property("status").toInt(), 1);
            const QSize drawn(sized->property("implicitWidth").toInt(), sized->property("implicitHeight").toInt());
            QVERIFY2(drawn.width() > 1 && drawn.height() > 1, qPrintable(QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height())));
            QVERIFY(drawn.width() == asked.width() || drawn.height() == asked.height());
            QVERIFY(qAbs(double(drawn.width()) / drawn.height() - double(full.width()) / full.height()) < 0.05);
        }
    }

    // 3 stamps and 2 pictures: a missing file, a local file, a stamp, an answer that is not a
    // picture, and a picture.
    void badPositionsStayEmpty()
    {
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        QVERIFY(pumpUntil(*t, [&] { return arrived(*pool->Stamp) == 18; }, 10000));

        DataManager::Instance()->Stamp.reset();
        TDataClass &items = Chara::Instance()->Items;
        items.stamp = {record("1", content("stamps/none.png")), record("2", QStringLiteral("file:///etc/hosts")),
                       record("3", content("stamps/stamp_03.png"))};
        items.image = {record("101", server.serverRoot() + AppConfig::API_DATA), record("102", content("pictures/picture_02.png"))};
        QSignalSpy arrivals(pool, &AssetsPool::pictureArrived);
        ready->clear();
        pool->getStampNew();
        // The log is replayed once every download has started, before any has arrived.
        QCOMPARE(ready->count(), 1);
        QCOMPARE(arrivals.count(), 0);
        QCOMPARE(pool->stampCount(), 5);
        QVERIFY(pumpUntil(*t, [&] { return arrivals.count() == 2; }, 10000));
        pumpFor(*t, 500);
        QCOMPARE(arrivals.count(), 2);
        QCOMPARE(arrivals.at(0).at(0).toInt() + arrivals.at(1).at(0).toInt(), 2 + 4);
        for (int empty : {0, 1, 3}) {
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
        QVERIFY(pumpUntil(*t, [&] { return arrived(*pool->Stamp) == 18; }, 10000));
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

    void emptyCatalogueStillReplays()
    {
        std::unique_ptr<QSignalSpy> ready;
        AssetsPool *pool = openTalk(ready);
        QVERIFY(pumpUntil(*t, [] { return Chara::Instance()->isSetData(); }));
        DataManager::Instance()->Stamp.reset();
        Chara::Instance()->Items = TDataClass{};
        ready->clear();
        pool->getStampNew();
        QCOMPARE(ready->count(), 1);
        QCOMPARE(pool->stampCount(), 0);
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

    // The catalogue is asked for once per run: after a failed fetch the next talk scene
    // replays its log with an empty pool and does not fetch again.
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
};

QTEST_MAIN(AssetsPoolTest)
#include "tst_assets_pool.moc"
