// The client against a scripted WebSocket peer that plays the frames a server may send, the good
// ones and the broken ones, and checks what the client answers.
#include "net/socketio/SocketIOClient.h"
#include "tests/net/RawPeer.h"

#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

// Each test scripts the server side frame by frame: it waits until the peer has received what the
// client should have sent, sends an answer, and checks the events the client reports. Recorder
// collects those events, RawPeer keeps the frames of each link, and TestEngine supplies the clock
// that drives keep-alive and back-off. A usual run waits for the join request "40", answers it
// with a session id, and goes on from the joined state. Waiting goes through pumpUntil, since
// frames travel over a real socket, while timeouts are passed by advancing the clock.
struct Recorder
{
    // Kept in order of arrival, so last() is the newest event; the payload is empty when the event
    // brought none.
    QList<QPair<QString, std::optional<QJsonObject>>> events;
    // The handlers keep a pointer to this recorder, so it has to stay in place for as long as the
    // client can report events.
    void attach(SocketIOClient &client, const QStringList &names)
    {
        for (const QString &name : names)
            client.On(name, [this](const QString &event, const std::optional<QJsonObject> &payload) {
                events.append({event, payload});
            });
    }
    int count(const QString &name) const
    {
        return int(
            std::count_if(events.begin(), events.end(), [&](const auto &e) { return e.first == name; }));
    }
};

} // namespace

// Every test gets a new engine, peer and empty recorder from init(), but makes its own client,
// because several need settings, emits or refusals before a join.
class TestSocketIoRaw : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEngine> t;
    std::unique_ptr<RawPeer> peer;
    std::unique_ptr<SocketIOClient> client;
    Recorder recorder;

    // A client joined to the peer's first link.
    void joinClient(SocketIOClient::Settings settings = {})
    {
        // The URL is always overwritten, so callers fill in just the other settings, such as the
        // limits on held emits.
        settings.url = peer->url();
        client = std::make_unique<SocketIOClient>(settings);
        // Attached before any pumping, so that the "open" of this first join is recorded too.
        recorder.attach(*client, {QStringLiteral("open"), QStringLiteral("close"), QStringLiteral("error"),
                                  QStringLiteral("publish")});
        QVERIFY(pumpUntil(*t, [this] {
            return !peer->links.isEmpty() && peer->last().received.contains(QStringLiteral("40"));
        }));
        // The link alone is not enough: the client counts as connected once the peer has answered
        // its "40" with a session id.
        peer->send(QStringLiteral(R"(40{"sid":"n1"})"));
        QVERIFY(pumpUntil(*t, [this] { return client->connected(); }));
    }
    // The first retry after a link ended or failed: its back-off passes, then the new link
    // reaches the peer.
    bool retries(int links)
    {
        // Uses the default delay, so it fits clients that leave reconnectDelay alone. The argument
        // is the total number of links the peer has seen, the first included: retries(2) means one
        // reconnect.
        t->advance(SocketIOClient::Settings{}.reconnectDelay);
        return pumpUntil(*t, [this, links] { return peer->links.size() == links; });
    }
    // The frames after the join of the peer's newest link, once `last` has come in: a frame
    // sent before it arrives before it.
    QStringList framesUpTo(const QString &last)
    {
        // On a timeout the empty list makes the caller's comparison fail, since each expected list
        // holds at least one frame.
        if (!pumpUntil(*t, [&] { return peer->last().received.contains(last); }))
            return {};
        // Drops the first frame, the join request "40".
        return peer->last().received.mid(1);
    }

