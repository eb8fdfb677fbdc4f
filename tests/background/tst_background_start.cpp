// The background chooser opened from the talk's menu of a user on the real window and scenes
// against the local server: a background chosen and applied by keys alone, drawn behind the talk
// at once and still there when the app starts again; and a choice closed away, which leaves the
// talk as it was.
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"

#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kScene = QStringLiteral("Background");

// The talk's background picture of the name, as its file in the app's pictures.
QString pictureName(const QString &name)
{
    return QStringLiteral("bg_%1.png").arg(name);
}

// The share of points of the talk's background, on a grid over what the window shows of it,
// drawn as the picture file draws there. Bubbles, the header and the input bar cover the rest.
double drawnAs(StartedApp &app, const QString &pictureFile)
{
    QQuickItem *picture = app.item("ChatBackground");
    if (!picture)
        return 0;
    const QRect box = app.pixelRect(picture);
    const QImage shot = app.grab();
    const QImage expected =
        QImage(pictureFile).scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect seen = box.intersected(shot.rect());
    int points = 0;
    int same = 0;
    for (int y = seen.top() + 4; y < seen.bottom(); y += seen.height() / 24) {
        for (int x = seen.left() + 4; x < seen.right(); x += seen.width() / 12) {
            const QColor drawn = shot.pixelColor(x, y);
            const QColor want = expected.pixelColor(x - box.left(), y - box.top());
            ++points;
            if (qAbs(drawn.red() - want.red()) <= 4 && qAbs(drawn.green() - want.green()) <= 4 &&
                qAbs(drawn.blue() - want.blue()) <= 4)
                ++same;
        }
    }
    return points ? double(same) / points : 0;
}

// The share of points on a grid over the item, as the window draws it, within a few steps of
// the colour on every channel.
double shareNear(StartedApp &app, const char *objectName, QColor colour)
{
    const QRect box = app.pixelRect(app.find(QLatin1String(objectName)));
    const QImage shot = app.grab();
    int points = 0;
    int near = 0;
    for (int y = box.top() + 2; y < box.bottom(); y += std::max(1, box.height() / 24)) {
        for (int x = box.left() + 2; x < box.right(); x += std::max(1, box.width() / 12)) {
            const QColor drawn = shot.pixelColor(x, y);
            ++points;
            if (qAbs(drawn.red() - colour.red()) <= 3 && qAbs(drawn.green() - colour.green()) <= 3 &&
                qAbs(drawn.blue() - colour.blue()) <= 3)
                ++near;
        }
    }
    return points ? double(near) / points : 0;
}

// The ground colour of the ichigo picture.
const QColor kIchigoGround("#FFE8EE");

} // namespace

class TestBackgroundStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    static bool chooserShown(StartedApp &app)
    {
        QQuickItem *sheet = app.find(QStringLiteral("backgroundSheet"));
        return sheet && sheet->y() == 0;
    }
    // The menu's きせかえ pressed as a screen reader presses it.
    static bool openChooser(StartedApp &app)
    {
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app.window());
        if (!press(findShown(screen, QAccessible::Button, QStringLiteral("メニュー"))))
            return false;
        app.advance(0.4);
        QAccessibleInterface *entry = findShown(screen, QAccessible::MenuItem, QStringLiteral("きせかえ"));
        if (!press(entry ? entry : findShown(screen, QAccessible::Button, QStringLiteral("きせかえ"))))
            return false;
        return app.advanceUntil([&] { return chooserShown(app); }, 3);
    }
    static bool closed(StartedApp &app)
    {
        return app.advanceUntil([&] { return !app.launcher().engine().scenes().isLoaded(kScene); }, 2);
    }
    // The frames run, and the pictures that load off the main thread come in.
    static bool settled(StartedApp &app)
    {
        app.advance(0.5);
        return app.pumpUntil([&] { return app.imagesLoading() == 0; }, 5000);
    }
    static QString shownPicture(StartedApp &app) { return app.talk()->chatBackground().fileName(); }
    static QString pictureFile(StartedApp &app) { return app.talk()->chatBackground().toLocalFile(); }

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    // With no background stored, as after a fresh install, she talks in her room; ichigo chosen and applied
    // by keys alone is behind the talk the moment the chooser has gone, stored, reported, and kept at the
    // next start.
    void appliedByKeysAndKept()
    {
        QTemporaryDir folder;
        QString roomFile;
        QString ichigoFile;
        {
            StartedApp app(server, QSize(390, 844), StartedApp::User::Returning, folder.path());
            QVERIFY(app.reachTalk());
            QCOMPARE(shownPicture(app), pictureName(QStringLiteral("room")));
            roomFile = pictureFile(app);
            ichigoFile = QDir(QFileInfo(roomFile).path()).filePath(pictureName(QStringLiteral("ichigo")));
            QVERIFY(settled(app));
            const QImage before = app.grab();
            StartedApp::saveArtifact(before, QStringLiteral("background-talk-room.png"));
            QVERIFY2(drawnAs(app, roomFile) > 0.4, qPrintable(QString::number(drawnAs(app, roomFile))));
            QVERIFY(drawnAs(app, ichigoFile) < 0.1);

            QVERIFY(openChooser(app));
            QCOMPARE(app.scenesSeen().last(), kScene);
            QVERIFY(settled(app));
            QQuickWindow *window = app.window();
            VERIFY_ACCESSIBLE_TREE(window);
            const QImage chooser = app.grab();
            StartedApp::saveArtifact(chooser, QStringLiteral("background-chooser.png"));
            // The chosen cell has the keyboard and its frame in the accent colour.
            QCOMPARE(focusedName(window), QStringLiteral("おへや"));
            QQuickItem *frame = app.find(QStringLiteral("backgroundCell_room"))
                                    ->findChild<QQuickItem *>(QStringLiteral("selectionFrame"));
            const QRect ring = app.pixelRect(frame);
            QCOMPARE(chooser.pixelColor(ring.left() + 1, ring.center().y()), QColor("#B0526B"));

            QVERIFY(shareNear(app, "previewPicture", kIchigoGround) < 0.05);

            // Down and right twice: from the room to ichigo, chosen as the keyboard comes.
            QTest::keyClick(window, Qt::Key_Down);
            QTest::keyClick(window, Qt::Key_Right);
            QTest::keyClick(window, Qt::Key_Right);
            QCOMPARE(focusedName(window), QStringLiteral("いちご"));
            QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(window->activeFocusItem());
            QVERIFY(cell->role() == QAccessible::RadioButton && cell->state().checked);
            QVERIFY(settled(app));
            StartedApp::saveArtifact(app.grab(), QStringLiteral("background-chooser-ichigo.png"));
            // The preview has faded over to ichigo.
            QVERIFY(shareNear(app, "previewPicture", kIchigoGround) > 0.3);
            VERIFY_ACCESSIBLE_TREE(window);
            QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
            QVERIFY(findShown(screen, QAccessible::Graphic, QStringLiteral("いちごのプレビュー")));
            // Still her room behind, nothing stored yet.
            QCOMPARE(shownPicture(app), pictureName(QStringLiteral("room")));

            // Tab stops once on the group, at its chosen cell, between the close and apply
            // buttons; the talk under the chooser is out of its way.
            QStringList walked;
            for (int step = 0; step < 3; ++step) {
                QTest::keyClick(window, Qt::Key_Tab);
                walked.append(focusedName(window));
            }
            QCOMPARE(walked, (QStringList{"このはいけいにする", "とじる", "いちご"}));
            QTest::keyClick(window, Qt::Key_Backtab);
            QTest::keyClick(window, Qt::Key_Tab);
            QTest::keyClick(window, Qt::Key_Tab);
            QCOMPARE(focusedName(window), QStringLiteral("このはいけいにする"));
            // Space presses it.
            QTest::keyClick(window, Qt::Key_Space);
            QVERIFY(closed(app));
            QCOMPARE(shownPicture(app), pictureName(QStringLiteral("ichigo")));
            QCOMPARE(app.launcher().engine().preferences().getInt(PrefKeys::BackgroundId), 5);
            QCOMPARE(app.devices().analytics->names().count(QStringLiteral("use_background")), 1);
            QVERIFY(settled(app));
            StartedApp::saveArtifact(app.grab(), QStringLiteral("background-talk-ichigo.png"));
            QVERIFY(drawnAs(app, ichigoFile) > 0.4);
            QVERIFY(drawnAs(app, roomFile) < 0.1);
            QVERIFY(app.talk()->clickable());
        }

        // Started again on what it left: ichigo behind the talk, and chosen in the chooser.
        StartedApp again(server, QSize(390, 844), StartedApp::User::Returning, folder.path());
        QVERIFY(again.reachTalk());
        QCOMPARE(shownPicture(again), pictureName(QStringLiteral("ichigo")));
        QVERIFY(settled(again));
        QVERIFY(drawnAs(again, ichigoFile) > 0.4);
        QVERIFY(openChooser(again));
        QCOMPARE(focusedName(again.window()), QStringLiteral("いちご"));
    }

    // Ichigo chosen and closed by Escape: the talk keeps the old background and nothing is stored.
    void closedKeepsTheTalk_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("844x390 on its side") << QSize(844, 390);
    }
    void closedKeepsTheTalk()
    {
        QFETCH(QSize, size);
        StartedApp app(server, size);
        app.launcher().engine().preferences().setInt(PrefKeys::BackgroundId, 3);
        QVERIFY(app.reachTalk());
        QCOMPARE(shownPicture(app), pictureName(QStringLiteral("summershell")));
        QVERIFY(openChooser(app));
        QQuickWindow *window = app.window();
        QCOMPARE(focusedName(window), QStringLiteral("なつのかいがら"));
        QTest::keyClick(window, Qt::Key_Right);
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(focusedName(window), QStringLiteral("いちご"));
        QVERIFY(settled(app));
        StartedApp::saveArtifact(app.grab(),
                                 QStringLiteral("background-chooser-%1.png")
                                     .arg(QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0)));
        VERIFY_ACCESSIBLE_TREE(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(closed(app));
        QCOMPARE(shownPicture(app), pictureName(QStringLiteral("summershell")));
        QCOMPARE(app.launcher().engine().preferences().getInt(PrefKeys::BackgroundId), 3);
        QVERIFY(!app.devices().analytics->names().contains(QStringLiteral("use_background")));
        QVERIFY(settled(app));
        StartedApp::saveArtifact(app.grab(),
                                 QStringLiteral("background-talk-%1.png")
                                     .arg(QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0)));
        QVERIFY(drawnAs(app, pictureFile(app)) > 0.4);
        // A view with no room's band covers the whole screen, upright or on its side.
        QVERIFY(app.pixelRect(app.item("ChatBackground")).contains(QRect(QPoint(), size)));
        QVERIFY(app.talk()->clickable());
    }
};

QTEST_MAIN(TestBackgroundStart)
#include "tst_background_start.moc"
