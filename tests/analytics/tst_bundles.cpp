// The asset-bundle download cache against the local operator server: the in-flight rule, the
// downloader's order, names from the server reduced to plain names, versions replacing older
// ones, and a second pass that downloads nothing.
#include "assets/bundles/BundleCache.h"
#include "assets/bundles/CachingLoadAssetBundle.h"
#include "assets/bundles/DataDownloader.h"
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/LocalServer.h"
#include "ui/ErrorPopUpManager.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace {

// The full address of a path below the server's asset root. With an empty path it gives the root
// itself, which downloaderOrder() uses to cut addresses back to their short form.
QString asset(const QString &path)
{
    return AppConfig::url(QStringLiteral("assets/") + path);
}

// The version stays text, as in the downloader's list, so that a row can also hold one that is no
// number.
AvatarFiles avatar(const char *file, const char *version, const char *type, const char *parts)
{
    return {QString::fromLatin1(file), QString::fromLatin1(version), QString::fromLatin1(type),
            QString::fromLatin1(parts)};
}

} // namespace

// One server runs for the whole class, while each test gets its own engine from init(). The
// numbers of files and downloads checked below hold only if a test starts with no bundles cached.
class BundlesTest : public QObject
{
    Q_OBJECT

    LocalServer server;
    std::unique_ptr<TestEngine> t;

    // The folder where the downloaders' cache keeps its files; a BundleCache opened on it directly
    // works on the same place.
    QString bundleFolder() const { return QDir(t->dataFolder()).filePath(QStringLiteral("bundles")); }

    // Runs a downloader to its end; the addresses of its entries in order and whether each loaded.
    QList<QPair<QString, bool>> run(DataDownloader &downloader, const std::function<void()> &begin)
    {
        // Filled by reference from the slot. The connection is made before begin(), so entries
        // reported from inside that call are not missed.
        QList<QPair<QString, bool>> done;
        connect(&downloader, &DataDownloader::entryDone, &downloader,
                [&done](const QString &address, bool success) {
                    done.append({address, success});
                });
        begin();
        // Running out of time only warns, and the entries seen so far are returned; the caller's
        // own checks on the list and the flags then have to fail.
        if (!pumpUntil(
                *t, [&] { return downloader.hasFinishedDownload; }, 15000))
            qWarning("the downloader did not finish");
        return done;
    }

private slots:
    // If this fails, QTest runs none of the tests, as they all need the server's port.
    void initTestCase() { QVERIFY(server.start()); }

    void init()
    {
        TestEngine::Options options;
        // The address has to be in the options before the engine is built from them, and the port
        // is known only because the server is already running.
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        t = std::make_unique<TestEngine>(options);
        t->services().popups().start();
        t->services().effects().start();
        t->services().state().start();
        // The flag is static and outlives the engine. Left true by an earlier test, it would make
        // start() finish at once without asking for the list.
        DataDownloader::isFinishDL = false;
    }

    void cleanup()
    {
        // Destroys the engine here rather than in the next init(): assigning a new one there would
        // build it while the old one was still alive.
        t.reset();
        DataDownloader::isFinishDL = false;
    }

    // Asked again for the same address and version while its callback runs, the loader reports
    // failure at once; afterwards the cached copy loads without a download.
    void sameBundleDuringItsCallbackFails()
    {
        CachingLoadAssetBundle loader;
        const QString address = asset(QStringLiteral("item/avatar/assetbundle/avatar_lumora"));
        // Here -1 means the callback has not run, 0 that it reported failure and 1 success.
        // innerHadBundle starts as true, so only a callback that really ran with no bundle can
        // clear it.
        int outer = -1;
        int inner = -1;
        bool innerHadBundle = true;
        QStringList names;
        loader.LoadAssetBundle(address, QStringLiteral("avatar_lumora"), 1,
                               [&](bool success, const std::shared_ptr<AssetBundle> &bundle) {
                                   outer = success;
                                   names = bundle ? bundle->names() : QStringList();
                                   // The wait below ends on the outer result alone, so the refusal
                                   // has to be reported within this very call.
                                   loader.LoadAssetBundle(
                                       address, QStringLiteral("avatar_lumora"), 1,
                                       [&](bool again, const std::shared_ptr<AssetBundle> &b) {
                                           inner = again;
                                           innerHadBundle = b != nullptr;
                                       });
                               });
        QVERIFY(pumpUntil(
            *t, [&] { return outer != -1; }, 8000));
        QCOMPARE(outer, 1);
        QCOMPARE(inner, 0);
        QVERIFY(!innerHadBundle);
        QCOMPARE(names, QStringList{QStringLiteral("avatar_lumora.png")});
        // The table is static and shared by all loaders; no entry may remain once the request and
        // its callback are over.
        QVERIFY(CachingLoadAssetBundle::DictLoadedAssets.isEmpty());

        int later = -1;
        // Nothing is pumped before the check, so a cached bundle has to reach its callback within
        // the call. Of the three requests in this test only the first started a download.
        loader.LoadAssetBundle(address, QStringLiteral("avatar_lumora"), 1,
                               [&](bool success, const std::shared_ptr<AssetBundle> &) { later = success; });
        QCOMPARE(later, 1);
        QCOMPARE(loader.cache().downloadsStarted(), 1);
    }

