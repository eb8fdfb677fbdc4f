// The chat session against the operator server (the official Socket.IO server): what it sends,
// what it stores, when the talk screen gets each line, and how it comes back after a restart,
// a pause or a lost link. A scripted peer adds the payloads no real server sends.
#include "net/chat/ChatLinkWatch.h"
#include "net/chat/ChatOutbox.h"
#include "net/chat/SocketIOManager.h"
#include "net/chat/TalkLineSink.h"
#include "net/socketio/SocketIOClient.h"
#include "platform/DateText.h"
#include "platform/Lifecycle.h"
#include "store/DataSave.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "tests/net/RawPeer.h"
#include "tests/support/LocalServer.h"

#include <algorithm>
#include <QJsonArray>
#include <QQmlComponent>

namespace {

struct Shown
{
    bool isMe;
    QString line;
    QString time;
    int storedId;
    double at; // clock seconds
};

class RecordingTalk : public TalkLineSink
{
public:
    explicit RecordingTalk(const Clock &clock) : m_clock(clock) { open(this); }
    void MessageAdd(bool isMe, const QString &line, const QString &time, bool, int storedId) override
    {
        shown.append({isMe, line, time, storedId, m_clock.steadySeconds()});
    }
    void MessageWaiting(const QString &line) override { waiting.append(line); }
    void WaitingDelivered(const QString &time) override { delivered.append(time); }
    QList<Shown> shown;
    // The lines drawn as waiting, and the times at which the oldest of them were delivered.
    QStringList waiting;
    QStringList delivered;

private:
    const Clock &m_clock;
};

QStringList names(const QJsonArray &events)
{
    QStringList out;
    for (const QJsonValue &e : events)
        out << e[QLatin1String("event")].toString();
    return out;
}

} // namespace

class TestChatSession : public QObject
{
    Q_OBJECT

private:
    LocalServer server;
    std::unique_ptr<TestEngine> t;
    QPointer<Me> me;
    QPointer<SocketIOManager> manager;
    std::unique_ptr<RecordingTalk> talk;
    // Clock seconds at which each "publish" reached the session.
    QList<double> arrivals;
    // The question the session keeps, right after each "publish" was handled.
    QStringList questionAtArrival;

    void wakeMe(const QString &stage, const QString &food = {})
    {
        DataSave::SaveDataWithTypeString(PrefKeys::UserId, QStringLiteral("483"));
        DataSave::SaveDataWithTypeString(PrefKeys::IsTutoFinish, stage);
        DataSave::SaveDataWithTypeString(PrefKeys::Food, food);
        t->services().me().start();
        me = Me::Instance();
    }
    // Restarts of the test server are quick; so are the retries.
    static constexpr double kRetryMax = 1.0;
    void startSession(const QUrl &url)
    {
        manager = new SocketIOManager;
        SocketIOClient::Settings settings;
        settings.url = url;
        settings.reconnectDelay = 0.2;
        settings.reconnectDelayMax = kRetryMax;
        auto *client = new SocketIOClient(settings, manager);
        manager->start();
        client->On(QStringLiteral("publish"), [this](const QString &, const auto &) {
            arrivals << t->clock().steadySeconds();
            questionAtArrival << manager->myQuestionWait.question_id;
        });
    }
    bool connectToServer(const QString &stage = QStringLiteral("4"), const QString &food = {})
    {
        wakeMe(stage, food);
        startSession(server.chatUrl());
        return pumpUntil(*t, [this] { return manager->socket->connected(); });
    }
    // After the link dropped and the server is back: the next retry is due within the longest
    // back-off, and its link then joins.
    bool rejoins()
    {
        t->advance(kRetryMax);
        return pumpUntil(*t, [this] { return manager->socket->connected(); });
    }
    QJsonArray events(LocalServer &from, int after = 0)
    {
        return from.admin("GET", QStringLiteral("/chat/events?since=%1").arg(after))[QLatin1String("data")]
            .toArray();
    }
    QStringList storedLines(int isMe)
    {
        QStringList lines;
        const ResultTable rows = manager->DatabaseHelper->findByCharaId(1).reversed();
        for (const ResultRow &row : rows)
            if (row.integer("is_me") == isMe)
                lines << row.text("chat_log");
        return lines;
    }
    // The user's line goes out and its echo comes back. The server has then also seen whatever
    // the session sent before it.
    bool sendAndAwaitEcho(const QString &text)
    {
        const qsizetype before = talk->shown.size();
        manager->Send(text, 0);
        return pumpUntil(*t, [&] { return talk->shown.size() > before && talk->shown.last().isMe; });
    }
    // Every line of the reply (or replies) that came in is shown, each at its second.
    bool allLinesShown(int count)
    {
        return t->advanceUntil([&] { return talk->shown.size() == count; }, count + 1);
    }
    int characterLines() const
    {
        return int(
            std::count_if(talk->shown.begin(), talk->shown.end(), [](const Shown &s) { return !s.isMe; }));
    }

private slots:
    // The server's keep-alive pings are far apart: the clock the test moves never outruns them.
    void initTestCase() { QVERIFY(server.start({QStringLiteral("--reply-delay"), QStringLiteral("0")})); }
    void init()
    {
        server.admin("POST", QStringLiteral("/reset"));
        t = std::make_unique<TestEngine>();
        talk = std::make_unique<RecordingTalk>(t->clock());
        arrivals.clear();
        questionAtArrival.clear();
    }
    void cleanup()
    {
        // The session is the test's own; the identity is the services'.
        delete manager.data();
        talk.reset();
        // The server has seen this case's link go before the next case starts.
        QVERIFY(pumpUntil(*t, [this] {
            return server
                       .admin("GET",
                              QStringLiteral("/state"))[QLatin1String("data")][QLatin1String("chat_clients")]
                       .toInt() == 0;
        }));
        t.reset();
    }

