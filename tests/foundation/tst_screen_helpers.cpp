/*
 * Checks the QML screen helpers for safe area, background, canvas scale and debug taps, with
 * screen metrics and a clock that the test drives itself. A Fixture wraps a TestEngine; its
 * create() builds the QML, and find() and item() then fetch the helper and its panel. The order of
 * steps carries meaning: metrics set before create() are what a helper meets on waking, metrics
 * set afterwards are a change it may or may not follow. Time moves on when a test advances the
 * clock, so a check placed before that sees the immediate effect alone.
 */
#include "app/screen/DebugMode.h"
#include "app/screen/ScreensizeManager.h"
#include "platform/config/AppConfig.h"
#include "tests/support/TestEngine.h"
#include "ui/screen/SafeArea.h"
#include "ui/screen/SafeAreaBackground.h"

#include <memory>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

namespace {
// Has to equal the size written into the root item by create(), or safe areas in screen pixels
// would not line up with item coordinates.
const QSizeF kScreen(1080, 1920);

// The result is in the parent's coordinates. It equals screen pixels for the panels here because
// their parent is the root item at the window's origin.
QRectF geometryOf(const QQuickItem *item)
{
    return QRectF(item->position(), item->size());
}

// A fresh engine without the app's services, with the debug switch as the test needs it.
struct Fixture
{
    explicit Fixture(bool debug = false)
        : engine(TestEngine::Options{.withServices = false}), config(ServerConfig{}, debug)
    {
    }

    // Builds a screen-sized root item holding the QML, inside the test window.
    QQuickItem *create(const QByteArray &body)
    {
        QQmlComponent component(&engine.qml());
        component.setData("import QtQuick\nimport Lumora\nItem { width: 1080; height: 1920\n" + body + "\n}",
                          QUrl());
        // A failed build leaves root null, logs the QML errors and returns null. Callers wrap
        // create() in QVERIFY, which ends the test before find() or item() would dereference root.
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root)
            qWarning().noquote() << component.errorString();
        else
            root->setParentItem(engine.window().contentItem());
        return root.get();
    }

    // Searches the whole tree below root and returns null when no such object exists. It needs a
    // successful create() first.
    template <typename T> T *find() const { return root->findChild<T *>(); }
    QQuickItem *item(const char *name) const
    {
        return root->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    // Members are destroyed in reverse order, so the items in root go first, while the engine and
    // window they live in still exist.
    TestEngine engine;
    AppConfig config;
    // The window's content item is only the visual parent; ownership of the tree stays here.
    std::unique_ptr<QQuickItem> root;
};
} // namespace

class ScreenHelpersTest : public QObject
{
    Q_OBJECT
private slots:
    // In each row later is safe with its top edge lowered by 50 and the bottom edge unchanged: top
    // 88 becomes 138 and height 1760 becomes 1710.
    void safeAreaLeavesRoomForTheStatusBar_data()
    {
        QTest::addColumn<QRectF>("safe");
        QTest::addColumn<QRectF>("later"); // the panel from the second frame on, in screen pixels
        QTest::newRow("no notch") << QRectF(QPointF(0, 0), kScreen) << QRectF(0, 50, 1080, 1870);
        QTest::newRow("notch and home bar") << QRectF(0, 88, 1080, 1760) << QRectF(0, 138, 1080, 1710);
        QTest::newRow("side cut-out") << QRectF(60, 0, 960, 1920) << QRectF(60, 50, 960, 1870);
    }

    void safeAreaLeavesRoomForTheStatusBar()
    {
        QFETCH(QRectF, safe);
        QFETCH(QRectF, later);
        Fixture f;
        // Set before create(), so the helper already finds this safe area when it wakes.
        f.engine.devices().screenMetrics->set(kScreen, safe);
        QVERIFY(f.create("Item { objectName: \"panel\"; SafeArea {} }"));
        QQuickItem *panel = f.item("panel");
        auto *fitter = f.find<SafeArea>();
        QCOMPARE(fitter->Panel(), panel);

        // On waking the panel fills the safe area.
        QCOMPARE(geometryOf(panel), safe);
        QCOMPARE(fitter->LastSafeArea(), safe);
        f.engine.clock().advanceFrames(1);
        QCOMPARE(geometryOf(panel), later);
        // Anchors are fractions of the screen with y counted from the bottom up, so the lower edge
        // gives the minimum. With the notch that is (1920 - 1848) / 1920 = 0.0375, and the maximum
        // is (1920 - 138) / 1920 = 0.928125.
        QCOMPARE(fitter->anchorMin(), QPointF(later.left() / 1080, (1920 - later.bottom()) / 1920));
        QCOMPARE(fitter->anchorMax(), QPointF(later.right() / 1080, (1920 - later.top()) / 1920));
        // Further frames must not take the strip off a second time.
        f.engine.clock().advanceFrames(3);
        QCOMPARE(geometryOf(panel), later);
    }

