// Pictures kept within their byte budgets: the talk's picture pool and its downloaded remote
// pictures decode at the size asked, drop decoded pictures past the budget and decode them again
// from the kept file when asked.
#include "assets/PictureStore.h"
#include "assets/StampPool.h"
#include "talk/RemotePictures.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TestEngine.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// A downloaded picture of the given size, as the request layer hands it on.
DownloadedPicture downloaded(const QSize &size, const QColor &colour, const QSize &box = PictureStore::kBox)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return PictureDecoder::decodeDownload(file, box);
}

// The CRC of a PNG chunk (its type and data), big-endian.
QByteArray crc32(const QByteArray &chunk)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : chunk) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xffffffffu;
    const char out[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    return QByteArray(out, 4);
}

// A PNG of one pixel whose header claims width x height.
QByteArray withHeaderSize(quint32 width, quint32 height)
{
    QByteArray file = downloaded(QSize(1, 1), Qt::red).file;
    QByteArray ihdr = QByteArrayLiteral("IHDR");
    for (const quint32 side : {width, height})
        ihdr += QByteArray::fromHex(QByteArray::number(side, 16).rightJustified(8, '0'));
    ihdr += file.mid(24, 5);
    file.replace(12, 17, ihdr);
    file.replace(29, 4, crc32(ihdr));
    return file;
}

// A GIF whose logical screen is width x height, holding one frame of one pixel.
QByteArray gifOfScreen(quint16 width, quint16 height)
{
    QByteArray file = QByteArrayLiteral("GIF89a");
    for (const quint16 side : {width, height})
        file += char(side & 0xff), file += char(side >> 8);
    // Two colours, then a 1 x 1 frame at the corner whose pixel is colour 0.
    file += QByteArray::fromHex("800000"
                                "000000ffffff"
                                "2c"
                                "00000000"
                                "01000100"
                                "00"
                                "02"
                                "024401"
                                "00"
                                "3b");
    return file;
}

QByteArray pngOfSize(const QSize &size)
{
    return downloaded(size, Qt::darkCyan, PictureDecoder::kScreenBox).file;
}

} // namespace

class TestPictureStore : public QObject
{
    Q_OBJECT

private slots:
    void decodedPicturesStayWithinTheBudget()
    {
        const PictureBudget budget{1024 * 1024, 64 * 1024 * 1024};
        const QSize box(256, 256);
        PictureStore store(budget, box);
        for (int key = 0; key < 10; ++key) {
            QVERIFY(store.keep(key, downloaded(QSize(1024, 512), QColor::fromHsv(key * 30, 200, 200), box)));
            QVERIFY(store.decodedBytes() <= budget.decodedBytes);
        }
        // Asked again, every picture comes, decoded again where the cache let it go.
        for (int round = 0; round < 2; ++round) {
            for (int key = 0; key < 10; ++key) {
                const QImage whole = store.picture(key);
                QCOMPARE(whole.size(), QSize(256, 128));
                QCOMPARE(whole.pixel(10, 10), QColor::fromHsv(key * 30, 200, 200).rgb());
                QCOMPARE(store.picture(key, QSize(0, 40)).size(), QSize(80, 40));
                QCOMPARE(store.picture(key, QSize(2000, 2000)).size(), QSize(256, 128));
                QVERIFY(store.decodedBytes() <= budget.decodedBytes);
            }
        }
        QVERIFY(store.picture(10).isNull());
    }

    void filesPastTheBudgetAreRefused()
    {
        const DownloadedPicture one = downloaded(QSize(64, 64), Qt::red);
        PictureStore store({1024 * 1024, one.file.size() * 2});
        QVERIFY(store.keep(0, one));
        QVERIFY(store.keep(1, one));
        QVERIFY(!store.keep(2, one));
        QVERIFY(!store.has(2));
        QCOMPARE(store.fileBytes(), one.file.size() * 2);
        // A position kept again replaces its file rather than adding to it.
        QVERIFY(store.keep(1, one));
        QCOMPARE(store.fileBytes(), one.file.size() * 2);
        QVERIFY(!store.keep(3, DownloadedPicture{QByteArrayLiteral("not a picture"), {}, {}}));
    }

