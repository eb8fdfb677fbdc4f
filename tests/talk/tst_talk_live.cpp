// The whole talk against the local operator server: the catalogue's stamps in the picker, a
// typed line sent over the chat link and shown when its echo returns, and the character's reply.
#include "assets/catalogue/Chara.h"
#include "net/chat/SocketIOManager.h"
#include "net/http/RequestHelper.h"
#include "net/socketio/SocketIOClient.h"
#include "net/status/DataManager.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/LocalServer.h"
#include "ui/ErrorPopUpManager.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

class TestTalkLive : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    static QPoint centreOf(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    static QStringList shown(const LumoTalkController &talk, BubbleTemplate kind)
    {
        QStringList texts;
        for (int row = 0; row < talk.bubbles()->rowCount(); ++row)
            if (talk.bubbles()->at(row).kind == kind)
                texts.append(talk.bubbles()->at(row).MessageText);
        return texts;
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    void typedLineAndReplyThroughTheServer()
    {
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        options.servers.NODEJS_SERVER = server.chatUrl().toString();
        TestEngine t(options);
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        t.engine().preferences().setInt(PrefKeys::UpdateP3, 1);
        DataSave::SaveDataWithTypeString(PrefKeys::UserId, QStringLiteral("483"));
        DataSave::SaveDataWithTypeString(PrefKeys::IsTutoFinish, QStringLiteral("4"));
        t.window().show();
        QVERIFY(t.engine().scenes().load(QStringLiteral("MainTalk")));
        auto *root = qobject_cast<QQuickItem *>(t.engine().scenes().sceneRoot(QStringLiteral("MainTalk")));
        auto *talk = root->findChild<LumoTalkController *>();
        QVERIFY(talk);

        // The catalogue arrives and its stamps reach the picker.
        QVERIFY(pumpUntil(t, [] { return Chara::HasInstance() && Chara::Instance()->isSetData(); }));
        QVERIFY(pumpUntil(
            t, [talk] { return talk->stampFrame()->rowCount() == Chara::Instance()->Items.stamp.size(); }));
        QVERIFY(talk->stampFrame()->rowCount() > 0);
        QVERIFY(pumpUntil(t, [] { return SocketIOManager::Instance()->socket->connected(); }));

        // The opening's loading overlay takes the taps until it has gone, as in the app.
        QVERIFY(t.advanceUntil([] { return !ErrorPopUpManager::Instance()->loading()->isActive(); }, 12));
        auto *field = root->findChild<QQuickItem *>(QStringLiteral("MessageInput"));
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, centreOf(field));
        for (char c : QByteArray("hello"))
            QTest::keyClick(&t.window(), c);
        QTest::mouseClick(&t.window(), Qt::LeftButton, {},
                          centreOf(root->findChild<QQuickItem *>(QStringLiteral("sendButton"))));

        // Nothing shows until the server echoes the line; then the character answers.
        QVERIFY(pumpUntil(
            t, [talk] { return shown(*talk, BubbleTemplate::MeTalk).contains(QStringLiteral("hello")); }));
        DatabaseHelper &log = *SocketIOManager::Instance()->DatabaseHelper;
        QVERIFY(pumpUntil(t, [&log] { return log.findByCharaId(1).size() >= 2; }));
        QVERIFY(t.advanceUntil(
            [talk] { return !talk->bubbles()->at(talk->bubbles()->rowCount() - 1).onUserSide(); }, 2));
        // The list settles before the picture is kept.
        t.advance(1.5);
        const QString folder = qEnvironmentVariable("LUMORA_ARTIFACTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            t.window().grabWindow().save(folder + QStringLiteral("/talk-live.png"));

        // Both lines are in the message log.
        const ResultTable rows = log.findByCharaId(1).reversed();
        QVERIFY(rows.size() >= 2);
        QCOMPARE(rows.first().text("chat_log"), QStringLiteral("hello"));
        QCOMPARE(rows.first().integer("is_me"), 1);
        t.engine().scenes().unloadAll();
    }

    void remotePictureIsFetchedOnReplay()
    {
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        TestEngine t(options);
        t.services().popups().start();
        t.services().effects().start();
        t.services().state().start();
        t.services().requests().start();
        LumoTalkController talk;
        talk.componentComplete();
        const QString picture = server.serverRoot() + QStringLiteral("content/pictures/picture_01.png");
        talk.MessageAddStart(false, QStringLiteral("[remote:") + picture + QStringLiteral("]"),
                             QStringLiteral("10:00"), false, 1);
        talk.MessageAddStart(
            false, QStringLiteral("[remote:") + server.serverRoot() + QStringLiteral("content/none.png]"),
            QStringLiteral("10:01"), false, 2);
        // A picture of the device itself is not read, whatever the line says.
        const QString local = QUrl::fromLocalFile(qEnvironmentVariable("LUMORA_SOURCE_DIR") +
                                                  QStringLiteral("/assets/media/pictures/window_sunny.png"))
                                  .toString();
        talk.MessageAddStart(false, QStringLiteral("[remote:") + local + QStringLiteral("]"),
                             QStringLiteral("10:02"), false, 3);
        LoadingController *loading = ErrorPopUpManager::Instance()->loading();
        // One task for the opening talk, one for each picture on its way; the refused one is done.
        QCOMPARE(loading->loadingTask(), 3);
        QVERIFY(pumpUntil(t, [loading] { return loading->loadingTask() == 1; }));
        QVERIFY(
            talk.bubbles()->at(0).StampSprite.toString().startsWith(QStringLiteral("image://talkpicture/")));
        QVERIFY(talk.bubbles()->at(1).StampSprite.isEmpty());
        QVERIFY(talk.bubbles()->at(2).StampSprite.isEmpty());
        QCOMPARE(talk.bubbles()->at(1).TimeText, QStringLiteral("10:01"));
        // Replayed again in the run, the kept picture is drawn at once, without asking the server.
        talk.MessageAddStart(false, QStringLiteral("[remote:") + picture + QStringLiteral("]"),
                             QStringLiteral("10:03"), false, 4);
        QCOMPARE(loading->loadingTask(), 1);
        QCOMPARE(talk.bubbles()->at(3).StampSprite, talk.bubbles()->at(0).StampSprite);
    }
};

QTEST_MAIN(TestTalkLive)
#include "tst_talk_live.moc"
