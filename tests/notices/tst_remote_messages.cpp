// The operator's remote messages against the local server, on the manual clock: what an answer
// gives, when each message reaches the talk and with which time, what is stored, and that none is
// posted twice.
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "screens/notices/RemoteMessageAPI.h"
#include "screens/notices/RemoteMessageController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "talk/StoreTalkPlanner.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestEngine.h"
#include "tests/talk/TalkFakes.h"

#include <QJsonArray>
#include <QTest>

namespace {

// Every send time in this file falls on this one date. The trailing space lets a time of day be
// appended directly, and at() starts the manual clock on the same date.
const QString kDay = QStringLiteral("2026-04-01 ");

// The talk with the remote messages of its scene, for a user of group 2 (user id ending in 4).
struct Scene
{
    // Builds the talk in dependency order: the players, state and identity first, then the
    // services talk is given before its componentComplete(), then the talk remote is given before
    // its own. The identity must be set by then because the user's group shifts each send time.
    // Completing remote also leads to the first request, so the tests wait for its result without
    // asking for it themselves.
    explicit Scene(TestEngine &t)
    {
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        t.services().effects().start();
        t.services().voice().start();
        t.services().state().start();
        t.services().requests().start();
        t.services().me().setUuId(QStringLiteral("u-remote"));
        t.services().me().setUserId(QStringLiteral("1004"));
        log.CreateSchedulesTable();
        talk.setServices({&log, &planner, &link, &pictures, &items});
        talk.componentComplete();
        remote.setTalk(&talk);
        remote.componentComplete();
        talk.InitSetNode();
    }
    // Each bubble as "kind:text@time".
    QStringList bubbles() const
    {
        // A picture bubble carries no text, so it reads "LumoraImage:@11:30" with nothing between
        // the colon and the @.
        QStringList all;
        for (int row = 0; row < talk.bubbles()->rowCount(); ++row) {
            const MassegeInput &b = talk.bubbles()->at(row);
            all.append(TalkBubbleModel::kindName(b.kind) + QLatin1Char(':') + b.MessageText +
                       QLatin1Char('@') + b.TimeText);
        }
        return all;
    }
    // Each stored row as "line@time".
    QStringList stored()
    {
        QStringList rows;
        // The rows are reversed so that the list reads in the order of posting. A row flagged
        // is_me gets the suffix " (mine)", which no expected list contains, so a remote message
        // stored as the user's own line fails the comparison.
        for (const ResultRow &row : log.findByCharaId(1).reversed())
            rows.append(row.text("chat_log") + QLatin1Char('@') + row.text("reply_time") +
                        (row.integer("is_me") == 0 ? QString() : QStringLiteral(" (mine)")));
        return rows;
    }

    // The order of these members matters. The log is built before the planner that is constructed
    // from it, and destruction runs backwards: remote goes before the talk it was given, and the
    // talk before the services it was given.
    TDataClass items;
    DatabaseHelper log;
    StoreTalkPlanner planner{log};
    RecordingTalkLink link;
    AddressTalkPictures pictures;
    LumoTalkController talk;
    RemoteMessageController remote;
};

// Options for an engine that talks to the local server on its current port, with the clock
// starting at the given time on the date of kDay.
TestEngine::Options at(const LocalServer &server, const QTime &time)
{
    TestEngine::Options options;
    options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
    options.start = QDateTime(QDate(2026, 4, 1), time);
    return options;
}

// The stored ids of the messages already posted, each with a comma in front: ",1" after the first,
// ",1,2" after the second.
QString sent(TestEngine &t)
{
    return t.engine().preferences().getString(PrefKeys::RemoteSent);
}

} // namespace

// Qt Test calls the private slots in the order they are declared and feeds each test from the slot
// of the same name ending in _data. The local server is shared by all of them, so whatever a test
// queues there has to be cleared before the next one.
class TestRemoteMessages : public QObject
{
    Q_OBJECT

