/*
 * Checks how one talk line is turned into a TalkLine: which token it becomes, the text its bubble
 * shows, the picture position, the clip and the side it stands on. The tables pair a line with the
 * path it comes by, Live or Replay, since the two recognise different tags and test them in a
 * different order. Nearly every test builds a TalkMarkup over the fixture's catalogue and media
 * and compares the fields of what read() returns. Expected positions and lengths therefore follow
 * from the fixture's records, and change with them.
 */
#include "talk/markup/TalkMarkup.h"
#include "talk/markup/TalkUtil.h"
#include "tests/markup/MarkupFixture.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(TalkToken)
Q_DECLARE_METATYPE(TalkPath)
Q_DECLARE_METATYPE(WindowPicture)

using MarkupFixture::catalogue;
using MarkupFixture::media;

// Qt Test runs the private slots and calls the one ending in _data first, to fill the table for
// its namesake. That namesake then runs once for each row, and a failed row does not stop the
// next.
class TalkMarkupTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLine_data();
    void readsLine();
    void weatherAndWindow_data();
    void weatherAndWindow();
    void sides_data();
    void sides();
    void remindCarriesSchedule();
    void lengthText_data();
    void lengthText();
    void emptyCatalogue();

private:
    // The tests only read these two, so one copy serves every row.
    TDataClass m_items = catalogue();
    AppMedia m_media = media();
};