private slots:
    void init()
    {
        t = std::make_unique<TestEngine>();
        peer = std::make_unique<RawPeer>();
        // Assigned in place, so the recorder keeps its address and loses the events of the test
        // before.
        recorder = {};
    }
    void cleanup()
    {
        // Torn down in the reverse order of init(): the client goes while its peer and engine
        // still exist.
        client.reset();
        peer.reset();
        t.reset();
    }

    void joinsAndAnswersPings()
    {
        joinClient();
        QCOMPARE(peer->links.size(), 1);
        QCOMPARE(peer->last().received.first(), QStringLiteral("40"));
        QCOMPARE(recorder.count(QStringLiteral("open")), 1);
        // Each ping "2" must bring exactly one more pong "3". Three rounds of 0.25 s make 0.75 s,
        // beyond the 0.5 s of silence that ends a link, though no single gap reaches it.
        for (int i = 0; i < 3; ++i) {
            peer->send(QStringLiteral("2"));
            QVERIFY(pumpUntil(*t, [&] { return peer->last().received.count(QStringLiteral("3")) == i + 1; }));
            t->advance(0.25);
        }
        // Pings kept it alive well past interval + timeout.
        QVERIFY(client->connected());
        QCOMPARE(peer->links.size(), 1);
    }

    void missedPingResetsAndReconnects()
    {
        joinClient();
        // Interval + timeout of the open packet without a ping.
        QVERIFY(t->advanceUntil([this] { return !client->connected(); },
                                0.5 + 1.0 / ManualClock::kFramesPerSecond));
        QCOMPARE(recorder.count(QStringLiteral("close")), 1);
        QVERIFY(retries(2));
        // The client must also drop the silent link, not merely open a second one beside it.
        QVERIFY(pumpUntil(*t, [this] { return peer->links.first().closed; }));
    }

    void serverEndsSession_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("reason");
        // "41" leaves the namespace and "1" closes the engine session below it; the client reports
        // them with different reasons but recovers from both in the same way.
        QTest::newRow("namespace disconnect") << QStringLiteral("41") << QStringLiteral("server disconnect");
        QTest::newRow("engine close") << QStringLiteral("1") << QStringLiteral("server close");
    }
    void serverEndsSession()
    {
        QFETCH(QString, frame);
        QFETCH(QString, reason);
        joinClient();
        peer->send(frame);
        QVERIFY(pumpUntil(*t, [&] { return recorder.count(QStringLiteral("close")) == 1; }));
        // Told as the server's goodbye, not as a broken frame.
        QCOMPARE(recorder.events.last().second->value(QLatin1String("reason")).toString(), reason);
        QVERIFY(!client->connected());
        // Unlike the client's own Close(), an end that comes from the server leads to a retry.
        QVERIFY(retries(2));
        QVERIFY(pumpUntil(*t, [this] { return peer->last().received.contains(QStringLiteral("40")); }));
        peer->send(QStringLiteral(R"(40{"sid":"n2"})"));
        QVERIFY(pumpUntil(*t, [this] { return client->connected(); }));
        // Two in total, one for each join: the reconnected session is announced again.
        QCOMPARE(recorder.count(QStringLiteral("open")), 2);
    }

    void refusedJoinReportsErrorAndRetries()
    {
        SocketIOClient::Settings settings;
        settings.url = peer->url();
        // Set up by hand because joinClient() waits for a successful join, which does not happen
        // here.
        client = std::make_unique<SocketIOClient>(settings);
        recorder.attach(*client, {QStringLiteral("open"), QStringLiteral("error")});
        QVERIFY(pumpUntil(*t, [this] {
            return !peer->links.isEmpty() && peer->last().received.contains(QStringLiteral("40"));
        }));
        // "44" refuses the join. The socket itself was fine, so this failure has to be reported as
        // an error without an "open" before it.
        peer->send(QStringLiteral(R"(44{"message":"not allowed"})"));
        QVERIFY(pumpUntil(*t, [this] { return recorder.count(QStringLiteral("error")) == 1; }));
        QVERIFY(!client->connected());
        QCOMPARE(recorder.count(QStringLiteral("open")), 0);
        QVERIFY(retries(2));
    }

    // Intervals whose sum passes 32 bits once timed the link out before it had joined.
    void absurdKeepAliveIsRefused()
    {
        // Keeps the peer from sending its own open packet, so the one below is the first the
        // client sees.
        peer->autoOpen = false;
        SocketIOClient::Settings settings;
        settings.url = peer->url();
        client = std::make_unique<SocketIOClient>(settings);
        recorder.attach(*client, {QStringLiteral("open"), QStringLiteral("error")});
        QVERIFY(pumpUntil(*t, [this] { return !peer->links.isEmpty(); }));
        // Has to be registered before the frame is sent; the test also fails if no such warning
        // arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("protocol error")));
        peer->send(QStringLiteral(
            R"(0{"sid":"s1","upgrades":[],"pingInterval":2147483647,"pingTimeout":2147483647})"));
        QVERIFY(pumpUntil(*t, [this] { return recorder.count(QStringLiteral("error")) == 1; }));
        QCOMPARE(recorder.events.last().second->value(QLatin1String("message")).toString(),
                 QStringLiteral("protocol error"));
        QCOMPARE(recorder.count(QStringLiteral("open")), 0);
    }

    void eventWithAckIsAcknowledged()
    {
        joinClient();
        // Read as 4 for a message, 2 for an event and 17 for the ack id. The answer is 4, then 3
        // for an ack, the same 17 and an empty argument list. The Japanese text checks that UTF-8
        // survives the trip.
        peer->send(QStringLiteral(R"(4217["publish",{"value":"こんにちは"}])"));
        QVERIFY(pumpUntil(*t, [this] { return recorder.count(QStringLiteral("publish")) == 1; }));
        QCOMPARE(recorder.events.last().second->value(QLatin1String("value")).toString(),
                 QStringLiteral("こんにちは"));
        QVERIFY(pumpUntil(*t, [this] { return peer->last().received.contains(QStringLiteral("4317[]")); }));
    }

    void emitsAreFramedAndEarlyOnesWait()
    {
        SocketIOClient::Settings settings;
        settings.url = peer->url();
        client = std::make_unique<SocketIOClient>(settings);
        // Emitted before there is a link, so it must be held until the join is answered.
        client->Emit(QStringLiteral("connected"), QByteArray(R"({"user_id":"7"})"));
        QVERIFY(pumpUntil(*t, [this] {
            return !peer->links.isEmpty() && peer->last().received.contains(QStringLiteral("40"));
        }));
        // The join request is out and still unanswered: the held emit must not have followed it.
        QCOMPARE(peer->last().received, QStringList{QStringLiteral("40")});
        peer->send(QStringLiteral(R"(40{"sid":"n1"})"));
        QVERIFY(pumpUntil(*t, [this] { return peer->last().received.size() == 2; }));
        QCOMPARE(peer->last().received.at(1), QStringLiteral(R"(42["connected",{"user_id":"7"}])"));
        // Without a payload the array holds the name alone. "open" is also the name of an event
        // the client reports itself, yet it can be emitted like any other.
        client->Emit(QStringLiteral("open"));
        // The quotes in the name must be escaped, or the frame would no longer be valid JSON.
        client->Emit(QStringLiteral("say \"hi\""), QJsonObject{{QStringLiteral("a"), 1}});
        QVERIFY(pumpUntil(*t, [this] { return peer->last().received.size() == 4; }));
        QCOMPARE(peer->last().received.at(2), QStringLiteral(R"(42["open"])"));
        QCOMPARE(peer->last().received.at(3), QStringLiteral("42[\"say \\\"hi\\\"\",{\"a\":1}]"));
    }

    void emitsWhileDownWaitForTheNextLink()
    {
        joinClient();
        client->Close();
        QVERIFY(pumpUntil(*t, [this] { return peer->last().closed; }));
        // Close() says goodbye with "41" before the link ends.
        QVERIFY(peer->last().received.contains(QStringLiteral("41")));
        client->Emit(QStringLiteral("publish"), QByteArray(R"({"value":"one"})"));
        client->Emit(QStringLiteral("publish"), QByteArray(R"({"value":"two"})"));
        QCOMPARE(client->heldCount(), 2);
        // Needed because a client that was closed on purpose does not reconnect by itself.
        client->Connect();
        QVERIFY(pumpUntil(*t, [this] {
            return peer->links.size() == 2 && peer->last().received.contains(QStringLiteral("40"));
        }));
        // Nothing goes out before the join.
        QCOMPARE(peer->last().received, QStringList{QStringLiteral("40")});
        peer->send(QStringLiteral(R"(40{"sid":"n2"})"));
        QVERIFY(pumpUntil(*t, [this] { return client->connected(); }));
        // Sent after the join, as an end marker: once it has come in, the two held emits must
        // already stand before it.
        client->Emit(QStringLiteral("publish"), QByteArray(R"({"value":"three"})"));
        // In order, each once.
        QCOMPARE(framesUpTo(QStringLiteral(R"(42["publish",{"value":"three"}])")),
                 (QStringList{QStringLiteral(R"(42["publish",{"value":"one"}])"),
                              QStringLiteral(R"(42["publish",{"value":"two"}])"),
                              QStringLiteral(R"(42["publish",{"value":"three"}])")}));
        QCOMPARE(client->heldCount(), 0);
    }

    void heldEmitsOutlastAFailedAttempt()
    {
        SocketIOClient::Settings settings;
        settings.url = peer->url();
        client = std::make_unique<SocketIOClient>(settings);
        recorder.attach(*client, {QStringLiteral("error")});
        client->Emit(QStringLiteral("connected"), QByteArray(R"({"user_id":"7"})"));
        QVERIFY(pumpUntil(*t, [this] {
            return !peer->links.isEmpty() && peer->last().received.contains(QStringLiteral("40"));
        }));
        // Refuses the first attempt while an emit is held; the emit must be kept for the second
        // link.
        peer->send(QStringLiteral(R"(44{"message":"not now"})"));
        QVERIFY(pumpUntil(*t, [this] { return recorder.count(QStringLiteral("error")) == 1; }));
        QVERIFY(retries(2));
        QVERIFY(pumpUntil(*t, [this] { return peer->last().received.contains(QStringLiteral("40")); }));
        peer->send(QStringLiteral(R"(40{"sid":"n2"})"));
        // Emitted right after the join answer is sent, without pumping in between. Whether it is
        // held or sent directly, it has to come behind the older emit.
        client->Emit(QStringLiteral("open"));
        QCOMPARE(framesUpTo(QStringLiteral(R"(42["open"])")),
                 (QStringList{QStringLiteral(R"(42["connected",{"user_id":"7"}])"),
                              QStringLiteral(R"(42["open"])")}));
        // The refused link saw nothing but the join request, so the emit was not spent on it.
        QVERIFY(peer->links.first().received == QStringList{QStringLiteral("40")});
    }

    void heldEmitsAreBounded_data()
    {
        QTest::addColumn<int>("maxEmits");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QStringList>("sent");
        const QStringList all{QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("ccc")};
        QTest::newRow("room for all") << 3 << qint64(1024) << all;
        // The first two stay and the third is turned away: a full queue refuses the newest emit
        // and does not push out the oldest.
        QTest::newRow("by count: the oldest two") << 2 << qint64(1024) << all.mid(0, 2);
        // 42["x","a"] is 10 characters, 20 bytes held.
        QTest::newRow("by size: what fits") << 3 << qint64(20 + 22 + 10) << all.mid(0, 2);
    }
    void heldEmitsAreBounded()
    {
        QFETCH(int, maxEmits);
        QFETCH(qint64, maxBytes);
        QFETCH(QStringList, sent);
        SocketIOClient::Settings settings;
        settings.maxHeldEmits = maxEmits;
        // In the size row the limit is 52 bytes. The first emit takes 20 and the second, one
        // character longer, 22, which leaves 10; the third would need 24 and is not held.
        settings.maxHeldBytes = maxBytes;
        joinClient(settings);
        client->Close();
        // The payloads are JSON text, so the strings carry their own quotes.
        for (const char *value : {"\"a\"", "\"bb\"", "\"ccc\""})
            client->Emit(QStringLiteral("x"), QByteArray(value));
        client->Connect();
        QVERIFY(pumpUntil(*t, [this] {
            return peer->links.size() == 2 && peer->last().received.contains(QStringLiteral("40"));
        }));
        peer->send(QStringLiteral(R"(40{"sid":"n2"})"));
        // Waits for the join so that "end" is not itself held, where the limits could turn it
        // away.
        QVERIFY(pumpUntil(*t, [this] { return client->connected(); }));
        client->Emit(QStringLiteral("end"));
        QStringList expected;
        for (const QString &value : sent)
            expected << QStringLiteral(R"(42["x","%1"])").arg(value);
        expected << QStringLiteral(R"(42["end"])");
        QCOMPARE(framesUpTo(QStringLiteral(R"(42["end"])")), expected);
    }

    void closeStopsReconnecting()
    {
        joinClient();
        client->Close();
        // Checked without pumping: Close() reports the event before it returns.
        QCOMPARE(recorder.count(QStringLiteral("close")), 1);
        // Longer than the longest back-off: a retry would have started.
        t->advance(SocketIOClient::Settings{}.reconnectDelayMax + 1);
        // A client that starts only now reaches the peer behind any such retry.
        SocketIOClient later({.url = peer->url()});
        // Waits for at least two links, so a retry by the closed client would show up as a third
        // in the comparison below.
        QVERIFY(pumpUntil(*t, [this] {
            return peer->links.size() >= 2 && peer->last().received.contains(QStringLiteral("40"));
        }));
        QCOMPARE(peer->links.size(), 2);
    }

    void untrustedServerIsRefused()
    {
        QTemporaryDir folder;
        QVERIFY(makeStrangerCertificate(folder.path()));
        RawPeer stranger(localServerTls(folder.filePath(QStringLiteral("stranger.pem")),
                                        folder.filePath(QStringLiteral("stranger.key"))));
        SocketIOClient::Settings settings;
        settings.url = stranger.url();
        client = std::make_unique<SocketIOClient>(settings);
        recorder.attach(*client, {QStringLiteral("open"), QStringLiteral("error")});
        // No "open" is expected, so the error is the sign that the attempt has ended. A second one
        // after the back-off shows that the retry is refused as well.
        QVERIFY(pumpUntil(*t, [this] { return recorder.count(QStringLiteral("error")) == 1; }));
        t->advance(SocketIOClient::Settings{}.reconnectDelay);
        QVERIFY(pumpUntil(*t, [this] { return recorder.count(QStringLiteral("error")) == 2; }));
        QCOMPARE(recorder.count(QStringLiteral("open")), 0);
        QVERIFY(!client->connected());
        // Links may have been recorded, but none carried a frame: the client did not even send its
        // join request to a server whose certificate it does not accept.
        QVERIFY(std::none_of(stranger.links.begin(), stranger.links.end(),
                             [](const RawPeer::Link &l) { return !l.received.isEmpty(); }));
    }

    // Rows with resets set must end the link; the others are passed over and the link stays up.
    // Broken framing or JSON falls in the first group, well-formed frames the client has no use
    // for in the second.
    void badFrames_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("resets");
        QTest::newRow("garbage") << QStringLiteral("hello") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("unknown engine type") << QStringLiteral("9") << true;
        QTest::newRow("unknown socket type") << QStringLiteral("49") << true;
        QTest::newRow("truncated event") << QStringLiteral("42[\"publish\",{\"value\":\"a") << true;
        QTest::newRow("event without a name") << QStringLiteral("42[1,2]") << true;
        QTest::newRow("event not an array") << QStringLiteral(R"(42{"a":1})") << true;
        // The digits after "42" are the ack id, here far past 32 bits.
        QTest::newRow("ack id overflow") << QStringLiteral(R"(429999999999999999999["publish"])") << true;
        // Valid in itself and wrong only because the link is already open.
        QTest::newRow("second open packet") << kOpen << true;
        QTest::newRow("payload is text") << QStringLiteral(R"(42["publish","text"])") << false;
        QTest::newRow("payload is an array") << QStringLiteral(R"(42["publish",[1]])") << false;
        QTest::newRow("other namespace") << QStringLiteral(R"(42/admin,["publish",{}])") << false;
        // A server event may carry the name of one the client reports itself; that must not end
        // the session.
        QTest::newRow("own event name") << QStringLiteral(R"(42["close",{}])") << false;
        QTest::newRow("binary event")
            << QStringLiteral(R"(451-["publish",{"_placeholder":true,"num":0}])") << false;
        QTest::newRow("noop") << QStringLiteral("6") << false;
        // Well-formed JSON, so its size alone makes the client reset.
        QTest::newRow("10 MB event") << QStringLiteral("42[\"publish\",{\"value\":\"") +
                                            QString(10 * 1024 * 1024, u'a') + QStringLiteral("\"}]")
                                     << true;
    }
    void badFrames()
    {
        QFETCH(QString, frame);
        QFETCH(bool, resets);
        joinClient();
        // Forgets the "open" of the join, so that last() and the counts below speak of the frames
        // sent from here on.
        recorder.events.clear();
        peer->send(frame);
        // A good event after the bad one shows whether the link survived.
        peer->send(QStringLiteral(R"(42["publish",{"value":"after"}])"));
        if (resets) {
            // The good event was already on its way on the same link, yet it must not be delivered
            // once the bad frame has ended it.
            QVERIFY(pumpUntil(*t, [this] { return recorder.count(QStringLiteral("close")) == 1; }));
            QVERIFY(retries(2));
        } else {
            QVERIFY(pumpUntil(*t, [this] { return recorder.count(QStringLiteral("publish")) == 1; }));
            QVERIFY(client->connected());
            QCOMPARE(peer->links.size(), 1);
        }
        QCOMPARE(recorder.count(QStringLiteral("publish")), resets ? 0 : 1);
        // Some skipped frames are named "publish" too, so the count alone does not tell which was
        // delivered; the value shows it was the good one.
        if (!resets)
            QCOMPARE(recorder.events.last().second->value(QLatin1String("value")).toString(),
                     QStringLiteral("after"));
    }
};

QTEST_MAIN(TestSocketIoRaw)
#include "tst_socketio_raw.moc"