    void keepsTheLinkByPings()
    {
        LocalServer own;
        QVERIFY(own.start({QStringLiteral("--ping-interval"), QStringLiteral("300"),
                           QStringLiteral("--ping-timeout"), QStringLiteral("200")}));
        wakeMe(QStringLiteral("4"));
        startSession(own.chatUrl());
        QVERIFY(pumpUntil(*t, [this] { return manager->socket->connected(); }));
        // Two rounds of ping and pong in real time: a missed pong ends the link within one.
        pumpFor(*t, 2 * (300 + 200));
        QVERIFY(manager->socket->connected());
        const QStringList seen = names(events(own));
        QCOMPARE(seen.count(QStringLiteral("connect")), 1);
        QCOMPARE(seen.count(QStringLiteral("disconnect")), 0);
        // The introduction made before the link opened went out once it did, then "open".
        QCOMPARE(seen.mid(0, 3), (QStringList{QStringLiteral("connect"), QStringLiteral("connected"),
                                              QStringLiteral("open")}));
    }

    void echoIsStoredWithTheTimeOfArrival()
    {
        QVERIFY(connectToServer());
        QVERIFY(sendAndAwaitEcho(QStringLiteral("<b>&\"こんにちは\"")));
        const QString escaped = QStringLiteral("&lt;b&gt;&amp;&quot;こんにちは&quot;");
        QCOMPARE(talk->shown.first().line, escaped);
        QCOMPARE(talk->shown.first().time, DateText::format(t->clock().localNow(), DateText::kTalk));
        QCOMPARE(storedLines(1), QStringList{escaped});
        const QJsonArray sent = events(server);
        for (const QJsonValue &e : sent) {
            if (e[QLatin1String("event")] != QLatin1String("publish"))
                continue;
            const QJsonObject payload = e[QLatin1String("payload")].toObject();
            QCOMPARE(payload.value(QLatin1String("user_id")).toString(), QStringLiteral("483"));
            QCOMPARE(payload.value(QLatin1String("chara_id")).toString(), QStringLiteral("1"));
            QCOMPARE(payload.value(QLatin1String("item_id")).toString(), QStringLiteral("0"));
            QCOMPARE(payload.value(QLatin1String("reply_time")).toString(), QString());
            QCOMPARE(payload.value(QLatin1String("questionWait"))[QLatin1String("question_id")].toString(),
                     QStringLiteral("0"));
        }
    }