    // Only raster files of a size the app can hold are read; the size comes from the header.
    void onlySoundRasterFilesAreRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("png") << downloaded(QSize(30, 20), Qt::red).file << QSize(30, 20) << true;
        QTest::newRow("drawing") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='30' "
                                               "height='20'><rect width='30' height='20'/></svg>")
                                 << QSize() << false;
        // Headers that claim another size than their one pixel of data.
        QTest::newRow("claims 300 x 300") << withHeaderSize(300, 300) << QSize(300, 300) << false;
        QTest::newRow("claims 60000 x 60000") << withHeaderSize(60000, 60000) << QSize() << false;
        QTest::newRow("noise") << QByteArray("\x89PNG\r\n\x1a\n garbage") << QSize() << false;
    }
    void onlySoundRasterFilesAreRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, size);
        QFETCH(bool, decodes);
        QCOMPARE(PictureDecoder::headerSize(file), size);
        QCOMPARE(PictureDecoder::decode(file, {}, PictureStore::kBox).isNull(), !decodes);
    }

    // A downloaded picture comes at the size planned for it, at least a pixel on each side,
    // within the box, and what the file hides costs no more memory than what it shows.
    void downloadsComeAtThePlannedSize_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("gif screen 5700 x 5700, frame 1 x 1") << gifOfScreen(5700, 5700) << QSize() << QSize();
        QTest::newRow("gif screen 40 x 30, frame 1 x 1") << gifOfScreen(40, 30) << QSize() << QSize(40, 30);
        QTest::newRow("gif screen 40 x 30 at 20 x 20")
            << gifOfScreen(40, 30) << QSize(20, 20) << QSize(20, 15);
        QTest::newRow("png 1 x 4000 at 100 x 100")
            << pngOfSize(QSize(1, 4000)) << QSize(100, 100) << QSize(1, 100);
        QTest::newRow("png 4000 x 1 at 100 x 100")
            << pngOfSize(QSize(4000, 1)) << QSize(100, 100) << QSize(100, 1);
    }
    void downloadsComeAtThePlannedSize()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, requested);
        QFETCH(QSize, shown);
        const PeakResident peak;
        QVERIFY(peak.started());
        PictureStore store;
        const bool kept = store.keep(0, PictureDecoder::decodeDownload(file, PictureDecoder::kScreenBox));
        const QImage picture = store.picture(0, requested);
        const qint64 growthKb = peak.growthKb();
        qInfo("%d bytes: %s, peak resident growth %lld kB", int(file.size()),
              picture.isNull()
                  ? "refused"
                  : qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())),
              qlonglong(growthKb));
        QCOMPARE(kept, shown.isValid());
        QCOMPARE(picture.isNull(), !shown.isValid());
        if (shown.isValid())
            QCOMPARE(picture.size(), shown);
        QVERIFY2(growthKb < 4 * 1024, qPrintable(QStringLiteral("grew %1 kB").arg(growthKb)));
    }

    // A picture asked again at the same size comes from the cache, not from its file again.
    void pictureAskedTwiceIsDecodedOnce_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("requested");
        QTest::newRow("png, no size") << pngOfSize(QSize(30, 20)) << QSize();
        QTest::newRow("png past the box, no size") << pngOfSize(QSize(1500, 300)) << QSize();
        QTest::newRow("png at 0 x 40") << pngOfSize(QSize(30, 20)) << QSize(0, 40);
        QTest::newRow("gif with a small frame, no size") << gifOfScreen(40, 30) << QSize();
        QTest::newRow("gif with a small frame at 20 x 0") << gifOfScreen(40, 30) << QSize(20, 0);
        QTest::newRow("gif 2000 x 2000 with a small frame, no size") << gifOfScreen(2000, 2000) << QSize();
        QTest::newRow("gif 4000 x 1000 with a small frame, no size") << gifOfScreen(4000, 1000) << QSize();
    }
    void pictureAskedTwiceIsDecodedOnce()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, requested);
        PictureStore store;
        QVERIFY(store.keep(0, PictureDecoder::decodeDownload(file, PictureDecoder::kScreenBox)));
        const QImage first = store.picture(0, requested);
        QVERIFY(!first.isNull());
        // The same pixels shared means no second decode.
        QCOMPARE(store.picture(0, requested).cacheKey(), first.cacheKey());
        QCOMPARE(store.picture(0, requested).cacheKey(), first.cacheKey());
    }

    void poolTellsOnlyKeptArrivals()
    {
        const DownloadedPicture one = downloaded(QSize(64, 64), Qt::blue);
        StampPool pool(3, {1024 * 1024, one.file.size()});
        QSignalSpy arrivals(&pool, &StampPool::pictureArrived);
        pool.setPicture(0, one);
        pool.setPicture(1, one);
        pool.setPicture(7, one);
        QCOMPARE(arrivals.count(), 1);
        QCOMPARE(arrivals.first().first().toInt(), 0);
        QVERIFY(pool.hasPicture(0));
        QVERIFY(!pool.hasPicture(1));
        QVERIFY(pool.picture(1).isNull());
        QVERIFY(pool.picture(-1).isNull());
    }

    // Remote pictures: one address keeps one picture however often it is added, and the oldest
    // make room for new ones.
    void remotePicturesMakeRoom()
    {
        const DownloadedPicture one = downloaded(QSize(300, 200), Qt::green);
        RemotePictures pictures({1024 * 1024, one.file.size() * 3});
        const auto address = [](int n) {
            return QUrl(QStringLiteral("https://example.test/p%1.png").arg(n));
        };
        const QUrl first = pictures.add(address(1), one);
        QVERIFY(first.toString().startsWith(QLatin1String("image://talkpicture/")));
        QCOMPARE(pictures.add(address(1), one), first);
        QCOMPARE(pictures.sourceOf(address(1)), first);
        QVERIFY(pictures.sourceOf(address(2)).isEmpty());
        QCOMPARE(pictures.store().fileBytes(), one.file.size());
        QList<QUrl> shown;
        for (int n = 2; n <= 5; ++n)
            shown << pictures.add(address(n), one);
        QCOMPARE(pictures.store().fileBytes(), one.file.size() * 3);
        const auto key = [](const QUrl &source) { return source.path().mid(1).toInt(); };
        QVERIFY(!pictures.store().has(key(first)));
        QVERIFY(!pictures.store().has(key(shown.at(0))));
        QVERIFY(pictures.sourceOf(address(1)).isEmpty());
        QCOMPARE(pictures.sourceOf(address(5)), shown.at(3));
        for (int i = 1; i < 4; ++i)
            QCOMPARE(pictures.store().picture(key(shown.at(i)), QSize(150, 0)).size(), QSize(150, 100));
        // A picture bigger than the whole budget is not kept, and takes nothing away.
        DownloadedPicture huge = one;
        huge.file.append(QByteArray(one.file.size() * 3, '\0'));
        QVERIFY(pictures.add(address(9), huge).isEmpty());
        for (int i = 1; i < 4; ++i)
            QVERIFY(pictures.store().has(key(shown.at(i))));
    }

    // QML draws them through the provider at the size its Image asks.
    void providerDrawsAtTheSizeAsked()
    {
        TestEngine t(TestEngine::Options{.withServices = false});
        RemotePictures &pictures = RemotePictures::of(t.qml());
        const QUrl source = pictures.add(QUrl(QStringLiteral("https://example.test/a.png")),
                                         downloaded(QSize(2400, 1200), Qt::magenta));
        const auto image =
            t.create("Image { sourceSize.width: 120; source: \"" + source.toString().toUtf8() + "\" }");
        QVERIFY(image);
        QTRY_COMPARE(image->property("status").toInt(), 1);
        QCOMPARE(image->property("implicitWidth").toInt(), 120);
        QCOMPARE(image->property("implicitHeight").toInt(), 60);
        const auto missing = t.create("Image { source: \"image://talkpicture/999\" }");
        QTRY_COMPARE(missing->property("status").toInt(), 1);
        QCOMPARE(missing->property("implicitWidth").toInt(), 1);
    }
};

QTEST_MAIN(TestPictureStore)
#include "tst_picture_store.moc"
