/*
 * Checks how the catalogue's JSON becomes records and how a media folder becomes clips with
 * lengths. The helpers build the input: JSON text is parsed straight into an object, while the
 * media test writes a list, generated WAV bytes and a picture into a temporary folder that
 * AppMedia::load then reads. The name searches run on clips made in memory, so they need no files.
 * Each test makes its own input and shares no state with the others.
 */
#include "assets/catalogue/TDataClass.h"
#include "sound/AppMedia.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

namespace {

QJsonObject parse(const char *json)
{
    // Text that does not parse gives a null document and so an empty object; a typing slip in a
    // test's JSON shows up as empty lists, not as a parse error.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// A PCM WAV of the given length with an extra chunk before the data, as tools write them.
QByteArray wav(double seconds, int rate = 22050, int channels = 1)
{
    // Two bytes a sample: the default 22050 Hz mono gives 44100 bytes a second, 44100 Hz stereo
    // gives 176400.
    const quint32 byteRate = rate * channels * 2;
    const quint32 dataSize = quint32(seconds * byteRate);
    QByteArray out;
    // Both writers fix the byte order as little-endian, which RIFF demands, whatever the host
    // uses.
    const auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    // The RIFF size leaves out its own first eight bytes: 36 for "WAVE", the fmt chunk and the
    // data header (4 + 24 + 8), 12 for the LIST chunk with its pad byte, then the samples.
    u32(36 + 12 + dataSize);
    out.append("WAVE");
    out.append("fmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(byteRate);
    u16(channels * 2);
    u16(16);
    out.append("LIST");
    // The size says 3 though four bytes follow, because RIFF pads odd chunks without counting the
    // pad. A reader that forgets the pad looks for "data" one byte too early.
    u32(3);
    out.append("abc\0", 4); // odd size, padded
    out.append("data");
    u32(dataSize);
    out.append(QByteArray(dataSize, '\0'));
    return out;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure QVERIFY returns from this helper only; the test is marked failed but its caller
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void mapsEveryArray();
    void toleratesBadInput_data();
    void toleratesBadInput();
    void callSearchTakesFirstContainedName();
    void loadsMediaWithRealLengths();
};

void CatalogueTest::mapsEveryArray()
{
    // Each known array gets a different id, so a list filled from the wrong array is noticed. The
    // unknown member "extra" must be passed over.
    const TDataClass items = TDataClass::fromJson(parse(R"({
        "stamp": [{"item_id": "1", "kind": "s", "chara_id": "1", "file_name": "https://a/1.png",
                   "file_time": "", "title": "にこ", "content_text": "c"}],
        "image": [{"item_id": "101"}, {"item_id": "102"}],
        "free_talk": [{"item_id": "201", "file_name": "voice_01", "title": "やあ"}],
        "telephone": [{"item_id": "301", "file_name": "call_01", "file_time": "12"}],
        "alarm": [{"item_id": "401"}], "schedule_image": [{"item_id": "501"}],
        "schedule_voice": [{"item_id": "601"}], "events": [{"item_id": "701"}], "extra": 5})"));
    QCOMPARE(items.stamp.size(), 1);
    const TContentRecord &stamp = items.stamp.first();
    QCOMPARE(stamp.item_id, "1");
    QCOMPARE(stamp.kind, "s");
    QCOMPARE(stamp.chara_id, "1");
    QCOMPARE(stamp.file_name, "https://a/1.png");
    QCOMPARE(stamp.title, "にこ");
    QCOMPARE(stamp.content_text, "c");
    QCOMPARE(items.image.size(), 2);
    QCOMPARE(items.image.at(1).item_id, "102");
    QCOMPARE(items.free_talk.first().title, "やあ");
    QCOMPARE(items.telephone.first().file_time, "12");
    QCOMPARE(items.alarm.first().item_id, "401");
    QCOMPARE(items.schedule_image.first().item_id, "501");
    QCOMPARE(items.schedule_voice.first().item_id, "601");
    QCOMPARE(items.events.first().item_id, "701");
}

void CatalogueTest::toleratesBadInput_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("stamps");
    QTest::addColumn<int>("images");
    QTest::addColumn<QString>("firstStampFile");

    QTest::newRow("empty object") << QByteArray("{}") << 0 << 0 << "";
    QTest::newRow("images missing") << QByteArray(R"({"stamp":[{"item_id":"1","file_name":"f"}]})") << 1 << 0
                                    << "f";
    QTest::newRow("images null") << QByteArray(R"({"stamp":[],"image":null})") << 0 << 0 << "";
    // A list that is an object counts as no list, while an empty object inside a list still makes
    // a record.
    QTest::newRow("array is an object")
        << QByteArray(R"({"stamp":{"item_id":"1"},"image":[{}]})") << 0 << 1 << "";
    // Of the five elements only one is an object; the nested array is dropped like the number, the
    // text and the null.
    QTest::newRow("elements not objects left out")
        << QByteArray(R"({"stamp":[5,"x",null,{"item_id":"2","file_name":"g"},[]]})") << 1 << 0 << "g";
    // The wrong type costs only that member: the record stays and its file name is still read.
    QTest::newRow("member not a string stays empty")
        << QByteArray(R"({"stamp":[{"item_id":7,"file_name":"h","title":{"a":1}}]})") << 1 << 0 << "h";
}

void CatalogueTest::toleratesBadInput()
{
    QFETCH(QByteArray, json);
    QFETCH(int, stamps);
    QFETCH(int, images);
    QFETCH(QString, firstStampFile);

    const TDataClass items = TDataClass::fromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(items.stamp.size(), stamps);
    QCOMPARE(items.image.size(), images);
    // first() may not be called on an empty list, so rows expecting no stamps stop here.
    if (stamps > 0) {
        QCOMPARE(items.stamp.first().file_name, firstStampFile);
        QVERIFY(items.stamp.first().title.isEmpty());
    }
}

void CatalogueTest::callSearchTakesFirstContainedName()
{
    AppMedia media;
    const auto clip = [](const char *name) {
        return SoundClip{QLatin1String(name), QUrl(QStringLiteral("file:///x")), 1};
    };
    // The call search asks whether the wanted text contains a clip's name and takes the first that
    // fits. "call_01" contains "call_0", which stands earlier, so the exact name after it is not
    // reached.
    media.CallClip = {clip("call_standard"), clip("call_0"), clip("call_01")};
    media.VoiceClip = {clip("voice_01"), clip("voice_011")};
    QCOMPARE(media.CallSearch(QStringLiteral("call_01"))->name, "call_0");
    QCOMPARE(media.CallSearch(QStringLiteral("x_call_standard_y"))->name, "call_standard");
    QVERIFY(!media.CallSearch(QStringLiteral("call_1")));
    // The voice search wants the whole name: "voice_011" passes over "voice_01" although that
    // stands first and is contained in it.
    QCOMPARE(media.VoiceSearch(QStringLiteral("voice_011"))->name, "voice_011");
    QVERIFY(!media.VoiceSearch(QStringLiteral("voice_0")));
}

void CatalogueTest::loadsMediaWithRealLengths()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    folder.mkpath(QStringLiteral("clips"));
    folder.mkpath(QStringLiteral("pictures"));
    // The names carry no ending; the files written below show where they are looked for,
    // clips/NAME.wav and pictures/NAME.png. No file is written for call_gone and window_gone.
    write(folder.filePath("media.json"), R"({
        "CallClip": [{"name": "call_standard"}, {"name": "call_broken"}, {"name": "call_gone"}],
        "EventsCallClip": [{"name": "event_new_year"}],
        "VoiceClip": [{"name": "voice_01"}],
        "WindowSprite": [{"name": "window_sunny"}, {"name": "window_gone"}]})");
    write(folder.filePath("clips/call_standard.wav"), wav(18.5));
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    // Four unknown letters stand where the first chunk should be.
    write(folder.filePath("clips/call_broken.wav"), QByteArray("RIFF\x10\0\0\0WAVEjunk", 16));
    // The length has to come from the file's own header: 352800 bytes at 176400 a second are 2
    // seconds, but would be 8 at the default mono rate.
    write(folder.filePath("clips/event_new_year.wav"), wav(2.0, 44100, 2));
    write(folder.filePath("clips/voice_01.wav"), wav(0.75));
    write(folder.filePath("pictures/window_sunny.png"), QByteArray("png"));