void TalkMarkupTest::readsLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<TalkPath>("path");
    QTest::addColumn<TalkToken>("token");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // In these rows -1 means the line has no picture, and an empty clip name means it has no clip.
    QTest::addColumn<QString>("clipName");

    const auto live = TalkPath::Live;
    const auto replay = TalkPath::Replay;
    const QString missed = QStringLiteral("不在着信");
    // Positions count the stamps first and the pictures after them. With three stamps and two
    // pictures, stamp 3 is at 2, image 101 at 3 and image 102 at 4.
    QTest::newRow("stamp") << "[stamp:3]" << live << TalkToken::Stamp << "" << 2 << "";
    // An unknown stamp falls back to position 1, the second stamp, not the first.
    QTest::newRow("stamp unknown id -> position 1")
        << "[stamp:999]" << live << TalkToken::Stamp << "" << 1 << "";
    // Words around the tag still leave a stamp, but id 3 is no longer found: the position is the
    // fallback 1 instead of 2. Line breaks after the tag, in the next row, do no such harm.
    QTest::newRow("stamp amid words") << "ねえ[stamp:3]みて" << replay << TalkToken::Stamp << "" << 1 << "";
    QTest::newRow("stamp with line breaks") << "[stamp:3]<br>\r\n"
                                            << live << TalkToken::Stamp << "" << 2 << "";
    QTest::newRow("image") << "[image:102]" << live << TalkToken::Image << "" << 4 << "";
    // Position 3 is the first one after the three stamps, so the fallback is a picture and never a
    // stamp.
    QTest::newRow("image unknown id -> first picture")
        << "[image:999]" << replay << TalkToken::Image << "" << 3 << "";
    // The order of the tests decides, not the order in the line. The extra tag in front also
    // spoils the id, so stamp 1 gives the fallback 1 and not its own position 0.
    QTest::newRow("stamp tested before voice")
        << "[voice:201][stamp:1]" << live << TalkToken::Stamp << "" << 1 << "";

    // The ids 0 to -3 name fixed calls and need no record: 0 is the standard call, and -1, -2 and
    // -3 are the first, second and third event clip.
    QTest::newRow("telephone 0") << "[telephone:0]" << live << TalkToken::Telephone << missed << -1
                                 << "call_standard";
    QTest::newRow("telephone -1 new year")
        << "[telephone:-1]" << replay << TalkToken::Telephone << missed << -1 << "event_new_year";
    QTest::newRow("telephone -2 christmas")
        << "[telephone:-2]" << live << TalkToken::Telephone << missed << -1 << "event_christmas";
    QTest::newRow("telephone -3 birthday")
        << "[telephone:-3]" << live << TalkToken::Telephone << missed << -1 << "event_birthday";
    // The blank belongs to the id. Trimming it would turn this into the standard call instead of
    // the record " 0" with call_02.
    QTest::newRow("telephone blank 0 is a record id")
        << "[telephone: 0]" << live << TalkToken::Telephone << missed << -1 << "call_02";
    QTest::newRow("telephone record")
        << "[telephone:301]" << live << TalkToken::Telephone << missed << -1 << "call_01";
    QTest::newRow("telephone unknown -> standard call")
        << "[telephone:999]" << live << TalkToken::Telephone << missed << -1 << "call_standard";
    // The record exists, but its file name call_unknown contains no clip's name, so the standard
    // call steps in as it does for an unknown id.
    QTest::newRow("telephone record without clip")
        << "[telephone:302]" << replay << TalkToken::Telephone << missed << -1 << "call_standard";
    QTest::newRow("misscall live") << "[misscall:-2]" << live << TalkToken::MissCall << missed << -1
                                   << "event_christmas";
    // Only the live path knows this tag; on replay the same line stays plain text, tag included.
    QTest::newRow("misscall stored row replays as text")
        << "[misscall:-1]" << replay << TalkToken::Text << "[misscall:-1]" << -1 << "";
    // The text is the clip's length in whole seconds, cut and not rounded: 12.0 gives 00:12, 75.9
    // gives 01:15 and 18.4 gives 00:18.
    QTest::newRow("receivedcall shows length")
        << "[receivedcall:301]" << replay << TalkToken::ReceivedCall << "00:12" << -1 << "call_01";
    QTest::newRow("receivedcall minutes")
        << "[receivedcall: 0]" << replay << TalkToken::ReceivedCall << "01:15" << -1 << "call_02";
    QTest::newRow("receivedcall 0 uses the standard call")
        << "[receivedcall:0]" << replay << TalkToken::ReceivedCall << "00:18" << -1 << "call_standard";
    // The reverse of misscall: this tag is read on replay only.
    QTest::newRow("receivedcall not live")
        << "[receivedcall:0]" << live << TalkToken::Text << "[receivedcall:0]" << -1 << "";
    QTest::newRow("remote not live") << "[remote:https://a/x.png]" << live << TalkToken::Text
                                     << "[remote:https://a/x.png]" << -1 << "";

    QTest::newRow("voice") << "[voice:201]" << live << TalkToken::Voice << "えへへ、うれしいな♪" << -1
                           << "voice_01";
    // The bubble shows the record's title even when there is no clip to play.
    QTest::newRow("voice record without clip")
        << "[voice:202]" << live << TalkToken::Voice << "clip missing" << -1 << "";
    // Without a record there is no title, so the line itself is shown, yet the token remains
    // Voice.
    QTest::newRow("voice unknown shows as written")
        << "[voice:999]" << replay << TalkToken::Voice << "[voice:999]" << -1 << "";

    QTest::newRow("plain") << "こんにちは" << live << TalkToken::Text << "こんにちは" << -1 << "";
    // Decoding &amp; leaves &lt;, which must be decoded in turn; handling &amp; last would leave
    // the entity in the text.
    QTest::newRow("double-encoded angle brackets")
        << "&amp;lt;b&amp;gt;" << live << TalkToken::Text << "<b>" << -1 << "";
    QTest::newRow("encoded slash") << "a&#x2F;b" << replay << TalkToken::Text << "a/b" << -1 << "";
    QTest::newRow("every entity") << "&amp;&quot;&#x27;&#x2F;&#96;&lt;&gt;" << live << TalkToken::Text
                                  << "&\"'/`<>" << -1 << "";
    // This entity stands for an opening bracket but is not among those decoded, so no stamp tag
    // comes into being.
    QTest::newRow("unknown entity stays as written")
        << "&#x5B;stamp:3]" << live << TalkToken::Text << "&#x5B;stamp:3]" << -1 << "";
    // The next rows hold two tags each to pin the order: live tests window, then remind, then
    // voice; replay tests telephone, then remind, then window.
    QTest::newRow("live: window before remind")
        << "[remind:{}][window:rain]" << live << TalkToken::Window << "" << -1 << "";
    QTest::newRow("replay: remind before window")
        << "[window:rain][remind:{}]" << replay << TalkToken::Remind << "" << -1 << "";
    QTest::newRow("replay: telephone before remind")
        << "[remind:{}][telephone:0]" << replay << TalkToken::Telephone << missed << -1 << "call_standard";
    QTest::newRow("live: remind before voice")
        << "[voice:201][remind:{}]" << live << TalkToken::Remind << "" << -1 << "";
}