    LocalServer server;

    // Queues one message through the server's admin interface, false when that gives a null
    // answer. Callers wrap it in QVERIFY, so a failed setup stops the test here and not later in a
    // wait that cannot end well.
    bool queue(const QJsonObject &message)
    {
        return !server.admin("POST", QStringLiteral("/remote-messages"), message).isNull();
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    // Runs before each test and before each data row. Tests expect the first message they queue to
    // have id 1, as in ",1", and that holds only if the reset also restarts the numbering.
    void init() { QVERIFY(!server.admin("POST", QStringLiteral("/reset")).isNull()); }

    void answers_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QStringList>("ids");
        // Wraps the given entries in a well-formed, error-free answer, so that a row using it
        // varies only in its entries or in the done flag.
        const auto list = [](const QString &messages) {
            return QStringLiteral(R"({"message":"","error":false,"data":{"remote_messages":[%1]}})")
                .arg(messages);
        };
        // One valid entry with its id left open: one.arg(1) gives the id "1", and a string
        // argument puts in an id that is not a number.
        const QString one = QStringLiteral(R"({"remote_messages_id":"%1","send_time":"2026-04-01 10:00:00",)"
                                           R"("image":null,"top_message":"a","bottom_message":null})");
        QTest::newRow("two") << true << list(one.arg(1) + QLatin1Char(',') + one.arg(2)) << true
                             << QStringList{QStringLiteral("1"), QStringLiteral("2")};
        // The id may also arrive as a JSON number and is kept as text, 7 becoming "7". The entry
        // has no image or text keys at all, which does not disqualify it.
        QTest::newRow("number id") << true
                                   << list(QStringLiteral(
                                          R"({"remote_messages_id":7,"send_time":"2026-04-01 10:00:00"})"))
                                   << true << QStringList{QStringLiteral("7")};
        // An id that would break the list of posted ids, or is no plain number, is left out.
        QTest::newRow("ids not plain")
            << true
            << list(one.arg(QStringLiteral("1,2")) + QLatin1Char(',') + one.arg(QStringLiteral("x")) +
                    QLatin1Char(',') +
                    QStringLiteral(R"({"remote_messages_id":-3,"send_time":"2026-04-01 10:00:00"},)"
                                   R"({"remote_messages_id":1.5,"send_time":"2026-04-01 10:00:00"},)") +
                    one.arg(4))
            << true << QStringList{QStringLiteral("4")};
        // An unreadable time costs only its own entry; message 2 behind it is still taken.
        QTest::newRow("send time unreadable")
            << true << list(QStringLiteral(R"({"remote_messages_id":"1","send_time":"soon"},)") + one.arg(2))
            << true << QStringList{QStringLiteral("2")};
        // From here on there is no answer at all, which is different from an answer with an empty
        // list: messagesOf gives an empty optional, even though this body does hold a list.
        QTest::newRow("error") << true << QStringLiteral(R"({"error":true,"data":{"remote_messages":[]}})")
                               << false << QStringList();
        // The body is a good one, so only the done flag can cause the refusal.
        QTest::newRow("failed request") << false << list(one.arg(1)) << false << QStringList();
        QTest::newRow("no list") << true << QStringLiteral(R"({"error":false,"data":{}})") << false
                                 << QStringList();
        QTest::newRow("not JSON") << true << QStringLiteral("<html>") << false << QStringList();
    }
    void answers()
    {
        QFETCH(bool, done);
        QFETCH(QString, body);
        QFETCH(bool, answered);
        QFETCH(QStringList, ids);
        TestEngine t;
        const std::optional<QList<TRemoteMessage>> messages = RemoteMessageAPI::messagesOf(done, body);
        // Checked separately from the ids, because value_or below turns a missing answer into an
        // empty list and the two would then look alike.
        QCOMPARE(messages.has_value(), answered);
        QStringList got;
        for (const TRemoteMessage &message : messages.value_or(QList<TRemoteMessage>()))
            got.append(message.remote_messages_id);
        QCOMPARE(got, ids);
        // During maintenance even a body that was accepted a moment ago gives no answer. The
        // setting is static and outlives this row, so it is switched back for those that follow.
        AppConfig::setMaintance(true);
        QVERIFY(!RemoteMessageAPI::messagesOf(done, body));
        AppConfig::setMaintance(false);
    }