    const AppMedia media = AppMedia::load(dir.path());
    // Of three listed calls one is left, as the broken file and the absent one are both dropped.
    QCOMPARE(media.CallClip.size(), 1);
    QCOMPARE(media.CallClip.first().name, "call_standard");
    QVERIFY(qAbs(media.CallClip.first().length - 18.5) < 0.001);
    QVERIFY(qAbs(media.EventsCallClip.first().length - 2.0) < 0.001);
    QVERIFY(qAbs(media.VoiceClip.first().length - 0.75) < 0.001);
    QCOMPARE(media.VoiceClip.first().source, QUrl::fromLocalFile(folder.filePath("clips/voice_01.wav")));
    QCOMPARE(media.WindowSprite.size(), 1);
    QVERIFY(media.TalkLumoVoice.isEmpty());
    QVERIFY(AppMedia::load(folder.filePath("nowhere")).CallClip.isEmpty());

    // Read again, the same list gives the same media; a list written again is read again.
    QCOMPARE(AppMedia::load(dir.path()).CallClip.first().source, media.CallClip.first().source);
    // Opening for writing empties the file first, so nothing of the longer list is left behind the
    // shorter one.
    write(folder.filePath("media.json"), R"({"VoiceClip": [{"name": "voice_01"}]})");
    const AppMedia rewritten = AppMedia::load(dir.path());
    QVERIFY(rewritten.CallClip.isEmpty());
    QCOMPARE(rewritten.VoiceClip.size(), 1);
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