void TalkMarkupTest::readsLine()
{
    QFETCH(QString, line);
    QFETCH(TalkPath, path);
    QFETCH(TalkToken, token);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, clipName);

    const TalkLine read = TalkMarkup(m_items, m_media).read(line, path);
    QCOMPARE(read.token, token);
    QCOMPARE(read.bubbleText(), text);
    QCOMPARE(read.picturePosition, position);
    // A row cannot hold a missing clip, so none is compared as an empty name.
    QCOMPARE(read.clip ? read.clip->name : QString(), clipName);
}

void TalkMarkupTest::weatherAndWindow_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<TalkToken>("token");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<WindowPicture>("window");

    // The tag's content is split at commas: the first part is the code, the second the text, and a
    // third is dropped.
    QTest::newRow("weather keeps the second part")
        << "[weather_now:rain,雨だね,余分]" << TalkToken::WeatherNow << "rain"
        << "雨だね" << WindowPicture::Cloudy;
    QTest::newRow("weather without text") << "[weather_now:snow]" << TalkToken::WeatherNow << "snow"
                                          << "" << WindowPicture::Cloudy;
    QTest::newRow("clear-day") << "[window:clear-day]" << TalkToken::Window << "clear-day"
                               << "" << WindowPicture::Sunny;
    QTest::newRow("clear-night") << "[window:clear-night]" << TalkToken::Window << "clear-night"
                                 << "" << WindowPicture::Sunny;
    QTest::newRow("sleet") << "[window:sleet]" << TalkToken::Window << "sleet"
                           << "" << WindowPicture::Snowy;
    QTest::newRow("hail") << "[window:hail]" << TalkToken::Window << "hail"
                          << "" << WindowPicture::Snowy;
    QTest::newRow("fog") << "[window:fog]" << TalkToken::Window << "fog"
                         << "" << WindowPicture::Rainy;
    QTest::newRow("thunderstorm") << "[window:thunderstorm]" << TalkToken::Window << "thunderstorm"
                                  << "" << WindowPicture::Rainy;
    // A code without an entry of its own gets the cloudy picture.
    QTest::newRow("outside the table")
        << "[window:partly-cloudy-day]" << TalkToken::Window << "partly-cloudy-day"
        << "" << WindowPicture::Cloudy;
    // "snowy" contains "snow" and is still unknown, so a search by prefix or part would fail here.
    QTest::newRow("whole code only") << "[window:snowy]" << TalkToken::Window << "snowy"
                                     << "" << WindowPicture::Cloudy;
}

void TalkMarkupTest::weatherAndWindow()
{
    QFETCH(QString, line);
    QFETCH(TalkToken, token);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(WindowPicture, window);

    // Both paths must agree on these tags, so each row is read twice.
    for (TalkPath path : {TalkPath::Live, TalkPath::Replay}) {
        const TalkLine read = TalkMarkup(m_items, m_media).read(line, path);
        QCOMPARE(read.token, token);
        QCOMPARE(read.weatherCode, code);
        QCOMPARE(read.bubbleText(), text);
        // The window given in the weather rows only fills the column and is not compared.
        if (token == TalkToken::Window)
            QCOMPARE(read.window, window);
    }
}

void TalkMarkupTest::sides_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("userSide");

    // Stamp, voice and text follow the flag handed to onUserSide(); the other kinds stay on the
    // far side even when it is true.
    QTest::newRow("stamp") << "[stamp:1]" << true;
    QTest::newRow("voice") << "[voice:201]" << true;
    QTest::newRow("text") << "やあ" << true;
    QTest::newRow("image") << "[image:101]" << false;
    QTest::newRow("telephone") << "[telephone:0]" << false;
    QTest::newRow("window") << "[window:rain]" << false;
    QTest::newRow("weather") << "[weather_now:rain,雨]" << false;
    QTest::newRow("remind") << "[remind:{}]" << false;
}

void TalkMarkupTest::sides()
{
    QFETCH(QString, line);
    QFETCH(bool, userSide);

    const TalkLine read = TalkMarkup(m_items, m_media).read(line, TalkPath::Live);
    QCOMPARE(read.onUserSide(true), userSide);
    // With the flag false no kind of line may land on the user's side.
    QVERIFY(!read.onUserSide(false));
}