    // A huge text is cut to its bounds, never inside a character.
    void textsAreBounded()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2026, 4, 1), QTime(9, 0))));
        QJsonObject message{{"remote_messages_id", "1"}, {"send_time", "2026-04-01 10:00:00"}};
        // The top text is split into lines at its commas, so these 30 parts stand for 30 lines, of
        // which kMaxLines may remain.
        message["top_message"] = QStringList(30, QStringLiteral("x")).join(QLatin1Char(','));
        // The emoji takes two UTF-16 units, the first of them the last unit within kMaxText. A
        // plain cut at the bound would keep half a character, so the whole pair has to go, leaving
        // kMaxText - 1 letters.
        message["bottom_message"] =
            QString(RemoteMessageList::kMaxText - 1, QLatin1Char('y')) + QStringLiteral("😀z");
        const QJsonObject body{{"error", false},
                               {"data", QJsonObject{{"remote_messages", QJsonArray{message}}}}};
        const auto messages = RemoteMessageAPI::messagesOf(
            true, QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
        QVERIFY(messages && messages->size() == 1);
        QCOMPARE(messages->first().top_message.split(QLatin1Char(',')).size(), RemoteMessageList::kMaxLines);
        QCOMPARE(messages->first().bottom_message,
                 QString(RemoteMessageList::kMaxText - 1, QLatin1Char('y')));
    }

    void onlyHttpsPicturesAreFetched_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        // A port in the address is no obstacle. The next row differs only in its scheme, so that
        // alone decides between them.
        QTest::newRow("https") << QStringLiteral("https://127.0.0.1:3001/content/a.png") << true;
        QTest::newRow("http") << QStringLiteral("http://127.0.0.1:3001/content/a.png") << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("no host") << QStringLiteral("https:///a.png") << false;
        // The stored line loses every "]" on replay.
        QTest::newRow("bracket") << QStringLiteral("https://a.jp/x]y.png") << false;
        // The 13 characters in front of kMaxAddress letters put the address over the limit, while
        // its scheme and host are fine.
        QTest::newRow("too long") << QStringLiteral("https://a.jp/") +
                                         QString(RemoteMessageList::kMaxAddress, 'a')
                                  << false;
    }
    void onlyHttpsPicturesAreFetched()
    {
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        QCOMPARE(RemoteMessageList::isFetchable(address), fetched);
    }

    // Posted ids are skipped and do not count towards the cap on one answer.
    void oneAnswerTakesABoundedNumber()
    {
        // The messages are due on the following day, so none is posted during the test and
        // waiting() counts exactly what was taken.
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2026, 4, 1), QTime(9, 0))));
        t.engine().preferences().setString(PrefKeys::RemoteSent, QStringLiteral(",1,2"));
        QList<TRemoteMessage> messages;
        // Ids 1 to kMaxTaken + 5, of which 1 and 2 are already posted, leave kMaxTaken + 3 new
        // ones. The first call takes kMaxTaken of them and the second the remaining 3.
        for (int id = 1; id <= RemoteMessageAPI::kMaxTaken + 5; ++id)
            messages.append(
                {QString::number(id), QStringLiteral("2026-04-02 10:00:00"), {}, QStringLiteral("a"), {}});
        RemoteMessageAPI api;
        api.AddRemoteMessages(messages);
        QCOMPARE(api.waiting(), RemoteMessageAPI::kMaxTaken);
        // The same answer again takes only those left over, none of those already waiting.
        api.AddRemoteMessages(messages);
        // A larger number would mean that messages already waiting were taken twice.
        QCOMPARE(api.waiting(), RemoteMessageAPI::kMaxTaken + 3);
    }

    // 10:00 for group 2 is 11:30: not a second before, then posted and stored with that time.
    void aTimedMessageComesAtTheGroupsTime()
    {
        // The comma splits the top text into two bubbles, and 【名前】 is replaced by the stored user
        // name, so three bubbles are expected with the bottom text.
        QVERIFY(queue({{"send_time", kDay + "10:00:00"},
                       {"top_message", "あのね,【名前】さん"},
                       {"bottom_message", "またね"}}));
        TestEngine t(at(server, QTime(9, 0)));
        t.engine().preferences().setString(PrefKeys::UserName, QStringLiteral("みき"));
        Scene scene(t);
        pumpUntil(
            t, [&] { return scene.remote.api().waiting() == 1; }, 10000);
        // Nothing checks how the wait above ended. This comparison fails the test if it ran out,
        // and shows the value it got.
        QCOMPARE(scene.remote.api().waiting(), 1);
        Preferences &prefs = t.engine().preferences();
        QCOMPARE(prefs.getString(PrefKeys::StartDate), kDay + "09:00:00");
        QCOMPARE(prefs.getString(PrefKeys::RemoteGet), kDay + "09:00:00");

        // From 09:00 this leads to 11:29:59, one second before the message is due. The later step
        // of 1.5 seconds crosses 11:30.
        t.advance(2.5 * 3600 - 1);
        QVERIFY(scene.bubbles().isEmpty());
        // A message that is only waiting is not marked yet; its id is stored when it is posted.
        QCOMPARE(sent(t), QString());
        t.advance(1.5);
        const QStringList shown{"LumoraTalk:あのね@11:30", "LumoraTalk:みきさん@11:30",
                                "LumoraTalk:またね@11:30"};
        QCOMPARE(scene.bubbles(), shown);
        QCOMPARE(scene.stored(), (QStringList{"あのね@11:30", "みきさん@11:30", "またね@11:30"}));
        QCOMPARE(sent(t), QStringLiteral(",1"));
        QCOMPARE(scene.remote.api().waiting(), 0);
        // The first request's time stays; the last one's is each request's.
        t.advance(60);
        // A second request by hand at 11:31. It must move RemoteGet forward and leave StartDate
        // alone.
        scene.remote.callRemoteMessageAPI();
        QCOMPARE(prefs.getString(PrefKeys::StartDate), kDay + "09:00:00");
        QCOMPARE(prefs.getString(PrefKeys::RemoteGet), kDay + "11:31:00");
    }

    // Fetched after its time (an earlier start asked first), it comes at once, with the time it
    // was due, not the time it was fetched.
    void aLateMessageComesAtOnceWithItsOwnTime()
    {
        QVERIFY(queue({{"send_time", kDay + "10:00:00"}, {"top_message", "おはよう"}}));
        TestEngine t(at(server, QTime(12, 0)));
        // Stands for a first request made at 09:00. The request of this start, at 12:00, must not
        // replace it, as the last line of the test checks.
        t.engine().preferences().setString(PrefKeys::StartDate, kDay + "09:00:00");
        Scene scene(t);
        pumpUntil(
            t, [&] { return scene.bubbles() == QStringList{"LumoraTalk:おはよう@11:30"}; }, 10000);
        QCOMPARE(scene.bubbles(), QStringList{"LumoraTalk:おはよう@11:30"});
        QCOMPARE(scene.stored(), QStringList{"おはよう@11:30"});
        QCOMPARE(t.engine().preferences().getString(PrefKeys::StartDate), kDay + "09:00:00");
    }

    // The second start finds the first message posted and takes only the new one.
    void aMessageIsPostedOnceAcrossStarts()
    {
        QVERIFY(queue({{"send_time", kDay + "09:30:00"}, {"top_message", "いちど"}}));
        TestEngine t(at(server, QTime(12, 0)));
        t.engine().preferences().setString(PrefKeys::StartDate, kDay + "09:00:00");
        {
            // The inner block destroys the first scene before the second is built, while the
            // engine lives on. Its preferences, with the list of posted ids, therefore carry over
            // as they would between two starts.
            Scene first(t);
            // Waits for the stored row and not for the bubble, since the row is what the second
            // scene shows again.
            pumpUntil(
                t, [&] { return first.stored() == QStringList{"いちど@11:00"}; }, 10000);
            QCOMPARE(first.stored(), QStringList{"いちど@11:00"});
        }
        // Queued only after the first scene is gone, so the second alone can post it. Due at 09:40
        // plus 90 minutes, it is shown with 11:10.
        QVERIFY(queue({{"send_time", kDay + "09:40:00"}, {"top_message", "にど"}}));
        Scene second(t);
        // The first comes back from the log; a second posting of it would make a third bubble.
        pumpUntil(
            t, [&] { return second.bubbles().size() == 2; }, 10000);
        // One more second on the clock gives a wrongly repeated message the chance to appear
        // before the lists are compared.
        t.advance(1);
        QCOMPARE(second.bubbles(), (QStringList{"LumoraTalk:いちど@11:00", "LumoraTalk:にど@11:10"}));
        QCOMPARE(second.stored(), (QStringList{"いちど@11:00", "にど@11:10"}));
        QCOMPARE(sent(t), QStringLiteral(",1,2"));
    }

    // In the background the waits stop; back in front the list is asked for again, and the message
    // still comes once, at its time.
    void theWaitsStopInTheBackground()
    {
        QVERIFY(queue({{"send_time", kDay + "10:00:00"}, {"top_message", "まってた"}}));
        TestEngine t(at(server, QTime(9, 0)));
        Scene scene(t);
        pumpUntil(
            t, [&] { return scene.remote.api().waiting() == 1; }, 10000);
        QCOMPARE(scene.remote.api().waiting(), 1);
        t.engine().lifecycle().setInBackground(true);
        // The waiting messages are dropped at once, without any pumping or clock step in between.
        QCOMPARE(scene.remote.api().waiting(), 0);
        t.advance(60);
        t.engine().lifecycle().setInBackground(false);
        pumpUntil(
            t, [&] { return scene.remote.api().waiting() == 1; }, 10000);
        QCOMPARE(scene.remote.api().waiting(), 1);
        // The clock stood at 09:01, so this ends at 11:31, a minute past the due time. The bubble
        // still has to say 11:30.
        t.advance(2.5 * 3600);
        QCOMPARE(scene.bubbles(), QStringList{"LumoraTalk:まってた@11:30"});
        QCOMPARE(sent(t), QStringLiteral(",1"));
    }

    void whatEachMessagePosts_data()
    {
        QTest::addColumn<QJsonValue>("image");
        QTest::addColumn<QJsonValue>("top");
        QTest::addColumn<QJsonValue>("bottom");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("stored"); // "{root}": the server's address
        QTest::addColumn<QString>("said");       // a log line the message gives, or empty
        // Sent as an explicit JSON null, not as an empty text.
        const QJsonValue none(QJsonValue::Null);
        QTest::newRow("only the bottom text")
            << none << none << QJsonValue("ばいばい") << QStringList{"LumoraTalk:ばいばい@11:30"}
            << QStringList{"ばいばい@11:30"} << QString();
        // The picture goes between the two texts, both in the talk and in the log, where it is
        // stored as a "[remote:...]" line with its full address.
        QTest::newRow("picture between the texts")
            << QJsonValue("content:pictures/picture_01.png") << QJsonValue("みて") << QJsonValue("かわいい？")
            << QStringList{"LumoraTalk:みて@11:30", "LumoraImage:@11:30", "LumoraTalk:かわいい？@11:30"}
            << QStringList{"みて@11:30", "[remote:{root}content/pictures/picture_01.png]@11:30",
                           "かわいい？@11:30"}
            << QString();
        // A top text of spaces alone counts as none: it gives neither a bubble nor a stored row.
        QTest::newRow("blank top, picture only")
            << QJsonValue("content:pictures/picture_02.png") << QJsonValue("  ") << none
            << QStringList{"LumoraImage:@11:30"}
            << QStringList{"[remote:{root}content/pictures/picture_02.png]@11:30"} << QString();
        // A failed picture costs only itself. Both texts are still posted in order, and no
        // "[remote:...]" row is stored that would ask for it again.
        QTest::newRow("picture that does not load")
            << QJsonValue("content:pictures/missing.png") << QJsonValue("みて") << QJsonValue("あれ？")
            << QStringList{"LumoraTalk:みて@11:30", "LumoraTalk:あれ？@11:30"}
            << QStringList{"みて@11:30", "あれ？@11:30"} << QStringLiteral("its picture did not load");
        QTest::newRow("picture over http")
            << QJsonValue("http://{host}/content/pictures/picture_01.png") << QJsonValue("みて") << none
            << QStringList{"LumoraTalk:みて@11:30"} << QStringList{"みて@11:30"}
            << QStringLiteral("only a picture over https is fetched");
    }
    void whatEachMessagePosts()
    {
        QFETCH(QJsonValue, image);
        QFETCH(QJsonValue, top);
        QFETCH(QJsonValue, bottom);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, stored);
        QFETCH(QString, said);
        const QString host = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        // Only a text is rewritten. Without this test a null image would turn into an empty
        // string, and the message would no longer be sent with a null.
        if (image.isString())
            image = image.toString().replace(QStringLiteral("{host}"), host);
        QVERIFY(queue({{"send_time", kDay + "10:00:00"},
                       {"image", image},
                       {"top_message", top},
                       {"bottom_message", bottom}}));
        // Created before the engine so that it also sees what is logged during the start. A row
        // that expects no line watches for a control character instead, and the count must then
        // stay 0.
        LogWatch log(said.isEmpty() ? QStringLiteral("\x01") : said);
        TestEngine t(at(server, QTime(12, 0)));
        t.engine().preferences().setString(PrefKeys::StartDate, kDay + "09:00:00");
        Scene scene(t);
        // Marked before its picture is asked for, and kept marked when that fails.
        pumpUntil(
            t, [&] { return sent(t) == QStringLiteral(",1"); }, 10000);
        QCOMPARE(sent(t), QStringLiteral(",1"));
        // A second wait is needed because the id is marked before the picture has been asked for,
        // so bubbles may still be missing at this point.
        pumpUntil(
            t, [&] { return scene.bubbles() == shown; }, 10000);
        QCOMPARE(scene.bubbles(), shown);
        stored.replaceInStrings(QStringLiteral("{root}"), server.serverRoot());
        QCOMPARE(scene.stored(), stored);
        // Exactly one line for a refused or failed picture: none would hide the problem, and two
        // would mean it was handled twice.
        QCOMPARE(log.seen(), said.isEmpty() ? 0 : 1);
        for (int row = 0; row < scene.talk.bubbles()->rowCount(); ++row) {
            const MassegeInput &bubble = scene.talk.bubbles()->at(row);
            // The bubble must point at an image provider's "image:" address and not at the web
            // address, which would make the view load the picture by itself.
            if (bubble.kind == BubbleTemplate::LumoraImage)
                QCOMPARE(bubble.StampSprite.scheme(), QStringLiteral("image"));
        }
    }
};

QTEST_MAIN(TestRemoteMessages)
#include "tst_remote_messages.moc"
