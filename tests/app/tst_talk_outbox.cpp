// Lines sent while the chat server is down, in the app started as its executable starts it: each
// shows at once as the user's bubble with the waiting mark, is there again with its mark after a
// restart of the app on the same data folder, and once the server is back reaches it once and
// becomes a line like any other, in the same bubble.
#include "net/chat/SocketIOManager.h"
#include "net/socketio/SocketIOClient.h"
#include "talk/LumoTalkController.h"
#include "talk/TalkBubbleModel.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "ui/ErrorPopUpManager.h"

#include <QAccessible>
#include <QTest>

namespace {

const QString kLine = QStringLiteral("まっててね");
// The first stamp of the picker, and its title.
const QString kStamp = QStringLiteral("にこにこ");

// The drawn rows of the talk list (delegates in view), by their accessible name.
QQuickItem *rowNamed(const StartedApp &app, const QString &name)
{
    QQuickItem *list = app.item("TalkContent");
    if (!list)
        return nullptr;
    QList<QQuickItem *> pending{list};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (item->isVisible() && item->property("accessibleName").toString() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

QQuickItem *markOf(QQuickItem *row)
{
    return row->findChild<QQuickItem *>(QStringLiteral("waitingMark"));
}

// Pixels of the window's grab inside rect that are the mark's ink.
int inkPixels(const QImage &picture, const QRect &rect)
{
    const QColor ink(0x80, 0x6B, 0x74); // Theme.inkSoft
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count +=
                qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue()) < 60;
        }
    return count;
}

int rowsSaying(const LumoTalkController &talk, BubbleTemplate kind, const QString &text)
{
    int count = 0;
    for (int row = 0; row < talk.bubbles()->size(); ++row)
        count += talk.bubbles()->at(row).kind == kind && talk.bubbles()->at(row).MessageText == text;
    return count;
}

int lastRowSaying(const LumoTalkController &talk, const QString &text)
{
    for (int row = talk.bubbles()->size() - 1; row >= 0; --row)
        if (talk.bubbles()->at(row).MessageText == text)
            return row;
    return -1;
}

} // namespace

