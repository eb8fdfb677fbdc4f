// The media the app ships (made by scripts/make-app-media) fit the catalogue the server hands out.
#include "planner/alarms/AlarmNotification.h"
#include "sound/AppMedia.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Loads the media folder and the server's catalogue once, then checks that each catalogue entry of
// the two clip kinds finds a clip and that lists, lengths and pictures have the expected shape.
// initTestCase() fills both members before any other slot or data function runs, and a failure
// there skips the rest. The tests only read that shared state, so they don't depend on each
// other's order.
class AppMediaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void callsInTheirPlaces();
    void alarmVoicesByTheirSoundNames();
    void catalogueClipsExist_data();
    void catalogueClipsExist();
    void picturesDecode();

private:
    AppMedia m_media;
    QJsonObject m_catalogue;
};

void AppMediaTest::initTestCase()
{
    m_media = AppMedia::load(AppMedia::defaultFolder());
    QVERIFY2(!m_media.CallClip.isEmpty(), "no media: run scripts/make-app-media");
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/server/data/catalogue.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_catalogue = QJsonDocument::fromJson(file.readAll()).object();
    // Malformed JSON or a root that isn't an object also ends up as an empty object, so this one
    // check covers both.
    QVERIFY(!m_catalogue.isEmpty());
}

void AppMediaTest::callsInTheirPlaces()
{
    QCOMPARE(m_media.CallClip.first().name, "call_standard");
    // A failed QCOMPARE returns from the test, which keeps the at() calls below in range.
    QCOMPARE(m_media.EventsCallClip.size(), 3);
    QCOMPARE(m_media.EventsCallClip.at(0).name, "call_new_year");
    QCOMPARE(m_media.EventsCallClip.at(1).name, "call_christmas");
    QCOMPARE(m_media.EventsCallClip.at(2).name, "call_birthday");
    QVERIFY(!m_media.TalkLumoVoice.isEmpty());
    for (const QList<SoundClip> *clips : {&m_media.CallClip, &m_media.EventsCallClip, &m_media.VoiceClip,
                                          &m_media.TalkLumoVoice, &m_media.AlarmClip}) {
        for (const SoundClip &clip : *clips) {
            QVERIFY2(clip.length > 0.5 && clip.length < 60, qPrintable(clip.name));
            // toLocalFile() is empty for a URL that isn't a local file, so such a source fails
            // here too.
            QVERIFY(QFile::exists(clip.source.toLocalFile()));
        }
    }
}

void AppMediaTest::alarmVoicesByTheirSoundNames()
{
    // The alarm notifications name their sound; the same voices play on the alarm screen.
    QCOMPARE(m_media.AlarmClip.size(), int(AlarmNotification::voiceFiles.size()));
    // The size check above keeps voiceFiles[voice] in range; the lists must also agree in order,
    // since they are compared index by index.
    for (int voice = 0; voice < m_media.AlarmClip.size(); ++voice) {
        const SoundClip &clip = m_media.AlarmClip.at(voice);
        QCOMPARE(clip.name, AlarmNotification::voiceFiles[voice]);
        QVERIFY2(clip.length > 2 && clip.length < 10, qPrintable(clip.name));
    }
}

void AppMediaTest::catalogueClipsExist_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fileTime");
    for (const char *kind : {"free_talk", "telephone"}) {
        // A kind missing from the catalogue reads as an empty array and adds no rows.
        for (const QJsonValue &entry : m_catalogue.value(QLatin1String(kind)).toArray()) {
            const QJsonObject record = entry.toObject();
            const QString fileName = record.value(QLatin1String("file_name")).toString();
            QTest::addRow("%s %s", kind, qPrintable(fileName))
                << QString::fromLatin1(kind) << fileName
                << record.value(QLatin1String("file_time")).toString();
        }
    }
}

void AppMediaTest::catalogueClipsExist()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    QFETCH(QString, fileTime);

    if (kind == QLatin1String("free_talk")) {
        QVERIFY(m_media.VoiceSearch(fileName));
        return;
    }
    // The first contained name must be the call itself, not a clip whose name is part of it.
    const auto clip = m_media.CallSearch(fileName);
    // Must come before the dereference below, as a search without a match would otherwise be read
    // through.
    QVERIFY(clip);
    QCOMPARE(clip->name, fileName);
    // An entry without a text file_time skips the length check. Otherwise the clip's length is cut
    // to whole seconds, so 12.9 matches "12" but 13.0 does not.
    if (!fileTime.isEmpty())
        QCOMPARE(int(clip->length), fileTime.toInt());
}

void AppMediaTest::picturesDecode()
{
    QCOMPARE(m_media.WindowSprite.size(), 4);
    QCOMPARE(m_media.BackgroundSprite.size(), 6);
    for (const QList<QUrl> *pictures : {&m_media.WindowSprite, &m_media.BackgroundSprite}) {
        for (const QUrl &url : *pictures) {
            const QImage image(url.toLocalFile());
            // A missing file and one that can't be decoded both give a null image.
            QVERIFY2(!image.isNull(), qPrintable(url.toString()));
            QVERIFY(image.width() >= 256);
        }
    }
    // Order matters here: the room picture must stay first and the ichigo one last.
    QVERIFY(m_media.BackgroundSprite.first().fileName().contains(QLatin1String("room")));
    QVERIFY(m_media.BackgroundSprite.last().fileName().contains(QLatin1String("ichigo")));
}

QTEST_GUILESS_MAIN(AppMediaTest)
#include "tst_app_media.moc"