    void replyLinesShowOneSecondApart_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("text, stamp, text")
            << "こんにちは,[stamp:1],またね" << QStringList{"こんにちは", "[stamp:1]", "またね"};
        QTest::newRow("empty value") << "" << QStringList{""};
        QTest::newRow("empty piece") << "a,,b" << QStringList{"a", "", "b"};
    }
    void replyLinesShowOneSecondApart()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, lines);
        QVERIFY(connectToServer());
        server.admin("POST", QStringLiteral("/chat/send"), {{QStringLiteral("value"), value}});
        QVERIFY(pumpUntil(*t, [this] { return !arrivals.isEmpty(); }));
        // Every line is stored at once, none shown yet.
        QCOMPARE(storedLines(0), lines);
        QVERIFY(talk->shown.isEmpty());
        QVERIFY(allLinesShown(lines.size()));
        for (int k = 0; k < lines.size(); ++k) {
            QCOMPARE(talk->shown[k].line, lines[k]);
            QVERIFY(!talk->shown[k].isMe);
            const double after = talk->shown[k].at - arrivals.first();
            QVERIFY2(qAbs(after - (k + 1)) < 1e-3, qPrintable(QString::number(after)));
        }
    }

    // A reply follows the last pending line of the one before, so lines show as they are stored.
    void twoRepliesFollowEachOther()
    {
        QVERIFY(connectToServer());
        server.admin("POST", QStringLiteral("/chat/send"),
                     {{QStringLiteral("value"), QStringLiteral("a1,a2")}});
        QVERIFY(pumpUntil(*t, [this] { return arrivals.size() == 1; }));
        t->advance(0.5);
        server.admin("POST", QStringLiteral("/chat/send"),
                     {{QStringLiteral("value"), QStringLiteral("b1,b2")}});
        QVERIFY(pumpUntil(*t, [this] { return arrivals.size() == 2; }));
        QVERIFY(allLinesShown(4));
        QStringList order;
        for (const Shown &s : std::as_const(talk->shown))
            order << s.line;
        QCOMPARE(order, (QStringList{"a1", "a2", "b1", "b2"}));
    }

    void missedCallCarriesItsRow()
    {
        QVERIFY(connectToServer());
        server.admin("POST", QStringLiteral("/chat/send"),
                     {{QStringLiteral("value"), QStringLiteral("もしもし,[telephone:0]")}});
        QVERIFY(pumpUntil(*t, [this] { return !arrivals.isEmpty(); }));
        QVERIFY(allLinesShown(2));
        QCOMPARE(talk->shown[0].storedId, 0);
        QCOMPARE(talk->shown[1].storedId, manager->DatabaseHelper->getLastMessageId().value_or(-1));
        QVERIFY(talk->shown[1].storedId > 0);
    }

    void foodQuestionIsAskedAgain_data()
    {
        QTest::addColumn<QString>("food");
        QTest::addColumn<bool>("asksAgain");
        QTest::newRow("no favourite food") << "" << true;
        QTest::newRow("favourite food known") << "カレー" << false;
    }
    void foodQuestionIsAskedAgain()
    {
        QFETCH(QString, food);
        QFETCH(bool, asksAgain);
        QVERIFY(connectToServer(QStringLiteral("4"), food));
        const QString reply = QStringLiteral("【好きな食べ物】はなあに？");
        server.admin("POST", QStringLiteral("/chat/next-reply"),
                     {{QStringLiteral("value"), reply},
                      {QStringLiteral("questionWait"),
                       QJsonObject{{QStringLiteral("question_id"), QStringLiteral("9")},
                                   {QStringLiteral("count"), 2}}}});
        QVERIFY(sendAndAwaitEcho(QStringLiteral("ねえ")));
        QVERIFY(pumpUntil(*t, [this] { return !arrivals.isEmpty(); }));
        QCOMPARE(questionAtArrival.first(), asksAgain ? QStringLiteral("0") : QStringLiteral("9"));
        if (asksAgain) {
            // The server answers the new ask with a reply of its own; its first line comes no
            // sooner than a line of the dropped reply would have.
            QVERIFY(pumpUntil(*t, [this] { return arrivals.size() == 2; }));
            QVERIFY(t->advanceUntil([this] { return characterLines() > 0; }, 2));
            QVERIFY(!storedLines(0).contains(reply));
            QVERIFY(std::none_of(talk->shown.begin(), talk->shown.end(),
                                 [&](const Shown &s) { return s.line == reply; }));
        } else {
            QCOMPARE(storedLines(0), QStringList{reply});
            QCOMPARE(manager->myQuestionWait.count, 2);
            QVERIFY(!manager->pastMyTalkingData);
            // A "refind" would have reached the server before the next line does.
            QVERIFY(sendAndAwaitEcho(QStringLiteral("ねえねえ")));
        }
        const QJsonArray seen = events(server);
        const auto refind = std::find_if(seen.begin(), seen.end(), [](const QJsonValue &e) {
            return e[QLatin1String("event")] == QLatin1String("refind");
        });
        QCOMPARE(refind != seen.end(), asksAgain);
        if (asksAgain)
            QCOMPARE((*refind)[QLatin1String("payload")][QLatin1String("value")].toString(),
                     QStringLiteral("ねえ"));
    }

    void nameIsFilledIn_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no name") << false << ""
                                 << "【名前】さん、おはよう"
                                 << "名無しさん、おはよう";
        QTest::newRow("empty name") << true << ""
                                    << "【名前】さん、おはよう"
                                    << "名無しさん、おはよう";
        QTest::newRow("a name, twice") << true << "はなこ"
                                       << "【名前】さん！【名前】さん"
                                       << "はなこさん！はなこさん";
        QTest::newRow("without さん") << true << "はなこ"
                                      << "【名前】だよ"
                                      << "【名前】だよ";
        // Cut to the nickname field's ten characters.
        QTest::newRow("an over-long name") << true << QString(5000, QChar(u'あ')) << "【名前】さん、おはよう"
                                           << QString(10, QChar(u'あ')) + "さん、おはよう";
    }
    void nameIsFilledIn()
    {
        QFETCH(bool, stored);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        if (stored)
            DataSave::SaveDataWithTypeString(PrefKeys::UserName, name);
        QVERIFY(connectToServer());
        server.admin("POST", QStringLiteral("/chat/send"), {{QStringLiteral("value"), value}});
        QVERIFY(pumpUntil(*t, [this] { return !arrivals.isEmpty(); }));
        QVERIFY(allLinesShown(1));
        QCOMPARE(talk->shown.first().line, shown);
        QCOMPARE(storedLines(0), QStringList{shown});
    }

    void introducesTheUserByStage_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<bool>("introduces");
        QTest::newRow("3") << "3" << false;
        QTest::newRow("4") << "4" << true;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("not a number") << "four" << false;
    }
    void introducesTheUserByStage()
    {
        QFETCH(QString, stage);
        QFETCH(bool, introduces);
        wakeMe(stage);
        startSession(server.chatUrl());
        QVERIFY(pumpUntil(*t, [this] { return manager->socket->connected(); }));
        // Whatever the session sends on opening reaches the server before the user's first line.
        QVERIFY(sendAndAwaitEcho(QStringLiteral("いち")));
        QStringList seen = names(events(server));
        QCOMPARE(seen.count(QStringLiteral("open")), 1);
        QCOMPARE(seen.count(QStringLiteral("connected")), introduces ? 1 : 0);
        const int before = events(server).last()[QLatin1String("seq")].toInt();

        server.admin("POST", QStringLiteral("/chat/disconnect"));
        QVERIFY(pumpUntil(*t, [this] { return !manager->socket->connected(); }));
        QVERIFY(rejoins());
        QVERIFY(sendAndAwaitEcho(QStringLiteral("に")));
        seen = names(events(server, before));
        QCOMPARE(seen.count(QStringLiteral("open")), 0);
        QCOMPARE(seen.count(QStringLiteral("connected")), introduces ? 1 : 0);
        if (introduces) {
            const QJsonArray all = events(server, before);
            const auto hello = std::find_if(all.begin(), all.end(), [](const QJsonValue &e) {
                return e[QLatin1String("event")] == QLatin1String("connected");
            });
            QCOMPARE((*hello)[QLatin1String("payload")][QLatin1String("user_id")].toString(),
                     QStringLiteral("483"));
        }
    }

    // The server stops while the talk is open: a line typed meanwhile is drawn at once as waiting,
    // the talk is told the link is down once the outage lasts, and when the server is back the
    // line goes out once and its echo turns the waiting bubble into a line like any other.
    void lineTypedWhileDownArrivesWithTheLink()
    {
        LocalServer own;
        QVERIFY(own.start({QStringLiteral("--reply-delay"), QStringLiteral("0")}));
        wakeMe(QStringLiteral("4"));
        startSession(own.chatUrl());
        QVERIFY(pumpUntil(*t, [this] { return manager->socket->connected(); }));
        QVERIFY(!manager->linkWatch->down());
        own.stop();
        QVERIFY(pumpUntil(*t, [this] { return !manager->socket->connected(); }));
        const QString line = QStringLiteral("とどくかな");
        manager->Send(line, 0);
        manager->Send(QStringLiteral("[stamp:3]"), 3);
        // A moment of outage shows nothing; a lasting one does.
        t->advance(ChatLinkWatch::kGraceSeconds - 0.1);
        QVERIFY(!manager->linkWatch->down());
        QVERIFY(t->advanceUntil([this] { return manager->linkWatch->down(); }, 0.2));
        QCOMPARE(talk->waiting, (QStringList{line, QStringLiteral("[stamp:3]")}));
        QVERIFY(talk->shown.isEmpty());
        QCOMPARE(storedLines(1), QStringList());

        QVERIFY(own.start({QStringLiteral("--reply-delay"), QStringLiteral("0")}));
        QVERIFY(rejoins());
        QVERIFY(!manager->linkWatch->down());
        QVERIFY(pumpUntil(*t, [this] { return arrivals.size() == 2; }));
        QCOMPARE(storedLines(1), (QStringList{line, QStringLiteral("[stamp:3]")}));
        // The echoes confirm the waiting bubbles; none is drawn a second time.
        QCOMPARE(talk->delivered.size(), 2);
        QVERIFY(std::none_of(talk->shown.begin(), talk->shown.end(), [](const Shown &s) { return s.isMe; }));
        QVERIFY(manager->outbox()->isEmpty());
        QJsonArray published;
        for (const QJsonValue &e : events(own))
            if (e[QLatin1String("event")] == QLatin1String("publish"))
                published.append(e[QLatin1String("payload")]);
        QCOMPARE(published.size(), 2);
        QCOMPARE(published[0][QLatin1String("value")].toString(), line);
        QCOMPARE(published[1][QLatin1String("item_id")].toString(), QStringLiteral("3"));
    }

    // Lines typed while the server is down outlive the session: the next one, on the same data
    // folder, sends them once its link joins, in order, each once, and stores each once.
    void waitingLinesOutliveARestart()
    {
        LocalServer own;
        QVERIFY(own.start({QStringLiteral("--reply-delay"), QStringLiteral("0")}));
        const QUrl address = own.chatUrl();
        own.stop();
        wakeMe(QStringLiteral("4"));
        startSession(address);
        const QStringList lines{QStringLiteral("ひとつめ"), QStringLiteral("[stamp:2]"),
                                QStringLiteral("みっつめ")};
        for (const QString &line : lines)
            QVERIFY(manager->Send(line, line.startsWith(u'[') ? 2 : 0));
        QCOMPARE(talk->waiting, lines);
        delete manager.data();

        talk = std::make_unique<RecordingTalk>(t->clock());
        QVERIFY(own.start({QStringLiteral("--reply-delay"), QStringLiteral("0")}));
        startSession(address);
        QCOMPARE(manager->outbox()->lines().size(), lines.size());
        QVERIFY(pumpUntil(*t, [&] { return talk->delivered.size() == lines.size(); }));
        QVERIFY(manager->outbox()->isEmpty());
        QCOMPARE(storedLines(1), lines);
        QStringList published;
        for (const QJsonValue &e : events(own))
            if (e[QLatin1String("event")] == QLatin1String("publish"))
                published << e[QLatin1String("payload")][QLatin1String("value")].toString();
        QCOMPARE(published, lines);
        // A further line, with the outbox empty and the link up, goes as it always did.
        QVERIFY(sendAndAwaitEcho(QStringLiteral("ただいま")));
        QCOMPARE(talk->delivered.size(), lines.size());
    }

    // While lines wait, a line typed on a joined link queues behind them, so that the echoes,
    // which come in the order of the emits, confirm the bubbles in theirs.
    void lineTypedWhileOthersWaitQueuesBehindThem()
    {
        QVERIFY(connectToServer());
        manager->socket->Close();
        QVERIFY(manager->Send(QStringLiteral("まってて"), 0));
        manager->socket->Connect();
        QVERIFY(pumpUntil(*t, [this] { return manager->socket->connected(); }));
        // The waiting line has been emitted on the new link; its echo has not come yet.
        QVERIFY(manager->Send(QStringLiteral("つぎ"), 0));
        QCOMPARE(talk->waiting, (QStringList{QStringLiteral("まってて"), QStringLiteral("つぎ")}));
        QVERIFY(pumpUntil(*t, [this] { return talk->delivered.size() == 2; }));
        QCOMPARE(storedLines(1), (QStringList{QStringLiteral("まってて"), QStringLiteral("つぎ")}));
        QVERIFY(manager->outbox()->isEmpty());
    }

    // A waiting line goes out on each link that joins until its echo comes: nothing tells whether
    // a link lost before the echo took it, so the next one sends it again. The echo then confirms
    // it once.
    void waitingLineLostWithItsLinkGoesOnTheNext()
    {
        RawPeer peer;
        wakeMe(QStringLiteral("3"));
        startSession(peer.url());
        const auto joinLast = [&] {
            if (!pumpUntil(*t, [&] {
                    return !peer.links.isEmpty() && !peer.last().closed &&
                           peer.last().received.contains(QStringLiteral("40"));
                }))
                return false;
            peer.send(QStringLiteral(R"(40{"sid":"n1"})"));
            return pumpUntil(*t, [this] { return manager->socket->connected(); });
        };
        const auto publishes = [&](const RawPeer::Link &link) {
            return int(std::count_if(link.received.begin(), link.received.end(), [](const QString &frame) {
                return frame.startsWith(QLatin1String(R"(42["publish",)")) && frame.contains(u"まだ？");
            }));
        };
        QVERIFY(manager->Send(QStringLiteral("まだ？"), 0));
        QVERIFY(joinLast());
        QVERIFY(pumpUntil(*t, [&] { return publishes(peer.last()) == 1; }));
        peer.last().socket->abort();
        QVERIFY(pumpUntil(*t, [this] { return !manager->socket->connected(); }));
        QCOMPARE(manager->outbox()->lines().size(), 1);

        t->advance(kRetryMax);
        QVERIFY(joinLast());
        QVERIFY(pumpUntil(*t, [&] { return publishes(peer.last()) == 1; }));
        peer.send(QStringLiteral(R"(42["publishme",{"chara_id":"1","value":"まだ？"}])"));
        QVERIFY(pumpUntil(*t, [this] { return talk->delivered.size() == 1; }));
        QVERIFY(manager->outbox()->isEmpty());
        QCOMPARE(storedLines(1), QStringList{QStringLiteral("まだ？")});
        QCOMPARE(talk->waiting, QStringList{QStringLiteral("まだ？")});
        QVERIFY(talk->shown.isEmpty());
        QCOMPARE(publishes(peer.last()), 1);
    }

    // Started while the server is down: the introduction made at start-up waits for the link and
    // is the only one when it comes, however many attempts failed before.
    void startWithTheServerDownIntroducesOnce()
    {
        LocalServer own;
        QVERIFY(own.start({QStringLiteral("--reply-delay"), QStringLiteral("0")}));
        const QUrl address = own.chatUrl();
        own.stop();
        int failed = 0;
        wakeMe(QStringLiteral("4"));
        startSession(address);
        manager->socket->On(QStringLiteral("error"), [&](const QString &, const auto &) { ++failed; });
        QVERIFY(pumpUntil(*t, [&] { return failed == 1; }));
        QVERIFY(own.start({QStringLiteral("--reply-delay"), QStringLiteral("0")}));
        QVERIFY(rejoins());
        QVERIFY(sendAndAwaitEcho(QStringLiteral("はじめまして")));
        const QStringList seen = names(events(own));
        QCOMPARE(seen.count(QStringLiteral("connected")), 1);
        QCOMPARE(seen.count(QStringLiteral("open")), 1);
        QCOMPARE(seen.mid(0, 3), (QStringList{QStringLiteral("connect"), QStringLiteral("connected"),
                                              QStringLiteral("open")}));
    }

    void pauseClosesAndResumeIntroducesAgain()
    {
        QVERIFY(connectToServer());
        Lifecycle &lifecycle = t->engine().lifecycle();
        lifecycle.setInBackground(true);
        QVERIFY(!manager->socket->connected());
        QVERIFY(pumpUntil(*t, [&] { return names(events(server)).contains(QStringLiteral("disconnect")); }));
        // Past every back-off: a closed link stays closed in the background, and the talk is
        // not told of an outage there.
        t->advance(kRetryMax + ChatLinkWatch::kGraceSeconds);
        QVERIFY(!manager->socket->connected());
        QVERIFY(!manager->linkWatch->down());
        lifecycle.setInBackground(false);
        QVERIFY(pumpUntil(*t, [this] { return manager->socket->connected(); }));
        QVERIFY(sendAndAwaitEcho(QStringLiteral("ただいま")));
        const QStringList seen = names(events(server));
        QCOMPARE(seen.count(QStringLiteral("connect")), 2);
        QCOMPARE(seen.count(QStringLiteral("open")), 1);
        QCOMPARE(seen.count(QStringLiteral("connected")), 2);
    }

    void badPayloadsChangeNothing_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::newRow("without chara_id") << QStringLiteral(R"(42["publish",{"value":"x"}])");
        QTest::newRow("chara_id a number") << QStringLiteral(R"(42["publish",{"chara_id":1,"value":"x"}])");
        QTest::newRow("chara_id not numeric")
            << QStringLiteral(R"(42["publish",{"chara_id":"one","value":"x"}])");
        QTest::newRow("value an array") << QStringLiteral(R"(42["publish",{"chara_id":"1","value":["x"]}])");
        QTest::newRow("questionWait text")
            << QStringLiteral(R"(42["publish",{"chara_id":"1","value":"x","questionWait":"9"}])");
        QTest::newRow("no payload") << QStringLiteral(R"(42["publish"])");
        QTest::newRow("echo without chara_id") << QStringLiteral(R"(42["publishme",{"value":"x"}])");
        QTest::newRow("echo payload null") << QStringLiteral(R"(42["publishme",null])");
    }
    void badPayloadsChangeNothing()
    {
        QFETCH(QString, frame);
        RawPeer peer;
        wakeMe(QStringLiteral("3"));
        startSession(peer.url());
        QVERIFY(pumpUntil(*t, [&] {
            return !peer.links.isEmpty() && peer.last().received.contains(QStringLiteral("40"));
        }));
        peer.send(QStringLiteral(R"(40{"sid":"n1"})"));
        QVERIFY(pumpUntil(*t, [this] { return manager->socket->connected(); }));
        peer.send(frame);
        peer.send(QStringLiteral(
            R"(42["publish",{"chara_id":"1","value":"good","questionWait":{"question_id":"5","count":1}}])"));
        QVERIFY(pumpUntil(*t, [this] { return manager->myQuestionWait.question_id == QLatin1String("5"); }));
        QVERIFY(allLinesShown(1));
        QCOMPARE(talk->shown.first().line, QStringLiteral("good"));
        QCOMPARE(storedLines(0), QStringList{QStringLiteral("good")});
        QCOMPARE(storedLines(1), QStringList());
        QCOMPARE(manager->myQuestionWait.question_id, QStringLiteral("5"));
    }
};

QTEST_MAIN(TestChatSession)
#include "tst_chat_session.moc"
