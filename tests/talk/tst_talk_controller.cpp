// The talk screen's lines, replay, reminders, greetings and navigation, moved by the manual clock.
#include "net/chat/ReplyDelivery.h"
#include "net/chat/SocketIOManager.h"
#include "net/socketio/SocketIOClient.h"
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "sound/AudioSource.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"
#include "store/sqlite/SqliteDatabase.h"
#include "talk/LumoTalkController.h"
#include "talk/StoreTalkPlanner.h"
#include "tests/net/RawPeer.h"
#include "tests/support/TestEngine.h"
#include "tests/talk/TalkFakes.h"
#include "ui/ErrorPopUpManager.h"

#include "platform/json/JsonMapper.h"
#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {
// No web view can be made while the guard lives.
auto withoutWebView()
{
    // The variable is unset, not put back to an earlier value, when the guard dies. The caller has
    // to keep the returned guard in a named variable that outlives the engine; a discarded result
    // would end the effect at once.
    qputenv("QT_WEBVIEW_PLUGIN", "none");
    return qScopeGuard([] { qunsetenv("QT_WEBVIEW_PLUGIN"); });
}

// The positions matter as much as the ids. Stamps 1, 2 and 7 take places 0, 1 and 2, and image 100
// follows them at 3, so the token [stamp:2] is expected as idStamps 1 and [image:100] as idStamps
// 3. Adding a stamp here shifts the picture's number in the tests.
TDataClass catalogue()
{
    TDataClass items;
    for (const char *id : {"1", "2", "7"}) {
        Tstamp stamp;
        stamp.item_id = QLatin1String(id);
        items.stamp.append(stamp);
    }
    Timage image;
    image.item_id = QStringLiteral("100");
    items.image.append(image);
    Tfree_talk voice;
    voice.item_id = QStringLiteral("5");
    voice.file_name = QStringLiteral("voice_01");
    voice.title = QStringLiteral("えへへ、呼んでくれてうれしいな。");
    items.free_talk.append(voice);
    return items;
}

// Makes an entry still waiting for its reminder, since isRemind is set to true for all of them.
// The start is text in the form "yyyy-MM-dd HH:mm", and an id of -1 is used where the store is to
// give the real one.
TSchedule schedule(int id, const QString &name, const QString &start, const QString &seal)
{
    TSchedule entry;
    entry.event_id = id;
    entry.event_name = name;
    entry.start_time = start;
    entry.isRemind = true;
    entry.event_seal = seal;
    return entry;
}

// Wraps the entry's JSON as [remind:{...}], the form the log keeps. Tests use it both to plant a
// line and to compare with what the controller stored, so a change in the entry, such as isRemind,
// changes the expected text too.
QString remindToken(const TSchedule &entry)
{
    return QStringLiteral("[remind:") + QString::fromUtf8(JsonMapper::toJson(entry)) + QStringLiteral("]");
}

// A talk screen with its neighbours, as a scene makes it; the clock starts at 09:00 local.
struct Talk
{
    // The TestEngine has to be made before the Talk and so outlives it. With greet left false the
    // first-start greeting is kept out of the way, so a test's rows start at 0; with greet true
    // the preference stays as the test set it.
    explicit Talk(TestEngine &t, bool greet = false)
    {
        // This has to be written before componentComplete() below, which is where the controller
        // looks at the preference and starts a greeting.
        if (!greet)
            t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        // The sound services are started before anything asks for their Instance(), which the next
        // lines and the voice test rely on.
        t.services().effects().start();
        t.services().voice().start();
        t.services().state().start();
        effects = CorvelSoundEffectPlayer::Instance();
        log.CreateSchedulesTable();
        // Four places for the catalogue's three stamps and one picture.
        pictures.size = 4;
        // The controller gets addresses of this struct's own members, so a Talk must stay where it
        // was made. The services go in before componentComplete(), since a greeting may start
        // there and needs the log.
        controller.setServices({&log, &planner, &link, &pictures, &items});
        controller.componentComplete();
    }
    // One name per row, hidden rows included, in the order of the model. Comparing the whole list
    // therefore also catches a bubble too many.
    QStringList kinds() const
    {
        QStringList names;
        for (int row = 0; row < controller.bubbles()->rowCount(); ++row)
            names.append(TalkBubbleModel::kindName(controller.bubbles()->at(row).kind));
        return names;
    }
    // The texts of all rows, hidden ones included. Stamps, pictures and windows have an empty text
    // and still take a place in the list.
    QStringList texts() const
    {
        QStringList all;
        for (int row = 0; row < controller.bubbles()->rowCount(); ++row)
            all.append(controller.bubbles()->at(row).MessageText);
        return all;
    }
    const MassegeInput &bubble(int row) const { return controller.bubbles()->at(row); }

    // The order of the members is needed: the planner is built from the log, and the controller
    // comes last so that it is destroyed first, while everything it was given still exists.
    TDataClass items = catalogue();
    DatabaseHelper log;
    StoreTalkPlanner planner{log};
    RecordingTalkLink link;
    AddressTalkPictures pictures;
    CorvelSoundEffectPlayer *effects = nullptr;
    LumoTalkController controller;
};

// The chat session on a scripted peer of the test's own, storing into the talk's log file: what
// the peer pushes reaches the talk as a chat server's reply would. Frames arrive in real time;
// the app's time is the manual clock, moved only by the test.
struct ChatPeer
{
    // The peer does not open the link by itself, because open() below plays the handshake step by
    // step. The client is made before start(), and it needs the address of a peer that already
    // listens.
    ChatPeer()
    {
        peer.autoOpen = false;
        manager = std::make_unique<SocketIOManager>();
        new SocketIOClient({.url = peer.url()}, manager.get());
        manager->start();
    }
    // The link opened, with pings ten minutes apart: the clock moves by a few minutes while none
    // is sent.
    bool open()
    {
        // Waiting here runs the event loop in real time and leaves the manual clock where it is.
        // Each step returns false on a timeout, so the test stops at its QVERIFY rather than
        // failing later in an unclear way.
        if (!QTest::qWaitFor([&] { return !peer.links.isEmpty(); }))
            return false;
        // The leading 0 is the Engine.IO open packet. The client answers it with 40, the request
        // to join the default namespace, and only the 40 sent back with a sid makes the socket
        // count as connected.
        peer.send(QStringLiteral(
            R"(0{"sid":"s1","upgrades":[],"pingInterval":600000,"pingTimeout":600000,"maxPayload":1000000})"));
        if (!QTest::qWaitFor([&] { return peer.last().received.contains(QStringLiteral("40")); }))
            return false;
        peer.send(QStringLiteral(R"(40{"sid":"n1"})"));
        return QTest::qWaitFor([&] { return manager->socket->connected(); });
    }
    // Sends a Socket.IO event: 4 for a message, 2 for an event, then the name and payload as a
    // JSON array. The tests use "publish" for a reply and "publishme" for the echo of the user's
    // own line. The commas in the value divide it into lines.
    void push(const char *event, const QString &value)
    {
        const QJsonObject payload{{QStringLiteral("chara_id"), QStringLiteral("1")},
                                  {QStringLiteral("value"), value},
                                  {QStringLiteral("reply_time"), QStringLiteral("10:00")}};
        // Both arguments go into one arg() call, which fills the places in a single pass. With two
        // chained calls, a %1 or %2 inside the first text would be replaced as well.
        peer.send(QStringLiteral("42[\"%1\",%2]")
                      .arg(QLatin1String(event),
                           QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact))));
    }
    // A reply pushed and stored: true once the log holds that many rows.
    bool reply(const QString &value, DatabaseHelper &log, int rows)
    {
        // The count is the total in the log after this reply, not the number of lines added. For
        // "b1,b2" on top of two stored lines it is 4. Only storage is awaited; showing the lines
        // needs the manual clock to move.
        push("publish", value);
        return QTest::qWaitFor([&] { return storedLines(log).size() == rows; });
    }

    // The peer is declared first, so the manager and its socket are gone before the peer they talk
    // to is destroyed.
    RawPeer peer;
    std::unique_ptr<SocketIOManager> manager;
};