class TestTalkOutbox : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    // The talk as it opens with no server to answer: the log and the waiting lines replayed, the
    // opening cover gone.
    static bool reachTalkOffline(StartedApp &app)
    {
        app.advance(3.5);
        if (!app.pumpUntil([&] { return app.talk() != nullptr && app.talk()->eventManager(); }))
            return false;
        return app.advanceUntil([] { return !ErrorPopUpManager::Instance()->loading()->isActive(); }, 30);
    }

    // The waiting row that reads `heard` is drawn, read with its mark, and the mark's ink is on
    // screen.
    static void verifyWaiting(StartedApp &app, const QString &heard, const QString &artifact)
    {
        const QString waitingName =
            TalkBubbleModel::spoken({TalkBubbleModel::kUserSide, heard, TalkBubbleModel::kWaiting});
        QVERIFY(app.advanceUntil([&] { return rowNamed(app, waitingName) != nullptr; }));
        QQuickItem *row = rowNamed(app, waitingName);
        QQuickItem *mark = markOf(row);
        QVERIFY(mark && mark->isVisible());
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(row);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), waitingName);
        const QImage picture = app.grab();
        StartedApp::saveArtifact(picture, artifact);
        QVERIFY2(inkPixels(picture, app.pixelRect(mark)) > 20, "the waiting mark is not drawn");
        VERIFY_ACCESSIBLE_TREE(app.window());
    }

    // How many publishes of the value the server has seen since it started.
    int published(const QString &value)
    {
        int count = 0;
        for (const QJsonValue &e :
             server.admin("GET", QStringLiteral("/chat/events"))[QLatin1String("data")].toArray())
            count += e[QLatin1String("event")] == QLatin1String("publish") &&
                     e[QLatin1String("payload")][QLatin1String("value")] == value;
        return count;
    }

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
        QVERIFY(server.start());
    }

    void waitingLineOutlivesARestartAndIsSentOnce()
    {
        QTemporaryDir folder;
        {
            StartedApp app(server, QSize(390, 844), StartedApp::User::Returning, folder.path());
            QVERIFY(app.reachTalk());
            // The stamps' pictures are in before the server goes.
            QVERIFY(app.pumpUntil([&] { return app.talk()->eventManager(); }));
            SocketIOClient *link = SocketIOManager::Instance()->socket;
            server.stop();
            QVERIFY(app.pumpUntil([&] { return !link->connected(); }));

            QQuickItem *field = app.item("MessageInput");
            QVERIFY(field);
            field->setProperty("text", kLine);
            QVERIFY(app.tap(app.item("sendButton")));
            QCOMPARE(app.talk()->messageInputText(), QString());
            QCOMPARE(rowsSaying(*app.talk(), BubbleTemplate::MeTalk, kLine), 1);
            verifyWaiting(app, kLine, QStringLiteral("talk-outbox-line.png"));

            // A stamp from the picker waits the same way, after the line.
            QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app.window());
            QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("スタンプ"))));
            app.advance(0.4);
            QVERIFY(press(findShown(screen, QAccessible::Button, kStamp)));
            app.advance(0.4);
            verifyWaiting(app, kStamp, QStringLiteral("talk-outbox-stamp.png"));
        }

        // Started again while the server is still down: the line waits where it was.
        StartedApp app(server, QSize(390, 844), StartedApp::User::Returning, folder.path());
        QVERIFY(reachTalkOffline(app));
        LumoTalkController *talk = app.talk();
        QCOMPARE(rowsSaying(*talk, BubbleTemplate::MeTalk, kLine), 1);
        verifyWaiting(app, kLine, QStringLiteral("talk-outbox-restarted.png"));
        const int stamp = talk->bubbles()->size() - 1;
        QCOMPARE(talk->bubbles()->at(stamp).kind, BubbleTemplate::MeStamp);
        QVERIFY(talk->bubbles()->at(stamp).waiting);

        QVERIFY(server.start());
        SocketIOClient *link = SocketIOManager::Instance()->socket;
        int failedAttempts = 0;
        link->On(QStringLiteral("error"), [&](const QString &, const auto &) { ++failedAttempts; });
        for (int round = 0; round < 5 && !link->connected(); ++round) {
            const int failed = failedAttempts;
            app.advance(SocketIOClient::Settings{}.reconnectDelayMax);
            QVERIFY(app.pumpUntil([&] { return link->connected() || failedAttempts > failed; }));
        }
        QVERIFY(link->connected());
        const int line = lastRowSaying(*talk, kLine);
        QVERIFY(line >= 0 && line < stamp);
        QVERIFY(app.pumpUntil([&] { return !talk->bubbles()->at(stamp).waiting; }));
        QVERIFY(!talk->bubbles()->at(line).waiting);
        // The same bubble, now with the time of its delivery, and no second one.
        const QString time = talk->bubbles()->at(line).TimeText;
        QVERIFY(!time.isEmpty());
        QCOMPARE(rowsSaying(*talk, BubbleTemplate::MeTalk, kLine), 1);
        const QString sentName = TalkBubbleModel::spoken({TalkBubbleModel::kUserSide, kLine, time});
        QVERIFY(app.advanceUntil([&] { return rowNamed(app, sentName) != nullptr; }));
        const QQuickItem *mark = markOf(rowNamed(app, sentName));
        QVERIFY(!mark || !mark->isVisible());

        // The server had each once, and the log holds each once, as the user's.
        QCOMPARE(published(kLine), 1);
        QCOMPARE(published(QStringLiteral("[stamp:1]")), 1);
        int stored = 0;
        for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->findByCharaId(1))
            stored += row.text("chat_log") == kLine && row.integer("is_me") == 1;
        QCOMPARE(stored, 1);
        app.advance(1);
        QCOMPARE(rowsSaying(*talk, BubbleTemplate::MeTalk, kLine), 1);
    }
};

QTEST_MAIN(TestTalkOutbox)
#include "tst_talk_outbox.moc"