    // A file that is no archive still loads (it is what the server has) but gives no bundle; an
    // address the server does not have fails.
    void loadOutcomes()
    {
        CachingLoadAssetBundle loader;
        QList<QPair<bool, bool>> outcomes; // success, has bundle
        const auto load = [&](const QString &address) {
            loader.LoadAssetBundle(address, QStringLiteral("x"), 1,
                                   [&](bool success, const std::shared_ptr<AssetBundle> &bundle) {
                                       outcomes.append({success, bundle != nullptr});
                                   });
        };
        // Success and bundle are separate answers: this picture is fetched, yet the pointer is
        // null. A callback must therefore check the pointer even after success.
        load(AppConfig::url(QStringLiteral("content/stamps/stamp_01.png")));
        QVERIFY(pumpUntil(
            *t, [&] { return outcomes.size() == 1; }, 8000));
        load(asset(QStringLiteral("bgm/no_such_bundle")));
        QVERIFY(pumpUntil(
            *t, [&] { return outcomes.size() == 2; }, 8000));
        QCOMPARE(outcomes, (QList<QPair<bool, bool>>{{true, false}, {false, false}}));
    }

    // Addresses are relative to the asset root and pair up with the outcomes by position. An empty
    // address stands for an entry that was never requested.
    void downloaderOrder_data()
    {
        QTest::addColumn<Downloads>("list");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QList<bool>>("loaded");

        Downloads twoAvatars;
        // All avatars come first, then the parts of each in the same order, then the profile. A
        // part's folder is taken from the avatar's type: "hair" with "parts_hair_01" gives
        // item/parts/hair/parts_hair_01.
        twoAvatars.avatars = {avatar("avatar_lumora", "1", "hair", "parts_hair_01"),
                              avatar("avatar_lumora_casual", "2", "clothes", "parts_clothes_01")};
        twoAvatars.profiles = {{QStringLiteral("profile_lumora")}};
        QTest::newRow("2 avatars with parts and a profile")
            << twoAvatars
            << QStringList{QStringLiteral("item/avatar/assetbundle/avatar_lumora"),
                           QStringLiteral("item/avatar/assetbundle/avatar_lumora_casual"),
                           QStringLiteral("item/parts/hair/parts_hair_01"),
                           QStringLiteral("item/parts/clothes/parts_clothes_01"),
                           QStringLiteral("story/profile_lumora")}
            << QList<bool>{true, true, true, true, true};

        Downloads emptyBgm;
        // An empty name means there is nothing to load and counts as success; the refused names in
        // the next row also have no address but count as failures.
        emptyBgm.bgms = {{QString()}};
        QTest::newRow("an empty bgm counts as done")
            << emptyBgm << QStringList{QString()} << QList<bool>{true};

        // Names that would leave their folder, and a version that is no number, load nothing.
        Downloads unsafe;
        // The first avatar fails by its name, the second by its version "one". Their parts are
        // judged separately: the first part still loads, the second is refused for its type
        // "../hair". The bgm after them loads, so a refusal does not stop the queue.
        unsafe.avatars = {avatar("../../api/2/user/user.php", "1", "hair", "parts_hair_01"),
                          avatar("avatar_lumora", "one", "../hair", "parts_hair_01")};
        unsafe.bgms = {{QStringLiteral("bgm_main")}};
        QTest::newRow("unsafe names and bad versions")
            << unsafe
            << QStringList{QString(), QString(), QStringLiteral("item/parts/hair/parts_hair_01"), QString(),
                           QStringLiteral("bgm/bgm_main")}
            << QList<bool>{false, false, true, false, true};

        QTest::newRow("an empty list is done at once") << Downloads{} << QStringList{} << QList<bool>{};
    }