    void safeAreaFollowsAChange()
    {
        Fixture f;
        QVERIFY(f.create("Item { objectName: \"panel\"; SafeArea {} }"));
        QQuickItem *panel = f.item("panel");
        f.engine.clock().advanceFrames(2);
        // Turning the phone, say: the new area whole at once, then the strip again a frame later.
        const QSizeF turned(1920, 1080);
        const QRectF safe(100, 0, 1720, 1080);
        // The root's size is fixed in its QML, so the test has to turn it together with the
        // metrics.
        f.root->setSize(turned);
        f.engine.devices().screenMetrics->set(turned, safe);
        // No frame has passed since set(), so the helper must have reacted to the change itself.
        QCOMPARE(geometryOf(panel), safe);
        f.engine.clock().advanceFrames(1);
        // Only the top edge moves: the panel ends up at (100, 50) with size 1720 x 1030.
        QCOMPARE(geometryOf(panel), safe.adjusted(0, 50, 0, 0));
    }

    // Only the vertical anchors follow the safe area; 0.25 and 0.75 stay. With the notch, 120 of
    // 1920 pixels are lost at each end, which is 0.0625, so y runs from 0.0625 to 0.9375. The
    // geometry follows as x = 0.25 * 1080 = 270, width 540 and height 1680.
    void backgroundFitsTheSafeAreaVertically_data()
    {
        QTest::addColumn<QRectF>("safe");
        QTest::addColumn<QPointF>("min");
        QTest::addColumn<QPointF>("max");
        QTest::addColumn<QRectF>("geometry");
        QTest::addColumn<QString>("line"); // expected debug line, empty for none
        // Nothing changes, not even the geometry the background had.
        QTest::newRow("no notch") << QRectF(QPointF(0, 0), kScreen) << QPointF(0.25, 0) << QPointF(0.75, 1)
                                  << QRectF(1, 2, 3, 4) << QString();
        QTest::newRow("same height, narrower") << QRectF(60, 0, 960, 1920) << QPointF(0.25, 0)
                                               << QPointF(0.75, 1) << QRectF(1, 2, 3, 4) << QString();
        QTest::newRow("notch") << QRectF(0, 120, 1080, 1680) << QPointF(0.25, 0.0625) << QPointF(0.75, 0.9375)
                               << QRectF(270, 120, 540, 1680)
                               << QStringLiteral(
                                      "<tavrin> Before : (0.25, 0) (0.75, 1) (0.25, 0.0625) (0.75, 0.9375)");
    }

    void backgroundFitsTheSafeAreaVertically()
    {
        QFETCH(QRectF, safe);
        QFETCH(QPointF, min);
        QFETCH(QPointF, max);
        QFETCH(QRectF, geometry);
        QFETCH(QString, line);
        Fixture f(true);
        f.engine.devices().screenMetrics->set(kScreen, safe);
        // Announced before create() because the background fits itself, and logs, while it is
        // being created.
        if (!line.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, qPrintable(line));
        QVERIFY(f.create(
            "Item { objectName: \"background\"; x: 1; y: 2; width: 3; height: 4\n"
            "  SafeAreaBackground { anchorMin: Qt.point(0.25, 0); anchorMax: Qt.point(0.75, 1) } }"));
        auto *fitter = f.find<SafeAreaBackground>();
        QCOMPARE(fitter->anchorMin(), min);
        QCOMPARE(fitter->anchorMax(), max);
        QCOMPARE(geometryOf(f.item("background")), geometry);
        // Only once: a later change of the safe area is not followed.
        f.engine.devices().screenMetrics->set(kScreen, QRectF(0, 300, 1080, 1000));
        f.engine.clock().advanceFrames(2);
        QCOMPARE(fitter->anchorMax(), max);
    }

