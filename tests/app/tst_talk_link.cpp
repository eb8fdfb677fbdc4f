// When the chat link opens, and the link lost and found again while the talk is open, in the app started as
// its executable starts it: the local server stops and starts inside the test. A line typed meanwhile shows
// at once, waits for the link, and stays one bubble when the server's echo confirms it; the talk tells the
// user that the link is down for as long as that lasts.
#include "net/chat/ChatLinkWatch.h"
#include "net/chat/ChatOutbox.h"
#include "net/chat/SocketIOManager.h"
#include "net/socketio/SocketIOClient.h"
#include "net/status/DataManager.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "talk/LumoTalkController.h"
#include "talk/TalkBubbleModel.h"
#include "tests/app/StartedApp.h"
#include "tests/support/LocalServer.h"

#include <QAccessible>
#include <QJsonArray>
#include <QTest>

namespace {

int shownLines(const LumoTalkController &talk, const QString &text)
{
    int count = 0;
    for (int row = 0; row < talk.bubbles()->rowCount(); ++row)
        count += talk.bubbles()->at(row).kind == BubbleTemplate::MeTalk &&
                 talk.bubbles()->at(row).MessageText == text;
    return count;
}

QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

class TestTalkLink : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
        QVERIFY(server.start());
    }

    // A user past the tutorial goes on to the talk: the link opens, introduces the user and the
    // catalogue's pictures start coming while the title waits for the tap. A new user's link
    // waits for the talk, which comes after the tutorial.
    void theLinkOpensWhileTheTitleShows_data()
    {
        QTest::addColumn<StartedApp::User>("user");
        QTest::addColumn<bool>("early");
        QTest::newRow("returning") << StartedApp::User::Returning << true;
        QTest::newRow("new") << StartedApp::User::New << false;
    }
    void theLinkOpensWhileTheTitleShows()
    {
        QFETCH(StartedApp::User, user);
        QFETCH(bool, early);
        QVERIFY(!server.admin("POST", QStringLiteral("/reset")).isNull());
        StartedApp app(server, QSize(390, 844), user);
        Scenes &scenes = app.launcher().engine().scenes();
        QVERIFY(app.pumpUntil([&] { return scenes.isLoaded(QStringLiteral("Title")); }));
        const auto introduced = [&] {
            for (const QJsonValue &e :
                 server.admin("GET", QStringLiteral("/chat/events"))[QLatin1String("data")].toArray())
                if (e[QLatin1String("event")] == QLatin1String("connected"))
                    return true;
            return false;
        };
        const auto linked = [&] {
            const SocketIOManager *chat = SocketIOManager::Instance();
            return chat && chat->socket && chat->socket->connected() && introduced();
        };
        const auto picturesAsked = [] { return DataManager::Instance() && DataManager::Instance()->Stamp; };
        // The title waits for the tap as long as the user takes.
        app.pumpUntil([&] { return linked() && picturesAsked(); }, early ? 15000 : 2000);
        QCOMPARE(linked(), early);
        QCOMPARE(bool(picturesAsked()), early);
        QVERIFY(scenes.isLoaded(QStringLiteral("Title")));
        QVERIFY(!scenes.isLoaded(QStringLiteral("MainTalk")));
    }

    void lineTypedWhileTheServerIsDownShowsWhenItIsBack()
    {
        StartedApp app(server);
        QVERIFY(app.reachTalk());
        LumoTalkController *talk = app.talk();
        SocketIOClient *link = SocketIOManager::Instance()->socket;
        int failedAttempts = 0;
        link->On(QStringLiteral("error"), [&](const QString &, const auto &) { ++failedAttempts; });
        QQuickItem *note = app.item("chatLinkDown");
        QVERIFY(note);
        QVERIFY(!note->isVisible());

        server.stop();
        QVERIFY(app.pumpUntil([&] { return !link->connected(); }));
        const QString line = QStringLiteral("tadaima");
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, centreOf(app.item("MessageInput")));
        for (char c : line.toLatin1())
            QTest::keyClick(app.window(), c);
        QCOMPARE(talk->messageInputText(), line);
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, centreOf(app.item("sendButton")));
        QCOMPARE(talk->messageInputText(), QString());
        QCOMPARE(shownLines(*talk, line), 1);

        // A moment of outage shows nothing; a lasting one is told on the talk, readably.
        app.advance(ChatLinkWatch::kGraceSeconds / 2);
        QVERIFY(!note->isVisible());
        app.advance(ChatLinkWatch::kGraceSeconds);
        QVERIFY(note->isVisible());
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(note);
        QVERIFY(told);
        QCOMPARE(told->role(), QAccessible::AlertMessage);
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("接続が切れています　再接続中…"));
        StartedApp::saveArtifact(app.grab(), QStringLiteral("talk-link-down.png"));

        QVERIFY(server.start());
        // Whatever retry waits comes due within the longest back-off; an attempt that was
        // already on its way when the server came back fails, and the next one joins.
        for (int round = 0; round < 5 && !link->connected(); ++round) {
            const int failed = failedAttempts;
            app.advance(SocketIOClient::Settings{}.reconnectDelayMax);
            QVERIFY(app.pumpUntil([&] { return link->connected() || failedAttempts > failed; }));
        }
        QVERIFY(link->connected());
        QVERIFY(app.pumpUntil([&] { return SocketIOManager::Instance()->outbox()->isEmpty(); }));
        QCOMPARE(shownLines(*talk, line), 1);
        for (int row = 0; row < talk->bubbles()->size(); ++row)
            QVERIFY(!talk->bubbles()->at(row).waiting);
        QVERIFY(!note->isVisible());

        // It went out once and is stored once.
        int published = 0;
        for (const QJsonValue &e :
             server.admin("GET", QStringLiteral("/chat/events"))[QLatin1String("data")].toArray())
            published += e[QLatin1String("event")] == QLatin1String("publish") &&
                         e[QLatin1String("payload")][QLatin1String("value")] == line;
        QCOMPARE(published, 1);
        int stored = 0;
        for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->findByCharaId(1))
            stored += row.text("chat_log") == line;
        QCOMPARE(stored, 1);
        app.advance(1);
        QCOMPARE(shownLines(*talk, line), 1);
    }
};

QTEST_MAIN(TestTalkLink)
#include "tst_talk_link.moc"