    // One at a time, in the table's order; every entry, loaded, failed or empty, counts as done.
    void downloaderOrder()
    {
        QFETCH(Downloads, list);
        QFETCH(QStringList, addresses);
        QFETCH(QList<bool>, loaded);
        DataDownloader downloader;
        // Begins with a ready list, so the server is not asked for one.
        const QList<QPair<QString, bool>> done = run(downloader, [&] { downloader.startLoading(list); });
        QStringList seen;
        QList<bool> outcomes;
        for (const auto &[address, success] : done) {
            // Cuts off the asset root by its length, so .../assets/bgm/bgm_main becomes
            // bgm/bgm_main. Empty addresses have no root to cut.
            seen.append(address.isEmpty() ? QString() : address.mid(asset(QString()).size()));
            outcomes.append(success);
        }
        QCOMPARE(seen, addresses);
        QCOMPARE(outcomes, loaded);
        // Empty and refused entries are part of the total: the row of unsafe names counts 5,
        // though only 2 of them are downloaded.
        QCOMPARE(downloader.totalAssetBundleCount, int(addresses.size()));
        QVERIFY(downloader.needAssetBundleCount <= 0);
        QVERIFY(downloader.hasFinishedDownload && downloader.hasLoadScene && DataDownloader::isFinishDL);
        // Only entries with an address may start a download.
        int requested = 0;
        for (const QString &address : addresses)
            requested += !address.isEmpty();
        QCOMPARE(downloader.cachingLoadAssetBundle.cache().downloadsStarted(), requested);
    }

    // The server's list loads whole; a later pass over the same cache downloads nothing, and a
    // downloader made after a finished pass does not even ask for the list.
    void secondPassDownloadsNothing()
    {
        DataDownloader first;
        const auto done = run(first, [&] { first.start(); });
        QVERIFY(first.canLoad);
        // The server's list comes to 7 entries. Each must load, start one download and leave one
        // file in the folder.
        QCOMPARE(done.size(), 7);
        for (const auto &entry : done)
            QVERIFY2(entry.second, qPrintable(entry.first));
        QCOMPARE(first.cachingLoadAssetBundle.cache().downloadsStarted(), 7);
        QCOMPARE(QDir(bundleFolder()).entryList(QDir::Files).size(), 7);

        // Without this reset the second downloader would stop at once, as the third does below,
        // and the cache would not be tested. The download count belongs to each downloader's own
        // cache object, so it starts from 0 here while the files on disk are shared.
        DataDownloader::isFinishDL = false;
        DataDownloader second;
        const auto again = run(second, [&] { second.start(); });
        QCOMPARE(again.size(), 7);
        QCOMPARE(second.cachingLoadAssetBundle.cache().downloadsStarted(), 0);

        // The second pass has set the flag again. start() finishes within the call, so nothing is
        // pumped, and canLoad stays false because no list was fetched.
        DataDownloader third;
        third.start();
        QVERIFY(third.hasFinishedDownload);
        QVERIFY(!third.canLoad);
    }

    // A later version of an address replaces the cached one, once it is whole.
    void newerVersionReplacesTheOlder()
    {
        BundleCache cache(bundleFolder());
        const QString address = asset(QStringLiteral("bgm/bgm_main"));
        int finished = 0;
        // Adds 1 only on success; after a failure the count stays short, the wait runs out and the
        // test fails.
        cache.fetch(address, 1, [&](bool ok, const QString &, const QString &) { finished += ok; });
        QVERIFY(pumpUntil(
            *t, [&] { return finished == 1; }, 8000));
        // The same address under another version is not answered from the cached copy, hence the
        // two downloads counted at the end.
        cache.fetch(address, 2, [&](bool ok, const QString &, const QString &) { finished += ok; });
        QVERIFY(pumpUntil(
            *t, [&] { return finished == 2; }, 8000));
        QVERIFY(cache.has(address, 2));
        QVERIFY(!cache.has(address, 1));
        // Exactly one file may remain, the one for version 2; the older copy must be gone from the
        // disk and not just forgotten by has().
        QCOMPARE(QDir(bundleFolder()).entryList(QDir::Files),
                 QStringList{QFileInfo(cache.pathFor(address, 2)).fileName()});
        QCOMPARE(cache.downloadsStarted(), 2);
    }

    void safeBaseName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::newRow("plain") << "avatar_lumora-2.v1"
                               << "avatar_lumora-2.v1";
        // Characters that are not allowed are dropped and the rest is joined, so the result is not
        // the last part of the path: without slashes and leading dots, "../../etc/passwd" becomes
        // "etcpasswd". Dots inside a name stay, as the row above shows.
        QTest::newRow("climbing out") << "../../etc/passwd"
                                      << "etcpasswd";
        QTest::newRow("hidden") << ".profile"
                                << "profile";
        QTest::newRow("query and spaces") << "a b?c=d#e"
                                          << "abcde";
        // The result can be empty, so a caller cannot count on getting a usable name.
        QTest::newRow("nothing left") << "../"
                                      << "";
        // Names are cut to 64 characters.
        QTest::newRow("long") << QString(200, u'a') << QString(64, u'a');
    }
    void safeBaseName()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QCOMPARE(BundleCache::safeBaseName(name), base);
    }
};

QTEST_MAIN(BundlesTest)
#include "tst_bundles.moc"