void TalkMarkupTest::remindCarriesSchedule()
{
    // The name holds brackets of its own, so the tag must not end at the first closing bracket it
    // meets.
    const QString schedule =
        QStringLiteral(R"({"event_id":4,"event_name":"[歯医者]","event_seal":"hospital"})");
    const TalkLine read =
        TalkMarkup(m_items, m_media).read(QStringLiteral("[remind:") + schedule + u']', TalkPath::Replay);
    QCOMPARE(read.token, TalkToken::Remind);
    // The schedule is optional and has to be checked before the lines below look into it.
    QVERIFY(read.schedule);
    QCOMPARE(read.schedule->event_id, 4);
    QCOMPARE(read.schedule->event_name, QStringLiteral("[歯医者]"));
    QCOMPARE(read.schedule->event_seal, QStringLiteral("hospital"));

    // A schedule that cannot be read, or whose members have the wrong types, shows as written.
    for (const QString &broken :
         {QStringLiteral(R"({"event_id":"4"})"), QStringLiteral(R"({"isRemind":"true"})"),
          QStringLiteral(R"({"event_name":)"), QStringLiteral("[1]")}) {
        // Announced before the read, because Qt Test matches it against later messages. If the
        // warning does not come, the test fails, so each broken schedule must be reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shown as text")));
        const TalkLine text =
            TalkMarkup(m_items, m_media).read(QStringLiteral("[remind:") + broken + u']', TalkPath::Live);
        QCOMPARE(text.token, TalkToken::Text);
        QCOMPARE(text.displayText, QStringLiteral("[remind:") + broken + u']');
    }

    // Unlike in a schedule, a closing bracket inside the address is taken out: "b].png" becomes
    // "b.png".
    const TalkLine remote =
        TalkMarkup(m_items, m_media).read(QStringLiteral("[remote:https://a/b].png]"), TalkPath::Replay);
    QCOMPARE(remote.token, TalkToken::Remote);
    QCOMPARE(remote.address, QStringLiteral("https://a/b.png"));
}

void TalkMarkupTest::lengthText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "00:00";
    QTest::newRow("under a second") << 0.9 << "00:00";
    // Parts of a second are cut off, so 59.99 stays at 59 and never rounds up to a full minute.
    QTest::newRow("just under a minute") << 59.99 << "00:59";
    QTest::newRow("minute and a quarter") << 75.5 << "01:15";
    QTest::newRow("ten minutes") << 600.0 << "10:00";
    // A negative length and NaN both count as zero.
    QTest::newRow("negative") << -5.0 << "00:00";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "00:00";
    // 2147483647 seconds are 35791394 minutes and 7 seconds; the minutes simply grow beyond two
    // digits.
    QTest::newRow("longest int") << 2147483647.0 << "35791394:07";
    // Longer values stop at the largest int. The limit has to be applied while the value is still
    // a double, as converting one outside the int range is undefined in C++.
    QTest::newRow("past the int range") << 4294967295.0 << "35791394:07";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "35791394:07";
}

void TalkMarkupTest::lengthText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(TalkMarkup::lengthText(seconds), text);
}

void TalkMarkupTest::emptyCatalogue()
{
    const TDataClass none;
    const AppMedia noMedia;
    const TalkMarkup markup(none, noMedia);
    // The fallback stays 1 with no stamps at all, so a position is no proof that a record exists
    // there.
    QCOMPARE(markup.read(QStringLiteral("[stamp:1]"), TalkPath::Live).picturePosition, 1);
    // With no stamps in front, the first picture's place is 0.
    QCOMPARE(markup.read(QStringLiteral("[image:1]"), TalkPath::Live).picturePosition, 0);
    const TalkLine call = markup.read(QStringLiteral("[receivedcall:0]"), TalkPath::Replay);
    // Even the standard call is missing here; the bubble is then empty and does not show 00:00.
    QVERIFY(!call.clip);
    QCOMPARE(call.bubbleText(), QString());
    // This asks for the third event clip of an empty list, which must give no clip and not reach
    // past the end.
    QCOMPARE(markup.read(QStringLiteral("[telephone:-3]"), TalkPath::Live).clip, std::nullopt);
}

QTEST_GUILESS_MAIN(TalkMarkupTest)
#include "tst_talk_markup.moc"