    // A match of 1 scales by screen height / 1920, a match of 0 by screen width / 1080. A width to
    // height ratio of 0.5585176 still gives 0, while 0.5625 gives 1.
    void canvasMatchesHeightOnWideSafeAreas_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QRectF>("safe");
        QTest::addColumn<double>("match");
        QTest::addColumn<double>("scale");
        QTest::newRow("1080 x 1920 (0.5625)") << kScreen << QRectF(QPointF(0, 0), kScreen) << 1.0 << 1.0;
        QTest::newRow("1080 x 2160 (0.5)") << QSizeF(1080, 2160) << QRectF(0, 0, 1080, 2160) << 0.0 << 1.0;
        QTest::newRow("ratio exactly at the threshold")
            << QSizeF(5585176, 10000000) << QRectF(0, 0, 5585176, 10000000) << 0.0 << 5585176.0 / 1080;
        // The safe height works out to 1820, yet the expected scale is 1920 / 1920, so the scale
        // comes from the whole screen and not from the safe area.
        QTest::newRow("notch narrows a wide screen")
            << QSizeF(1080, 1920) << QRectF(0, 0, 1080, 1940 - 20 - 100) << 1.0 << 1.0;
        QTest::newRow("tall phone with notch")
            << QSizeF(1125, 2436) << QRectF(0, 132, 1125, 2202) << 0.0 << 1125.0 / 1080;
        QTest::newRow("tablet") << QSizeF(1536, 2048) << QRectF(0, 0, 1536, 2048) << 1.0 << 2048.0 / 1920;
        QTest::newRow("desktop window") << QSizeF(390, 844) << QRectF(0, 0, 390, 844) << 0.0 << 390.0 / 1080;
    }

    void canvasMatchesHeightOnWideSafeAreas()
    {
        QFETCH(QSizeF, screen);
        QFETCH(QRectF, safe);
        QFETCH(double, match);
        QFETCH(double, scale);
        Fixture f;
        QVERIFY(f.create("ScreensizeManager {}"));
        auto *scaler = f.find<ScreensizeManager>();
        // It follows the screen every frame.
        f.engine.devices().screenMetrics->set(screen, safe);
        f.engine.clock().advanceFrames(1);
        QCOMPARE(scaler->matchWidthOrHeight(), match);
        QCOMPARE(scaler->scaleFactor(), scale);
    }

    // shown is the full label text afterwards. In a debug build the group number 3 is appended and
    // the mode switches itself off; in a release build the label stays as it was and the mode
    // remains active.
    void debugModeCountsTapsOnItsPanel_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stillActive");
        QTest::newRow("debug build, mouse") << true << false << QStringLiteral("ver 1.0 3") << false;
        QTest::newRow("debug build, touch") << true << true << QStringLiteral("ver 1.0 3") << false;
        QTest::newRow("release build") << false << false << QStringLiteral("ver 1.0 ") << true;
    }

    void debugModeCountsTapsOnItsPanel()
    {
        QFETCH(bool, debug);
        QFETCH(bool, touch);
        QFETCH(QString, shown);
        QFETCH(bool, stillActive);
        Fixture f(debug);
        QVERIFY(f.create("Item { objectName: \"panel\"; x: 10; y: 20; width: 100; height: 60\n"
                         "  Text { text: \"ver 1.0 \" }\n"
                         "  DebugMode { group: 3 } }"));
        auto *mode = f.find<DebugMode>();
        QQuickWindow &window = f.engine.window();
        std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        // Goes up after every release, so each tap is a new touch point.
        int touchId = 0;
        // Sends one press and release in window coordinates, then lets a frame pass so that the
        // tap is handled before the next one.
        auto tap = [&](QPoint at) {
            if (touch) {
                QTest::touchEvent(&window, screen.get()).press(touchId, at);
                QTest::touchEvent(&window, screen.get()).release(touchId++, at);
            } else {
                QTest::mouseClick(&window, Qt::LeftButton, {}, at);
            }
            f.engine.clock().advanceFrames(1);
        };
        // The middle of the panel: 10 + 100 / 2 and 20 + 60 / 2.
        const QPoint inside(60, 50);

        // Taps in the panel's first half second are forgotten.
        for (int i = 0; i < 12; ++i)
            tap(inside);
        // Twelve taps are more than the ten that trigger the mode, so it would have fired already
        // if they counted.
        f.engine.clock().advance(0.5);
        QCOMPARE(mode->count(), 0);

        tap(QPoint(5, 50)); // beside the panel
        for (int i = 0; i < 9; ++i)
            tap(inside);
        // Ten taps were sent, but the one at x = 5 lies left of the panel, which starts at 10.
        QCOMPARE(mode->count(), 9);
        // The message carries 9 although count() is 10 once the tap is done. A release build
        // counts as well but logs neither line.
        if (debug) {
            QTest::ignoreMessage(QtCriticalMsg, "Debug Mode 9");
            QTest::ignoreMessage(QtInfoMsg, "Start Debug");
        }
        tap(inside);
        QCOMPARE(mode->count(), 10);
        QCOMPARE(mode->active(), stillActive);
        // Without a name, findChild returns the root's direct child, the panel, whose first child
        // item is the Text.
        QCOMPARE(f.root->findChild<QQuickItem *>()->childItems().first()->property("text").toString(), shown);

        // The group is added once.
        for (int i = 0; i < 10; ++i)
            tap(inside);
        // Ten more taps would be enough to trigger it again, so a second 3 at the end would show
        // here.
        QCOMPARE(f.item("panel")->childItems().first()->property("text").toString(), shown);
    }
};

// Windows, items and input events need a QGuiApplication at least, which this macro sets up.
QTEST_MAIN(ScreenHelpersTest)
#include "tst_screen_helpers.moc"