// Counts from 1 and joins with the comma that divides a reply into lines: numbered("l", 3) gives
// "l1,l2,l3".
QString numbered(const QString &stem, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(stem + QString::number(i));
    return lines.join(QLatin1Char(','));
}
} // namespace

// Each test makes its own TestEngine, so preferences, log and clock do not carry over. Slots
// ending in _data only fill the table of the slot with the same name, which then runs once per
// row. Tests check just before and just after a moment, since nothing delayed happens until
// advance() is called.
class TestTalkController : public QObject
{
    Q_OBJECT

private slots:
    // Replay must draw old lines without acting on them again. The three inserts get row ids 1 to
    // 3, and the call's bubble has to keep id 3 so that a later tap refers to the right row.
    void replayIsSilentAndKeepsRowIds()
    {
        TestEngine t;
        Talk talk(t);
        // The tester listens to the model's signals and fails the test if rows are inserted
        // without the proper notifications.
        QAbstractItemModelTester tester(talk.controller.bubbles());
        // The last argument tells who spoke: 1 gives a MeTalk bubble, 0 one of the character's.
        talk.log.InsertDB(1, QStringLiteral("おはよう"), QStringLiteral("08:00"), 1);
        talk.log.InsertDB(1, QStringLiteral("[stamp:2]"), QStringLiteral("08:01"), 0);
        talk.log.InsertDB(1, QStringLiteral("[telephone:0]"), QStringLiteral("08:02"), 0);
        QSignalSpy sounds(talk.effects, &CorvelSoundEffectPlayer::effectPlayed);
        QSignalSpy rings(&talk.controller, &LumoTalkController::callStart);

        talk.controller.InitSetNode();
        QCOMPARE(talk.kinds(), (QStringList{"MeTalk", "LumoraStamp", "LumoraCall"}));
        QCOMPARE(talk.bubble(0).MessageText, QStringLiteral("おはよう"));
        // Stamp 2 is the second in the catalogue, so its place counted from zero is 1.
        QCOMPARE(talk.bubble(1).idStamps, 1);
        QCOMPARE(talk.bubble(1).TimeText, QStringLiteral("08:01"));
        // A [telephone:0] line read from the log is shown as a missed call and does not ring.
        QCOMPARE(talk.bubble(2).MessageText, QStringLiteral("不在着信"));
        QCOMPARE(talk.bubble(2).idMissCall, 3);
        QVERIFY(talk.controller.eventManager());
        // A sound or ring started with a delay would show up within this second; checking at once
        // could miss it.
        t.advance(1.0);
        QCOMPARE(sounds.size(), 0);
        QCOMPARE(rings.size(), 0);
        // -1 means that no bubble is marked as the call last rung.
        QCOMPARE(talk.controller.recallMessage(), -1);
    }

