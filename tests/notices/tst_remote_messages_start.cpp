// A remote message the operator queued, through the real start: once the talk is open it is in
// the talk with its picture drawn, and in the message log.
#include "net/chat/SocketIOManager.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/DatabaseHelper.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/LocalServer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Compares each colour channel with a tolerance of 24 and ignores alpha, since a scaled and drawn
// picture does not keep its exact values: 100 against 124 passes, 100 against 125 does not.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 24 && qAbs(a.green() - b.green()) <= 24 &&
           qAbs(a.blue() - b.blue()) <= 24;
}

} // namespace

class TestRemoteMessagesStart : public QObject
{
    Q_OBJECT

    LocalServer server;

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    void aQueuedMessageIsInTheTalkWithItsPicture()
    {
        // Clears earlier messages, so that the one queued next gets the id 1 checked at the end.
        QVERIFY(!server.admin("POST", QStringLiteral("/reset")).isNull());
        QVERIFY(!server
                     .admin("POST", QStringLiteral("/remote-messages"),
                            {{"send_time", "2026-04-01 05:00:00"},
                             {"image", "content:pictures/picture_01.png"},
                             {"top_message", "おしらせだよ"},
                             {"bottom_message", "みてみて♪"}})
                     .isNull());
        // A returning user whose first request was early that morning: for any group the message
        // is due before the start at 09:00.
        QTemporaryDir folder;
        {
            // The block ends this object before the app opens the same folder, and save() has
            // written the file by then. With 45 minutes per group, even group 5 has the message
            // due at 08:45.
            Preferences prefs(QDir(folder.path()).filePath(QStringLiteral("prefs.json")));
            prefs.setInt(PrefKeys::IsFirstTime, 1);
            prefs.setString(PrefKeys::IsTutoFinish, QStringLiteral("4"));
            prefs.setString(PrefKeys::UserName, QStringLiteral("みき"));
            prefs.setInt(PrefKeys::UpdateP3, 1);
            prefs.setString(PrefKeys::StartDate, QStringLiteral("2026-04-01 05:00:00"));
            QVERIFY(prefs.save());
        }
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, QSize(390, 844), folder.path());
        QVERIFY(app);

        const QString address = server.serverRoot() + QStringLiteral("content/pictures/picture_01.png");
        // The test sets no user id, so the group is read from Me once the app is running. Group 2,
        // for example, gives 05:00 plus 90 minutes, 06:30.
        const QString time =
            QTime(5, 0).addSecs(Me::Instance()->getGroup() * 45 * 60).toString(QStringLiteral("HH:mm"));
        // The picture bubble draws the operator's picture.
        QQuickItem *photo = nullptr;
        // The list of images is read afresh on each pass, as the bubble appears only after the
        // picture has arrived. Status 1 is Image.Ready in Qt Quick, and the "image" scheme leaves
        // out pictures that do not come from an image provider.
        QVERIFY(app->pumpUntil([&] {
            for (QQuickItem *image : app->images())
                if (image->property("source").toUrl().scheme() == QLatin1String("image") &&
                    image->property("status").toInt() == 1 && image->isVisible())
                    photo = image;
            return photo != nullptr;
        }));
        app->advance(0.5);
        QVERIFY(app->drawing(QStringLiteral("おしらせだよ")));
        QVERIFY(app->drawing(QStringLiteral("みてみて♪")));
        const QImage shot = app->grab();
        StartedApp::saveArtifact(shot, QStringLiteral("remote-message.png"));
        const QImage original(QStringLiteral(LUMORA_SOURCE_DIR "/server/content/pictures/picture_01.png"));
        // Without this a wrong source path would show up only as a confusing colour mismatch
        // below.
        QVERIFY(!original.isNull());
        const QRect drawn = app->pixelRect(photo);
        // A bubble scrolled out of view would have its centre outside the shot, where there is no
        // pixel to read.
        QVERIFY(shot.rect().contains(drawn.center()));
        // Scaling keeps the centre at the centre, so this one pixel can be compared although the
        // sizes differ.
        QVERIFY2(near(shot.pixelColor(drawn.center()), original.pixelColor(original.rect().center())),
                 qPrintable(shot.pixelColor(drawn.center()).name()));

        QStringList stored;
        for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->findByCharaId(1).reversed())
            stored.append(row.text("chat_log") + QLatin1Char('@') + row.text("reply_time"));
        const QStringList expected{QStringLiteral("おしらせだよ@") + time,
                                   QStringLiteral("[remote:") + address + QStringLiteral("]@") + time,
                                   QStringLiteral("みてみて♪@") + time};
        // Only the last three rows count, since the start may have stored lines of its own before
        // them.
        QCOMPARE(stored.mid(stored.size() - 3), expected);
        QCOMPARE(app->launcher().engine().preferences().getString(PrefKeys::RemoteSent),
                 QStringLiteral(",1"));
    }
};

QTEST_MAIN(TestRemoteMessagesStart)
#include "tst_remote_messages_start.moc"