    // Each row gives a line and the one bubble expected from it, with the number of sounds it
    // plays. The plain string literals work for the QString columns because QTest turns them into
    // QString.
    void livePathRendersEachToken_data()
    {
        QTest::addColumn<bool>("isMe");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("sounds");
        QTest::newRow("user text") << true << "こんにちは"
                                   << "MeTalk"
                                   << "こんにちは"
                                   << "10:00" << 1;
        // The server's HTML escape for the slash is undone before the text is shown.
        QTest::newRow("escaped slash") << true << "a&#x2F;b"
                                       << "MeTalk"
                                       << "a/b"
                                       << "10:00" << 1;
        QTest::newRow("user stamp") << true << "[stamp:7]"
                                    << "MeStamp"
                                    << ""
                                    << "10:00" << 1;
        QTest::newRow("character stamp") << false << "[stamp:1]"
                                         << "LumoraStamp"
                                         << ""
                                         << "10:00" << 1;
        QTest::newRow("picture") << false << "[image:100]"
                                 << "LumoraImage"
                                 << ""
                                 << "10:00" << 1;
        // The one row without a sound: a missed call is drawn silently.
        QTest::newRow("missed call") << false << "[misscall:0]"
                                     << "LumoraCall"
                                     << "不在着信"
                                     << "10:00" << 0;
        QTest::newRow("window") << false << "[window:snow]"
                                << "LumoraWindow"
                                << ""
                                << "10:00" << 1;
        // Of the three parts after the colon, the first selects the weather, the second becomes
        // the text and the third is dropped.
        QTest::newRow("weather keeps two parts") << false << "[weather_now:rain,雨だよ,余り]"
                                                 << "LumoraWeather"
                                                 << "雨だよ"
                                                 << "10:00" << 1;
        // A live line does not interpret [remote:...], so the whole token stays visible as
        // ordinary text.
        QTest::newRow("replay-only token is text") << false << "[remote:https://x/p.png]"
                                                   << "LumoraTalk"
                                                   << "[remote:https://x/p.png]"
                                                   << "10:00" << 1;
    }
    void livePathRendersEachToken()
    {
        QFETCH(bool, isMe);
        QFETCH(QString, line);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, time);
        QFETCH(int, sounds);
        TestEngine t;
        Talk talk(t);
        QSignalSpy played(talk.effects, &CorvelSoundEffectPlayer::effectPlayed);
        // Only the line, the speaker and the time are passed, so the controller uses its defaults
        // for the rest. kinds() is compared as a whole list, which also proves that a single
        // bubble came out.
        talk.controller.MessageAdd(isMe, line, QStringLiteral("10:00"));
        QCOMPARE(talk.kinds(), QStringList{kind});
        QCOMPARE(talk.bubble(0).MessageText, text);
        QCOMPARE(talk.bubble(0).TimeText, time);
        QCOMPARE(played.size(), sounds);
    }

    // The bubble shows the title of catalogue voice 5 at once, while the clip starts between 0.5
    // and 0.65 s later. The clip's name is the record's file_name with ".wav" added.
    void voiceLinePlaysItsClipAfterAPause()
    {
        TestEngine t;
        Talk talk(t);
        CorvelVoicePlayer *voice = CorvelVoicePlayer::Instance();
        QVERIFY(voice);
        talk.controller.MessageAdd(false, QStringLiteral("[voice:5]"), QStringLiteral("10:00"));
        QCOMPARE(talk.texts(), QStringList{"えへへ、呼んでくれてうれしいな。"});
        t.advance(0.5);
        QVERIFY(!voice->isPlaying());
        t.advance(0.15);
        QVERIFY(voice->isPlaying());
        QCOMPARE(voice->source().clip().fileName(), QStringLiteral("voice_01.wav"));
        // Without a record the fallback voice plays at once.
        voice->StopVoice();
        talk.controller.MessageAdd(false, QStringLiteral("[voice:99]"), QStringLiteral("10:01"));
        QVERIFY(voice->isPlaying());
        QCOMPARE(voice->source().clip(), voice->TalkLumoVoice.value(0));
    }

    // Bubbles are made before their pictures are there. idStamps remembers which place to ask for,
    // and UpdateAllMessageData() fills in the address once it is known. Stamp 999 is not in the
    // catalogue and falls back to place 1.
    void stampPicturesArriveLate()
    {
        TestEngine t;
        Talk talk(t);
        talk.controller.MessageAdd(false, QStringLiteral("[stamp:999]"), QStringLiteral("10:00"));
        talk.controller.MessageAdd(false, QStringLiteral("[image:100]"), QStringLiteral("10:00"));
        QCOMPARE(talk.bubble(0).idStamps, 1);
        QCOMPARE(talk.bubble(1).idStamps, 3);
        QVERIFY(talk.bubble(0).StampSprite.isEmpty());
        // The keys are the idStamps of the two bubbles, 1 for the stamp and 3 for the picture.
        talk.pictures.arrived[1] = QUrl(QStringLiteral("image://stamps/1"));
        talk.pictures.arrived[3] = QUrl(QStringLiteral("image://stamps/3"));
        talk.controller.UpdateAllMessageData();
        QCOMPARE(talk.bubble(0).StampSprite, QUrl(QStringLiteral("image://stamps/1")));
        QCOMPARE(talk.bubble(1).StampSprite, QUrl(QStringLiteral("image://stamps/3")));
    }

    // A live call is drawn before its row exists, so the controller has to work out the id that
    // row will get. If it were wrong, answering the call would touch another line of the log.
    void liveCallRingsWithTheIdItsInsertWillGet()
    {
        TestEngine t;
        Talk talk(t);
        // This takes row id 1, so the next insert would get 2, the number expected in both the
        // signal and the bubble.
        talk.log.InsertDB(1, QStringLiteral("a"), QStringLiteral("09:00"), 0);
        QSignalSpy rings(&talk.controller, &LumoTalkController::callStart);
        talk.controller.MessageAdd(false, QStringLiteral("[telephone:0]"), QStringLiteral("10:00"));
        QCOMPARE(rings.size(), 1);
        QCOMPARE(rings.first().at(1).toInt(), 2);
        QCOMPARE(talk.bubble(0).idMissCall, 2);
        // The bubble's row in the model, not the id in the log: the call is the first bubble,
        // hence 0.
        QCOMPARE(talk.controller.recallMessage(), 0);
        // Once that call is over, a line the chat link stored first carries its own row id.
        t.advance(CallPanelController::kRingSeconds + CallPanelController::kMissedCloseSeconds + 0.1);
        // The log holds a single row here, so the 9 can only come from the argument and not from a
        // guess at the next id.
        talk.controller.MessageAdd(false, QStringLiteral("[telephone:0]"), QStringLiteral("10:01"), false, 9);
        QCOMPARE(rings.last().at(1).toInt(), 9);
    }

    // Old lines are hidden, not removed, so row numbers stay valid. With 205 replayed lines and
    // one live line there are 206 rows, and 206 - 200 leaves the first six, rows 0 to 5, hidden.
    void onlyTheNewestTwoHundredStayVisible()
    {
        TestEngine t;
        Talk talk(t);
        for (int i = 0; i < 205; ++i)
            talk.controller.MessageAddStart(false, QString::number(i), QStringLiteral("10:00"), false, i + 1);
        // Replay does not trim; the next live line does.
        QCOMPARE(talk.controller.bubbles()->visibleCount(), 205);
        talk.controller.MessageAdd(false, QStringLiteral("new"), QStringLiteral("10:00"));
        QCOMPARE(talk.controller.bubbles()->rowCount(), 206);
        QCOMPARE(talk.controller.bubbles()->visibleCount(), 200);
        for (int row = 0; row < 206; ++row)
            QCOMPARE(talk.bubble(row).hidden, row < 6);
    }

    // The open replays the newest 200 lines at once; the log is trimmed to them once they are drawn.
    void replayTrimsTheLogAfterItsLinesAreDrawn()
    {
        TestEngine t;
        Talk talk(t);
        // Of the lines "0" to "204" the newest 200 start at "5", which is why that text is
        // expected first in both the talk and the trimmed log.
        for (int i = 0; i < 205; ++i)
            talk.log.InsertDB(1, QString::number(i), QStringLiteral("10:00"), 0);
        // Used here for the number of rows of character 1, since the list reads are limited to the
        // newest 200 and could not show 205.
        const auto stored = [&talk] { return talk.log.countUnreadByCharaId(1).first().integer("count"); };
        talk.controller.InitSetNode();
        QCOMPARE(talk.controller.bubbles()->rowCount(), 200);
        QCOMPARE(talk.bubble(0).MessageText, QStringLiteral("5"));
        // Right after the open the log is still whole; the trimming comes within the next 0.6 s.
        QCOMPARE(stored(), 205);
        t.advance(0.6);
        QCOMPARE(stored(), 200);
        // findByCharaId() gives the newest line first, so the list is reversed to reach the oldest
        // one kept.
        QCOMPARE(talk.log.findByCharaId(1).reversed().first().text("chat_log"), QStringLiteral("5"));
    }

    // The value is split at its comma and each part is both shown and stored. The placeholder 【名前】
    // is replaced before storing, so the log holds the finished text. A missed call is written as
    // [telephone:0], and because it was missed it must not ring now.
    void sendMultipleFillsTheNameAndStoresCallsAsTelephone()
    {
        TestEngine t;
        t.engine().preferences().setString(PrefKeys::UserName, QStringLiteral("ゆき"));
        Talk talk(t);
        QSignalSpy rings(&talk.controller, &LumoTalkController::callStart);
        talk.controller.SendMultipleMessage(false, QStringLiteral("【名前】さん,[misscall:0]"),
                                            QStringLiteral("12:00"));
        QCOMPARE(talk.kinds(), (QStringList{"LumoraTalk", "LumoraCall"}));
        QCOMPARE(talk.texts(), (QStringList{"ゆきさん", "不在着信"}));
        QCOMPARE(storedLines(talk.log), (QStringList{"ゆきさん", "[telephone:0]"}));
        // The greeting line took row 1 of the log, so the call refers to row 2.
        QCOMPARE(talk.bubble(1).idMissCall, 2);
        QCOMPARE(rings.size(), 0);
    }

    // One stored token unfolds into four bubbles: the announcement, the card and two lines that go
    // with the seal. All carry 15:30 from the schedule's start and not the 08:00 the row was
    // stored with.
    void replayedReminderUsesItsNotifyTime()
    {
        TestEngine t;
        Talk talk(t);
        // The quote marks in the name have to come through the JSON and the insert into the log
        // unchanged.
        const TSchedule entry = schedule(4, QStringLiteral("歯医者 'さくら'"),
                                         QStringLiteral("2026-04-01 15:30"), QStringLiteral("hospital"));
        talk.log.InsertDB(1, remindToken(entry), QStringLiteral("08:00"), 0);
        talk.controller.InitSetNode();
        QCOMPARE(talk.kinds(), (QStringList{"LumoraTalk", "LumoraRemind", "LumoraTalk", "LumoraTalk"}));
        // With no user name stored, the announcement calls the user 名無しさん.
        QCOMPARE(talk.texts(), (QStringList{"名無しさん、イベントの時間だよ～♪", "歯医者 'さくら'",
                                            "きょうはお医者さんに会いに行くの？", "おだいじにね♪"}));
        for (int row = 0; row < 4; ++row)
            QCOMPARE(talk.bubble(row).TimeText, QStringLiteral("15:30"));
        QCOMPARE(talk.bubble(1).sealIndex, 8);
        QCOMPARE(talk.bubble(1).ScheduleTime, QStringLiteral("2026-04-01 15:30"));
        // A replayed card gets a click time two seconds in the past.
        QCOMPARE(talk.bubble(1).ClickTime, t.clock().localNow().addSecs(-2));
    }

    // The schedule is read from the token where the markup found it, not from a fixed offset;
    // a token without a readable schedule is no card but the line as written.
    void replayedReminderReadsTheTokenWhereItStands_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        const TSchedule entry = schedule(4, QStringLiteral("歯医者"), QStringLiteral("2026-04-01 15:30"),
                                         QStringLiteral("hospital"));
        QTest::newRow("token alone") << remindToken(entry) << "LumoraRemind" << entry.event_name;
        QTest::newRow("words before the token")
            << QStringLiteral("お知らせ：") + remindToken(entry) << "LumoraRemind" << entry.event_name;
        // Without the closing bracket the JSON is still complete, so a card is made.
        QTest::newRow("token without its bracket")
            << remindToken(entry).chopped(1) << "LumoraRemind" << entry.event_name;
        QTest::newRow("bare prefix") << QStringLiteral("[remind:") << "LumoraTalk"
                                     << QStringLiteral("[remind:");
        QTest::newRow("prefix and bracket")
            << QStringLiteral("[remind:]") << "LumoraTalk" << QStringLiteral("[remind:]");
        // The id is a JSON string where a number is needed, so the entry cannot be read and the
        // whole line is kept as text.
        QTest::newRow("id as text") << QStringLiteral(R"([remind:{"event_id":"4","event_name":"x"}])")
                                    << "LumoraTalk"
                                    << QStringLiteral(R"([remind:{"event_id":"4","event_name":"x"}])");
    }
    void replayedReminderReadsTheTokenWhereItStands()
    {
        QFETCH(QString, line);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        TestEngine t;
        Talk talk(t);
        talk.log.InsertDB(1, line, QStringLiteral("08:00"), 0);
        // Falling back to text is reported with a warning. ignoreMessage() also demands it: the
        // test fails if the warning does not come.
        if (kind != QLatin1String("LumoraRemind"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shown as text")));
        talk.controller.InitSetNode();
        // A card comes after its announcement bubble, so the row is looked up by kind instead of
        // being taken as 0.
        const int row = int(talk.kinds().indexOf(kind));
        QVERIFY(row >= 0);
        QCOMPARE(talk.bubble(row).MessageText, text);
    }

    // Overdue entries are delivered one at a time, a second apart, and the one in the future is
    // passed over. With the clock at 09:00, "past" is 08:59 and "future" is 10:00, so entry 1
    // arrives after one second and entry 3 after two.
    void overdueRemindersArriveOneSecondApart()
    {
        TestEngine t;
        Talk talk(t);
        // Reminder moments are the device's local time, like its notifications.
        const QDateTime local = t.clock().localNow();
        const QString past = local.addSecs(-60).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString future = local.addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QList<TSchedule> entries = {
            schedule(1, QStringLiteral("会議"), past, QStringLiteral("work")),
            schedule(2, QStringLiteral("ランチ"), future, QString()),
            schedule(3, QStringLiteral("旅行"), past, QStringLiteral("travel"))};
        for (const TSchedule &entry : entries)
            QVERIFY(talk.log.InsertSchedule(entry));
        // Reads the entry back from the store, because the list held by the controller would not
        // prove that the delivery was saved. The entry has to be stored, as the result is used
        // without a check.
        const auto stillToDeliver = [&](int id) { return talk.planner.storedSchedule(id)->isRemind; };
        talk.controller.lstMyRemind = entries;
        talk.controller.GetAllSchedule();
        // The second call must not start a second loop beside the first, which would deliver two
        // entries in the same second or one entry twice.
        talk.controller.GetAllSchedule();
        t.advance(0.9);
        QCOMPARE(talk.controller.bubbles()->rowCount(), 0);
        t.advance(0.15);
        QVERIFY(!stillToDeliver(1) && stillToDeliver(3));
        QCOMPARE(storedLines(talk.log).size(), 1);
        // The token is stored with the entry as it was before delivery, isRemind still true, while
        // the entry's own row in the schedule table is marked as done.
        QCOMPARE(storedLines(talk.log).first(), remindToken(entries.at(0)));
        // The last five characters of the start, "08:59", become the line's time: the moment of
        // the reminder, not of its delivery.
        QCOMPARE(talk.log.findByCharaId(1).first().text("reply_time"), past.right(5));
        t.advance(1.0);
        QVERIFY(!stillToDeliver(3) && stillToDeliver(2));
        // Three more seconds pass without a third line. Entry 2 is not due, and the loop goes on
        // running until ClearSchedule() stops it and empties the list.
        t.advance(3.0);
        QCOMPARE(storedLines(talk.log).size(), 2);
        QVERIFY(talk.controller.isRemindLoopRunning());
        talk.controller.ClearSchedule();
        QVERIFY(!talk.controller.isRemindLoopRunning());
        QVERIFY(talk.controller.lstMyRemind.isEmpty());
    }

    // The first talk plays itself: three lines at about 1.5, 3.0 and 4.5 s, then a call at about
    // 7.5 s. stopAction() is true while it runs and false at its end.
    void firstStartGreetingTiming()
    {
        TestEngine t;
        t.engine().preferences().setString(PrefKeys::UserName, QStringLiteral("ゆき"));
        Talk talk(t, true);
        QSignalSpy rings(&talk.controller, &LumoTalkController::callStart);
        QVERIFY(talk.controller.stopAction());
        // Pairs of a time since the start and the number of bubbles expected then, each moment
        // taken from just before and just after. The loop advances by the difference, so the first
        // steps are 1.45 and then 0.10 s.
        const QList<QPair<double, int>> steps = {{1.45, 0}, {1.55, 1}, {2.95, 1}, {3.05, 2},
                                                 {4.45, 2}, {4.55, 3}, {7.45, 3}, {7.55, 4}};
        double now = 0;
        for (const auto &[at, count] : steps) {
            t.advance(at - now);
            now = at;
            QVERIFY2(talk.controller.bubbles()->rowCount() == count, qPrintable(QString::number(at)));
        }
        QCOMPARE(talk.texts(), (QStringList{"はじめまして♪ピルナだよ～",
                                            "今日から毎日ゆきさんとおはなしできるなんて嬉しいな☆",
                                            "これからた～くさんおはなししようね♡", "不在着信"}));
        // The call is shown as a missed call, yet stored as a telephone token in row 4, the id its
        // bubble carries.
        QCOMPARE(storedLines(talk.log).last(), QStringLiteral("[telephone:0]"));
        QCOMPARE(talk.bubble(3).idMissCall, 4);
        QCOMPARE(rings.size(), 1);
        QVERIFY(!talk.controller.stopAction());
        // The greeting does not write IsFirstTime itself, so ending it is not what marks the user
        // as greeted.
        QVERIFY(!t.engine().preferences().hasKey(PrefKeys::IsFirstTime));
    }

    // The value 2 asks for the welcome after a restore. componentComplete() changes it to 3 at
    // once, before a line is shown, so closing the talk halfway does not bring the welcome again.
    void welcomeBackRunsOnceAfterARestore()
    {
        TestEngine t;
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 2);
        Talk talk(t, true);
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::IsFirstTime), 3);
        QVERIFY(talk.controller.stopAction());
        t.advance(1.55);
        QCOMPARE(talk.texts(), QStringList{"おかえりなさい♪"});
        t.advance(1.5);
        QCOMPARE(talk.texts().last(), QStringLiteral("名無しさんはやくかえってこないかなって待ってたの♪"));
        QVERIFY(!talk.controller.stopAction());
        QCOMPARE(storedLines(talk.log).size(), 2);

        // A second controller on the same log and preferences stands for opening the screen again.
        // It has not replayed the log, so a bubble within these five seconds could only come from
        // a repeated welcome.
        LumoTalkController again;
        again.setServices({&talk.log, &talk.planner, &talk.link, &talk.pictures, &talk.items});
        again.componentComplete();
        t.advance(5);
        QCOMPARE(again.bubbles()->rowCount(), 0);
    }

    // An alarm line takes its time from the clock, with leading zeros, so 7:05 becomes "07:05". It
    // is only drawn, and a later replay will not bring it back.
    void alarmLineShowsTheTimeAndIsNotStored()
    {
        TestEngine t;
        Talk talk(t);
        t.clock().setLocalNow(QDateTime(QDate(2026, 4, 1), QTime(7, 5)));
        talk.controller.receiveAlarm(QStringLiteral("おきて～！"));
        QCOMPARE(talk.texts(), QStringList{"おきて～！"});
        QCOMPARE(talk.bubble(0).TimeText, QStringLiteral("07:05"));
        QVERIFY(storedLines(talk.log).isEmpty());
    }

    // A tap starts a short delay before the scene opens, and clickable() stays false for a while
    // after. Taps within the delay do not add a second load; they only change which scene is
    // opened.
    void scenesOpenOnceAndTheLastNameWins()
    {
        TestEngine t;
        Talk talk(t);
        Scenes &scenes = t.engine().scenes();
        // Small test screens take the place of these scenes, so that only the opening is tested
        // and not what they contain.
        for (const char *name : {"Schedule", "Alarm", "UserSetting"})
            scenes.registerScene(QLatin1String(name), QUrl(QStringLiteral("qrc:/tests/talk/Screen.qml")));
        QSignalSpy loaded(&scenes, &Scenes::sceneLoaded);

        talk.controller.PushSchedule();
        t.advance(0.1);
        talk.controller.PushSchedule();
        t.advance(0.5);
        QCOMPARE(loaded.size(), 1);
        // Just 0.6 s have passed since the first tap, and the gate is still closed; at 1.2 s it is
        // open again.
        QVERIFY(!talk.controller.clickable());
        t.advance(0.6);
        QVERIFY(talk.controller.clickable());
        // Unloaded so that the next part starts from a scene that is not open; one that is already
        // loaded is not opened again.
        scenes.unload(QStringLiteral("Schedule"));

        loaded.clear();
        // The tap on Schedule is still waiting 0.2 s later when Alarm is tapped, so one scene
        // loads and it is Alarm.
        talk.controller.PushSchedule();
        t.advance(0.2);
        talk.controller.PushAlarm();
        t.advance(0.3);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().first().toString(), QStringLiteral("Alarm"));
        t.advance(1.0);

        loaded.clear();
        QVERIFY(scenes.loadAdditive(QStringLiteral("UserSetting")));
        // Forgets the load made by the test itself, so the count below concerns PushSetting()
        // alone. The scene is already open, so nothing loads, yet the buttons must become usable
        // again.
        loaded.clear();
        talk.controller.PushSetting();
        t.advance(1.5);
        QCOMPARE(loaded.size(), 0);
        QVERIFY(talk.controller.clickable());
    }

    // Where no web view runs, the menu's pages go to the browser.
    void outsidePagesFollowTheSameGate()
    {
        // Made before the engine and kept to the end of the test, so that the whole talk runs
        // without a web view.
        const auto noWebView = withoutWebView();
        TestEngine t;
        Talk talk(t);
        talk.controller.comicAddress = QUrl(QStringLiteral("https://example.org/comic"));
        talk.controller.radioAddress = QUrl(QStringLiteral("https://example.org/radio"));
        talk.controller.PushComic();
        t.advance(0.1);
        // The delay runs from the first tap. Comic is tapped at 0 s and radio at 0.1 s, and the
        // page is open by 0.25 s, before the 0.3 s a fresh delay would need. The address is the
        // one tapped last.
        talk.controller.PushRadio();
        t.advance(0.15);
        QCOMPARE(t.devices().browser->opened, QList<QUrl>{talk.controller.radioAddress});
        // Lets the gate of the first pair of taps end, so that the comic button starts a new delay
        // of its own.
        t.advance(0.3);
        talk.controller.PushComic();
        t.advance(0.25);
        QCOMPARE(t.devices().browser->opened.last(), talk.controller.comicAddress);
    }

    // The button is the method's name, kept as bytes because invokeMethod() wants a C string. The
    // key finds the address in the config file, and the event is the name expected in the
    // analytics.
    void outsidePagesOpenTheConfiguredAddresses_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("event");
        QTest::newRow("comic") << QByteArray("PushComic") << QStringLiteral("URL_COMIC")
                               << QStringLiteral("onClick_manga");
        QTest::newRow("radio") << QByteArray("PushRadio") << QStringLiteral("URL_RADIO")
                               << QStringLiteral("onClick_radio");
        QTest::newRow("home page") << QByteArray("PushHp") << QStringLiteral("URL_HP")
                                   << QStringLiteral("onClick_web");
    }

    // Each menu page comes from the --config file and, where no web view runs, opens in the
    // browser 0.2 s after its tap.
    void outsidePagesOpenTheConfiguredAddresses()
    {
        const auto noWebView = withoutWebView();
        QFETCH(QByteArray, button);
        QFETCH(QString, key);
        QFETCH(QString, event);
        // All three pages are in the file for every row, so a button that reads the wrong key
        // opens a different address and fails. The home page has a query with several parts, which
        // has to reach the browser unchanged.
        const QJsonObject pages{
            {QStringLiteral("URL_COMIC"), QStringLiteral("https://pages.example/lumora")},
            {QStringLiteral("URL_RADIO"), QStringLiteral("https://video.example/lumora")},
            {QStringLiteral("URL_HP"),
             QStringLiteral("https://pages.example/lumora?utm_source=a&utm_medium=b&utm_campaign=c")}};
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("config.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(pages).toJson());
        // Closed before load() reads the file, since the text could otherwise still be in the
        // write buffer.
        file.close();
        TestEngine::Options options;
        // The addresses have to be in the options before the engine is made from them.
        QVERIFY(options.servers.load(file.fileName()));
        TestEngine t(options);
        Talk talk(t);

        // Calling by name fails with false if the method is not invokable, and that is how QML
        // reaches it as well.
        QVERIFY(QMetaObject::invokeMethod(&talk.controller, button.constData()));
        // 0.18 s and then 0.22 s in all lie on either side of the 0.2 s delay.
        t.advance(0.18);
        QVERIFY(t.devices().browser->opened.isEmpty());
        t.advance(0.04);
        QCOMPARE(t.devices().browser->opened, QList<QUrl>{QUrl(pages.value(key).toString())});
        QCOMPARE(t.devices().analytics->names(), QStringList{event});
    }

    // The notices were the last screen of the menu to say it was coming; now they open.
    void theNoticesOpenOverTheTalk()
    {
        TestEngine t;
        Talk talk(t);
        talk.controller.MoveToOsirase();
        // Just after it opens, before its page starts loading.
        t.advance(0.42);
        QVERIFY(t.engine().scenes().isLoaded(QStringLiteral("Osirase")));
        // The popup is what a screen not ready yet would have shown instead.
        QVERIFY(!talk.controller.oneButtonPopUp()->isActive());
        t.engine().scenes().unload(QStringLiteral("Osirase"));
    }

    // Opening one panel closes the other, and a second push on the same button closes its own.
    // Closing the menu has two stages: isMenuOpen() goes false at once, while the panel stays
    // active until MenuPanelAnimeFunction() is called.
    void panelsAreNeverBothOpen()
    {
        TestEngine t;
        Talk talk(t);
        LumoTalkController &c = talk.controller;
        c.MenuButtonPush();
        QVERIFY(c.isMenuOpen() && c.menuArrowOpen() && c.menuPanelActive());
        c.StampButtonPush();
        QVERIFY(c.isStampOpen() && !c.isMenuOpen() && !c.menuArrowOpen());
        c.MenuButtonPush();
        QVERIFY(c.isMenuOpen() && !c.isStampOpen());
        c.MenuButtonPush();
        QVERIFY(!c.isMenuOpen() && !c.menuArrowOpen());
        QVERIFY(c.menuPanelActive());
        c.MenuPanelAnimeFunction();
        QVERIFY(!c.menuPanelActive());
    }

    // Sending hands the line to the link and draws nothing. The user's own bubble comes when the
    // server echoes the line, so drawing it here as well would show it twice.
    void sendingGoesOutAndShowsOnlyTheEcho()
    {
        TestEngine t;
        Talk talk(t);
        talk.controller.MenuButtonPush();
        talk.controller.setMessageInputText(QStringLiteral("いっしょに帰ろう"));
        talk.controller.SendMessage();
        talk.controller.StampButtonPush();
        talk.controller.SendStamp(7);
        // The number beside the line is 0 for text and the stamp's id for a stamp.
        QCOMPARE(talk.link.sent, (QList<QPair<QString, int>>{{QStringLiteral("いっしょに帰ろう"), 0},
                                                             {QStringLiteral("[stamp:7]"), 7}}));
        QVERIFY(talk.controller.messageInputText().isEmpty());
        QVERIFY(!talk.controller.isMenuOpen() && !talk.controller.isStampOpen());
        // Only the stamp is counted in the analytics; the text line before it leaves no event.
        QCOMPARE(t.devices().analytics->names(), QStringList{QStringLiteral("use_stamp")});
        QCOMPARE(t.devices().analytics->events.first().parameters.value(QStringLiteral("stamp_id")),
                 QStringLiteral("7"));
        QCOMPARE(talk.controller.bubbles()->rowCount(), 0);
    }

    void cardTapsAndCallReplays()
    {
        TestEngine t;
        Talk talk(t);
        t.engine().scenes().registerScene(QStringLiteral("Schedule"),
                                          QUrl(QStringLiteral("qrc:/tests/talk/Screen.qml")));
        TSchedule kept =
            schedule(-1, QStringLiteral("残った予定"), QStringLiteral("2026-04-01 11:00"), QString());
        // The entry goes in with -1 and its real id is read back on the next line. Using that id
        // plus one for the other entry makes sure it is not in the store.
        QVERIFY(talk.log.InsertSchedule(kept));
        kept.event_id = *talk.log.getLastSchedule();
        const TSchedule gone = schedule(kept.event_id + 1, QStringLiteral("消えた予定"),
                                        QStringLiteral("2026-04-01 10:00"), QString());
        // The result is the row of the card itself, which is what GoToDetails() takes.
        const int goneCard = talk.controller.MessageAddRemind(gone);
        const int keptCard = talk.controller.MessageAddRemind(kept);

        // The card of a deleted entry stays in the talk, so a tap has to look in the store first.
        // It shows the popup and opens no scene.
        talk.controller.GoToDetails(goneCard);
        QCOMPARE(talk.controller.oneButtonPopUp()->comment(),
                 QStringLiteral("このスケジュールは削除されています。"));
        QVERIFY(!t.engine().scenes().isLoaded(QStringLiteral("Schedule")));
        talk.controller.GoToDetails(keptCard);
        QVERIFY(t.engine().scenes().isLoaded(QStringLiteral("Schedule")));
        // The entry to show and the "YES" are left for the schedule screen to pick up.
        QCOMPARE(DataManager::Instance()->scheduleDetails.event_name, kept.event_name);
        QCOMPARE(t.engine().preferences().getString(PrefKeys::OpenSchedule), QStringLiteral("YES"));

        talk.controller.MessageAddStart(false, QStringLiteral("[receivedcall:0]"), QStringLiteral("10:00"),
                                        false, 11);
        talk.controller.MessageAddStart(false, QStringLiteral("[telephone:0]"), QStringLiteral("10:00"),
                                        false, 12);
        // The two calls are the last two rows; the cards before them add several bubbles, so fixed
        // numbers are avoided.
        const int answered = talk.controller.bubbles()->rowCount() - 2;
        QSignalSpy rings(&talk.controller, &LumoTalkController::callStart);
        talk.controller.ReplayCall(answered);
        talk.controller.ReplayCall(answered + 1);
        // Replaying an answered call sends 0, while a missed one sends its own row id, 12. Only
        // the missed call's bubble then becomes recallMessage().
        QCOMPARE(rings.at(0).at(1).toInt(), 0);
        QCOMPARE(rings.at(1).at(1).toInt(), 12);
        QCOMPARE(talk.controller.recallMessage(), answered + 1);
        QVERIFY(talk.bubble(answered).MessageText.contains(QLatin1Char(':')));
    }

    // -1 stands for a preference that was never written, which must act the same as a stored 0.
    void titleSendsAReturningUserToTheTalk_data()
    {
        QTest::addColumn<int>("firstTime");
        QTest::addColumn<bool>("maintenance");
        QTest::addColumn<QString>("scene");
        QTest::newRow("never started") << -1 << false << "Title";
        QTest::newRow("stored 0") << 0 << false << "Title";
        QTest::newRow("greeted") << 1 << false << "MainTalk";
        QTest::newRow("restored") << 2 << false << "MainTalk";
        QTest::newRow("greeted, in maintenance") << 1 << true << "Title";
    }
    void titleSendsAReturningUserToTheTalk()
    {
        QFETCH(int, firstTime);
        QFETCH(bool, maintenance);
        QFETCH(QString, scene);
        TestEngine t;
        // Set in every row, true or false, so that the maintenance row cannot influence the
        // others.
        AppConfig::setMaintance(maintenance);
        if (firstTime >= 0)
            t.engine().preferences().setInt(PrefKeys::IsFirstTime, firstTime);
        QVERIFY(t.engine().scenes().load(QStringLiteral("Title")));
        // The title needs frames to decide, so the active scene is read after two of them.
        t.clock().advanceFrames(2);
        QCOMPARE(t.engine().scenes().activeSceneName(), scene);
    }

    // With true only the notice appears, with false the popup opens. Choosing a target starts the
    // closing, so isClosing() is checked and not that the popup is gone.
    void sharePopupAndItsNotice()
    {
        TestEngine t;
        Talk talk(t);
        AnimationController *share = talk.controller.sharePopup();
        talk.controller.ShowShareNotice(true);
        QVERIFY(talk.controller.shareNoticeShown());
        QVERIFY(!share->isActive());
        talk.controller.ShowShareNotice(false);
        QVERIFY(share->isActive());
        talk.controller.ShareTweeter();
        QVERIFY(share->isClosing());
        talk.controller.PushScreenShot();
        QCOMPARE(talk.controller.oneButtonPopUp()->title(), QStringLiteral("スクリーンショット"));
        QVERIFY(talk.controller.oneButtonPopUp()->comment().contains(QLatin1Char('\n')));
    }

    // The first number turns the badge on when it is above zero. Opening the notices clears the
    // badge and saves the second number, 12, as the count already seen.
    void badgeAndNoticeCount()
    {
        TestEngine t;
        Talk talk(t);
        talk.controller.UpdateNumNewNotice(2, 12);
        QVERIFY(talk.controller.newNotice());
        talk.controller.MoveToOsirase();
        QVERIFY(!talk.controller.newNotice());
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::NumNewNotice), 12);
        talk.controller.UpdateNumNewNotice(0, 12);
        QVERIFY(!talk.controller.newNotice());
    }

    // Each reply follows the last pending line of the one before, a second a line, so the talk
    // shows what the log keeps, in its order, and a new start replays the same talk.
    void quickRepliesKeepTheirOrderShownAndAfterAReopen()
    {
        TestEngine t;
        Talk talk(t);
        ChatPeer chat;
        QVERIFY(chat.open());
        // The manual clock stands still while a reply is stored, so it counts as arriving at
        // exactly 0 s here and at 0.5 s for the next one.
        QVERIFY(chat.reply(QStringLiteral("a1,a2"), talk.log, 2));
        t.advance(0.5);
        QVERIFY(chat.reply(QStringLiteral("b1,b2"), talk.log, 4));
        // The first reply is due at 1 and 2 s. The second came at 0.5 s but follows the last
        // waiting line, so it appears at 3 and 4 s and not at 1.5 s between a1 and a2.
        const QList<QPair<double, QStringList>> steps = {{0.95, {}},
                                                         {1.05, {"a1"}},
                                                         {2.05, {"a1", "a2"}},
                                                         {2.95, {"a1", "a2"}},
                                                         {3.05, {"a1", "a2", "b1"}},
                                                         {4.05, {"a1", "a2", "b1", "b2"}}};
        double now = 0.5;
        for (const auto &[at, shown] : steps) {
            t.advance(at - now);
            now = at;
            QVERIFY2(talk.texts() == shown, qPrintable(QString::number(at)));
        }
        // With nothing pending, a reply starts a second after it arrived.
        t.advance(5.95);
        QVERIFY(chat.reply(QStringLiteral("c1"), talk.log, 5));
        t.advance(0.95);
        QCOMPARE(talk.texts().size(), 4);
        t.advance(0.1);
        QCOMPARE(talk.texts().last(), QStringLiteral("c1"));

        // A second controller replays the log alone; the delivery times play no part in what it
        // shows.
        LumoTalkController reopened;
        reopened.setServices({&talk.log, &talk.planner, &talk.link, &talk.pictures, &talk.items});
        reopened.componentComplete();
        reopened.InitSetNode();
        QStringList replayed;
        for (int row = 0; row < reopened.bubbles()->rowCount(); ++row)
            replayed.append(reopened.bubbles()->at(row).MessageText);
        QCOMPARE(replayed, talk.texts());
        QCOMPARE(replayed, (QStringList{"a1", "a2", "b1", "b2", "c1"}));
    }

    // One transaction for the reply: a line the store refuses (here by a trigger, as a full disk
    // would) leaves none of the reply stored, yet all of it shown; the next reply goes in as usual.
    void aReplyIsStoredWholeOrNotAtAll()
    {
        TestEngine t;
        Talk talk(t);
        ChatPeer chat;
        QVERIFY(chat.open());
        sqlite3 *raw = nullptr;
        // A connection of the test's own to the same file. The trigger becomes part of the
        // database, so it also stops the inserts of the app's connection after this one is closed.
        QCOMPARE(
            sqlite3_open(QDir(t.dataFolder()).filePath(DatabaseHelper::kFileName).toUtf8().constData(), &raw),
            SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw,
                              "create trigger refuse before insert on t_chat_log when new.chat_log = 'x' "
                              "begin select raise(abort, 'refused'); end",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(raw);
        QTest::ignoreMessage(QtWarningMsg, "[SocketIO] reply of 4 lines not stored; shown anyway");
        // Pushed without waiting for rows, because none will be stored. The refused line is third
        // of four, so a and b were already inserted when the transaction is rolled back.
        chat.push("publish", QStringLiteral("a,b,x,c"));
        QVERIFY(chat.reply(QStringLiteral("d,[telephone:0]"), talk.log, 2));
        QCOMPARE(storedLines(talk.log), (QStringList{"d", "[telephone:0]"}));
        // Six lines at a second each are shown after 6 s; the seventh second is spare.
        t.advance(7);
        QCOMPARE(talk.texts(), (QStringList{"a", "b", "x", "c", "d", "不在着信"}));
        // The missed call refers to its own row.
        QCOMPARE(talk.bubble(5).idMissCall, talk.log.getLastMessageId().value_or(-1));
    }

    // A data folder tampered with does not silence her: a file that is not a database is kept
    // aside and the talk starts over (told once); a file another process holds is waited for a
    // bounded time and the line is shown though not stored.
    void aBrokenOrLockedLogStillShowsTheLine_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("garbage bytes") << false;
        QTest::newRow("exclusive lock") << true;
    }
    void aBrokenOrLockedLogStillShowsTheLine()
    {
        QFETCH(bool, locked);
        const QString notice = QStringLiteral("トークの記録がこわれていたので、あたらしく始めるね");
        TestEngine t;
        const QString path = QDir(t.dataFolder()).filePath(DatabaseHelper::kFileName);
        const QByteArray garbage = QByteArray("not a database, only bytes\n").repeated(200);
        // The garbage has to be in place before the Talk is made, as that opens the log. The lock
        // comes only later, once the tables exist and the link is open.
        if (!locked) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(garbage);
            file.close();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not a database; kept as .*broken-"));
        }
        Talk talk(t);
        ChatPeer chat;
        QVERIFY(chat.open());
        sqlite3 *holder = nullptr;
        if (locked) {
            QCOMPARE(sqlite3_open(path.toUtf8().constData(), &holder), SQLITE_OK);
            // An exclusive transaction keeps other connections from writing until the commit
            // further down.
            QCOMPARE(sqlite3_exec(holder, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
            QTest::ignoreMessage(QtWarningMsg, "[SocketIO] reply of 1 lines not stored; shown anyway");
        }
        // Real time, because SQLite waits for a lock in real time while the manual clock stands
        // still.
        QElapsedTimer waited;
        waited.start();
        chat.push("publish", QStringLiteral("ねえ"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Each poll also moves the manual clock: the frame arrives in real time, but the
                // line it brings is only drawn after a second of the app's time.
                t.advance(1);
                return talk.texts().contains(QStringLiteral("ねえ"));
            },
            10000));
        const qint64 ms = waited.elapsed();
        const QStringList aside = QDir(t.dataFolder()).entryList({DatabaseHelper::kFileName + ".broken-*"});
        qInfo("%s: line shown after %lld ms, %lld files set aside", QTest::currentDataTag(), qlonglong(ms),
              qlonglong(aside.size()));
        // Room for two full waits on the lock and three seconds for everything else.
        QVERIFY(ms < 2 * SqliteDatabase::kBusyTimeoutMs + 3000);
        if (locked) {
            QCOMPARE(talk.texts(), (QStringList{"ねえ"}));
            QVERIFY(aside.isEmpty());
            // The lock is released here, or the next reply could not be stored either.
            QCOMPARE(sqlite3_exec(holder, "commit", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(holder);
        } else {
            QCOMPARE(talk.texts(), (QStringList{notice, "ねえ"}));
            QCOMPARE(aside.size(), 1);
            QFile kept(QDir(t.dataFolder()).filePath(aside.first()));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), garbage);
            // The notice is an ordinary line of the new log, so it is still there after a reopen.
            QCOMPARE(storedLines(talk.log), (QStringList{notice, "ねえ"}));
        }
        // Told once; the next line goes into the log as usual.
        QVERIFY(chat.reply(QStringLiteral("また"), talk.log, locked ? 1 : 3));
        t.advance(3);
        QCOMPARE(talk.texts().count(notice), locked ? 0 : 1);
        QCOMPARE(talk.texts().last(), QStringLiteral("また"));
    }

    // A long reply costs no routine: more lines than may wait are drawn at once; past the cap
    // its lines are dropped.
    void aLongReplyIsCappedAndDrawnAtOnce()
    {
        TestEngine t;
        Talk talk(t);
        ChatPeer chat;
        QVERIFY(chat.open());
        const int cap = ReplyDelivery::kMaxLines;
        // The loading overlay's time limit is not the routine counted here.
        ErrorPopUpManager::Instance()->ForceCloseLoading();
        // Taken after the overlay is closed and before the reply comes, so that any difference
        // afterwards is due to the reply.
        const int routines = t.engine().frames().runningCount();
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("[SocketIO] reply of %1 lines: the last 50 dropped").arg(cap + 50)));
        QVERIFY(chat.reply(numbered(QStringLiteral("l"), cap + 50), talk.log, cap));
        QCOMPARE(t.engine().frames().runningCount(), routines);
        QCOMPARE(storedLines(talk.log).last(), QStringLiteral("l%1").arg(cap));
        // The clock has not been moved since the reply came, so a line drawn with a delay would be
        // missing here.
        QCOMPARE(talk.texts(), numbered(QStringLiteral("l"), cap).split(QLatin1Char(',')));
    }

    // Up to the bound, lines keep their second apart; one line more draws all of them at once.
    void oneLinePastTheWaitingOnesDrawsThemAll()
    {
        TestEngine t;
        Talk talk(t);
        ChatPeer chat;
        QVERIFY(chat.open());
        // few - 2 and 2 lines fill the waiting places exactly. After 1.5 s one is drawn and few -
        // 1 wait; c brings that back to few, which is still allowed, and d makes one too many, so
        // all few + 2 lines are on screen.
        const int few = ReplyDelivery::kMaxWaiting;
        QVERIFY(chat.reply(numbered(QStringLiteral("a"), few - 2), talk.log, few - 2));
        QVERIFY(chat.reply(numbered(QStringLiteral("b"), 2), talk.log, few));
        t.advance(1.5);
        QCOMPARE(talk.texts().size(), 1);
        // Now as many wait as may.
        QVERIFY(chat.reply(QStringLiteral("c"), talk.log, few + 1));
        QCOMPARE(talk.texts().size(), 1);
        QVERIFY(chat.reply(QStringLiteral("d"), talk.log, few + 2));
        QCOMPARE(talk.texts().size(), few + 2);
        QCOMPARE(talk.texts().last(), QStringLiteral("d"));
    }

    // A flood of pushed lines never holds the next line back by more than the few lines that may
    // wait; a call that comes while another rings or plays does not ring again.
    void aFloodNeverHoldsTheNextLineBack_data()
    {
        // The seconds are written as 1.0 and 10.0 because the column is a double and QTest does
        // not convert an int.
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("perReply");
        QTest::addColumn<int>("replies");
        QTest::addColumn<double>("seconds");
        QTest::newRow("10,000 lines in one second") << "l" << 200 << 50 << 1.0;
        QTest::newRow("10,000 one-line replies in one second") << "l" << 1 << 10000 << 1.0;
        QTest::newRow("2,000 reminder tokens") << R"([remind:{"event_id":4}])" << 200 << 10 << 1.0;
        QTest::newRow("100 calls in ten seconds") << "[telephone:0]" << 1 << 100 << 10.0;
    }
    void aFloodNeverHoldsTheNextLineBack()
    {
        QFETCH(QString, line);
        QFETCH(int, perReply);
        QFETCH(int, replies);
        QFETCH(double, seconds);
        TestEngine t;
        Talk talk(t);
        // The reminder tokens carry nothing but the id 4, so the entry they refer to has to be in
        // the store.
        QVERIFY(talk.log.InsertSchedule(
            schedule(4, QStringLiteral("会議"), QStringLiteral("2026-04-01 15:00"), QString())));
        ChatPeer chat;
        QVERIFY(chat.open());
        QSignalSpy rings(&talk.controller, &LumoTalkController::callStart);
        QList<double> ringTimes;
        // The spy counts the rings but does not tell when they came, so the app's time of each one
        // is noted here.
        connect(&talk.controller, &LumoTalkController::callStart, this,
                [&] { ringTimes.append(t.engine().frames().clock().steadySeconds()); });
        QStringList reply;
        for (int i = 0; i < perReply; ++i)
            reply.append(line);
        const QString value = reply.join(QLatin1Char(','));
        // The log keeps row ids in order; its reads stop at the newest 200 rows.
        const auto stored = [&] { return talk.log.getLastMessageId().value_or(0); };
        const int before = stored();
        QElapsedTimer pushing;
        pushing.start();
        // Many one-line replies go out in bursts, each stored before the clock moves on.
        const int burst = replies > 100 ? 100 : 1;
        for (int r = 1; r <= replies; ++r) {
            chat.push("publish", value);
            if (r % burst == 0) {
                QVERIFY(QTest::qWaitFor([&] { return stored() == before + r * perReply; }, 60000));
                t.advance(seconds * burst / replies);
            }
        }
        const qint64 pushMs = pushing.elapsed();
        chat.push("publish", QStringLiteral("new"));
        QVERIFY(QTest::qWaitFor([&] { return stored() == before + replies * perReply + 1; }));
        const double sent = t.engine().frames().clock().steadySeconds();
        // The 60 s bound ends the loop if the line never comes; the comparison below then reports
        // it.
        while (talk.texts().last() != QStringLiteral("new") &&
               t.engine().frames().clock().steadySeconds() - sent < 60)
            t.advance(0.25);
        const double behind = t.engine().frames().clock().steadySeconds() - sent;
        qInfo("%s: new line shown %.2f s after it came; %d rings; %d rows; pushed in %lld ms",
              QTest::currentDataTag(), behind, int(rings.size()), talk.controller.bubbles()->rowCount(),
              pushMs);
        QCOMPARE(talk.texts().last(), QStringLiteral("new"));
        // At most kMaxWaiting lines may be ahead, one second each, and the new line needs its own
        // second.
        QVERIFY2(behind <= ReplyDelivery::kMaxWaiting + 1, qPrintable(QString::number(behind)));
        // Nothing pushed is missing from the screen.
        QVERIFY(talk.controller.bubbles()->rowCount() >= replies * perReply + 1);
        // A ring starts only once the one before it is over.
        for (qsizetype k = 1; k < ringTimes.size(); ++k)
            QVERIFY(ringTimes[k] - ringTimes[k - 1] >=
                    CallPanelController::kRingSeconds + CallPanelController::kMissedCloseSeconds);
        // Without a single ring the loop above would have nothing to compare and would pass.
        if (line.startsWith(QLatin1String("[telephone:")))
            QVERIFY(!ringTimes.isEmpty());
    }

    void chatValuesPastTheLimitAreRefused_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("stored");
        const int limit = int(SocketIOManager::kMaxChatValue);
        // Both events are tried at the limit and one character past it, so a check that is off by
        // one fails in one of the two rows.
        QTest::newRow("reply at the limit") << QByteArray("publish") << limit << true;
        QTest::newRow("reply past it") << QByteArray("publish") << limit + 1 << false;
        QTest::newRow("echo at the limit") << QByteArray("publishme") << limit << true;
        QTest::newRow("echo past it") << QByteArray("publishme") << limit + 1 << false;
    }
    void chatValuesPastTheLimitAreRefused()
    {
        QFETCH(QByteArray, event);
        QFETCH(int, length);
        QFETCH(bool, stored);
        TestEngine t;
        Talk talk(t);
        ChatPeer chat;
        QVERIFY(chat.open());
        if (!stored) {
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("[SocketIO] chat value of %1 characters ignored (the limit is %2)")
                               .arg(length)
                               .arg(SocketIOManager::kMaxChatValue)));
        }
        // One character in the count but three bytes in UTF-8, so a limit measured in bytes would
        // refuse the rows that should pass. There is no comma in it, so it remains one line.
        const QString value(length, QChar(u'あ'));
        chat.push(event.constData(), value);
        // Frames are handled in order: once this one is stored, the one before was handled.
        QVERIFY(chat.reply(QStringLiteral("next"), talk.log, stored ? 2 : 1));
        // The oldest line is the long value if it was accepted and "next" if it was not.
        QCOMPARE(storedLines(talk.log).first() == value, stored);
    }

    // The ideographic space is what a Japanese keyboard types, and it has to count as white space
    // like the ordinary one.
    void onlyAFieldWithMoreThanWhiteSpaceCanBeSent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sendable");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("spaces") << "   " << false;
        QTest::newRow("ideographic spaces") << "\u3000\u3000" << false;
        QTest::newRow("tab and line feed") << "\t\n" << false;
        QTest::newRow("a word") << "ねえ" << true;
        QTest::newRow("a word in spaces") << "  ねえ " << true;
    }
    void onlyAFieldWithMoreThanWhiteSpaceCanBeSent()
    {
        QFETCH(QString, text);
        QFETCH(bool, sendable);
        TestEngine t;
        Talk talk(t);
        QSignalSpy changed(&talk.controller, &LumoTalkController::messageInputTextChanged);
        talk.controller.setMessageInputText(text);
        QCOMPARE(talk.controller.canSend(), sendable);
        // The screen reads this through the property, so it is checked beside the C++ getter.
        QCOMPARE(talk.controller.property("canSend").toBool(), sendable);
        // What the button does send goes out unchanged.
        if (sendable) {
            // The white space only decides whether the line may be sent. It is not trimmed, so "
            // ねえ " goes out with its spaces.
            talk.controller.SendMessage();
            QCOMPARE(talk.link.sent, (QList<QPair<QString, int>>{{text, 0}}));
        }
    }
};

// The include after this line brings in the meta-object code, which a Q_OBJECT class defined in a
// .cpp file needs in order to link.
QTEST_MAIN(TestTalkController)
#include "tst_talk_controller.moc"
