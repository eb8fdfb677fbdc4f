// The talk on the screens people hold, started as the app starts: every menu entry can be
// brought under a finger and is brought into view when the keyboard reaches it, and the stamp
// picker shows at least one whole stamp.
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/LocalServer.h"

#include <algorithm>
#include <QPointer>
#include <QTest>

namespace {

// The items under root, in the drawn tree, with the object name.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            found.append(item);
        pending.append(item->childItems());
    }
    return found;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

QPoint centreOf(const QQuickItem *item)
{
    return sceneRect(item).center().toPoint();
}

} // namespace

class TestTalkSizes : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    // A finger pushing the list up by dy, in small steps, then the list left to come to rest.
    static void dragUp(StartedApp &app, QQuickItem *list, int dy)
    {
        const QPoint start = sceneRect(list).center().toPoint() + QPoint(0, dy / 2);
        QTest::mousePress(app.window(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 12; ++step) {
            QTest::mouseMove(app.window(), start - QPoint(0, dy * step / 12), 16);
            app.advance(1.0 / ManualClock::kFramesPerSecond);
        }
        QTest::mouseRelease(app.window(), Qt::LeftButton, {}, start - QPoint(0, dy), 16);
        const QPointer<QQuickItem> watched(list);
        app.advanceUntil([watched] { return !watched || !watched->property("moving").toBool(); }, 3);
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    void talkFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone") << QSize(360, 640);
        QTest::newRow("tall phone") << QSize(412, 915);
        QTest::newRow("tablet") << QSize(768, 1024);
        QTest::newRow("phone held sideways") << QSize(915, 412);
    }
    void talkFitsTheScreen()
    {
        QFETCH(QSize, size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        StartedApp app(server, size);
        QVERIFY(app.reachTalk());
        QCOMPARE(app.window()->size(), size);
        const QRectF screen(QPointF(0, 0), QSizeF(size));
        StartedApp::saveArtifact(app.grab(), QStringLiteral("sizes-talk-%1.png").arg(tag));

        // The room behind the talk is decoded with a pixel for every pixel it covers, so it is not
        // blown up on a wide screen.
        QQuickItem *background = app.item("ChatBackground");
        QVERIFY(background);
        QTRY_COMPARE(background->property("status").toInt(), 1);
        const qreal ratio = app.window()->devicePixelRatio();
        QVERIFY2(background->implicitWidth() >= background->property("paintedWidth").toReal() * ratio - 1,
                 qPrintable(QStringLiteral("%1 pixels drawn %2 wide")
                                .arg(background->implicitWidth())
                                .arg(background->property("paintedWidth").toReal())));

        // The menu: each entry, top to bottom, is brought fully into the sheet by a finger.
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, centreOf(app.item("MenuOpenButton")));
        QVERIFY(app.talk()->isMenuOpen());
        app.advance(0.4);
        StartedApp::saveArtifact(app.grab(), QStringLiteral("sizes-menu-%1.png").arg(tag));
        const QPointer<QQuickItem> list = app.item("menuEntries");
        QVERIFY(list);
        QList<QQuickItem *> entries = itemsNamed(list, QStringLiteral("menuEntry"));
        QCOMPARE(entries.size(), 11);
        std::sort(entries.begin(), entries.end(),
                  [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        for (QQuickItem *entry : std::as_const(entries)) {
            // Half a pixel for the rounding of fractional positions.
            const auto shown = [&] {
                const QRectF box = sceneRect(entry).adjusted(0.5, 0.5, -0.5, -0.5);
                return sceneRect(list).contains(box) && screen.contains(box);
            };
            for (int drags = 0; drags < 12 && list && app.talk()->isMenuOpen() && !shown(); ++drags)
                dragUp(app, list, int(list->height() / 2));
            QVERIFY2(list && app.talk()->isMenuOpen(), "the menu closed while a finger moved it");
            QVERIFY2(shown(), qPrintable(QStringLiteral("entry %1 of %2 never comes into view")
                                             .arg(entries.indexOf(entry) + 1)
                                             .arg(tag)));
        }
        StartedApp::saveArtifact(app.grab(), QStringLiteral("sizes-menu-end-%1.png").arg(tag));
        QStringList labels;
        for (QQuickItem *entry : std::as_const(entries))
            labels.append(entry->property("text").toString());
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, QPoint(12, size.height() / 2));
        QVERIFY(app.advanceUntil([&] { return !app.talk()->menuPanelActive(); }));

        // The same from the keyboard, back on the menu button: the arrow keys walk the entries
        // top to bottom, each brought whole into the sheet.
        QCOMPARE(app.window()->activeFocusItem(), app.item("MenuOpenButton"));
        QTest::keyClick(app.window(), Qt::Key_Space);
        app.advance(0.4);
        const QPointer<QQuickItem> keyed = app.item("menuEntries");
        QVERIFY(keyed);
        for (const QString &label : std::as_const(labels)) {
            QQuickItem *entry = app.window()->activeFocusItem();
            QCOMPARE(entry->property("text").toString(), label);
            const QRectF box = sceneRect(entry).adjusted(0.5, 0.5, -0.5, -0.5);
            QVERIFY2(sceneRect(keyed).contains(box) && screen.contains(box),
                     qPrintable(QStringLiteral("%1 of %2 out of view").arg(label, tag)));
            QTest::keyClick(app.window(), Qt::Key_Down);
            app.advance(0.05);
        }
        QTest::keyClick(app.window(), Qt::Key_Escape);
        QVERIFY(app.advanceUntil([&] { return !app.talk()->menuPanelActive(); }));

        // The stamp picker: its first stamp is whole inside the picker and on screen.
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, centreOf(app.item("stampButton")));
        QVERIFY(app.talk()->isStampOpen());
        app.advance(0.4);
        StartedApp::saveArtifact(app.grab(), QStringLiteral("sizes-picker-%1.png").arg(tag));
        QQuickItem *grid = app.item("stampGrid");
        QVERIFY(grid);
        QQuickItem *first = nullptr;
        for (QQuickItem *image : app.images(grid))
            if (!first || image->mapToScene(QPointF()).y() < first->mapToScene(QPointF()).y() ||
                (image->mapToScene(QPointF()).y() == first->mapToScene(QPointF()).y() &&
                 image->mapToScene(QPointF()).x() < first->mapToScene(QPointF()).x()))
                first = image;
        QVERIFY(first);
        // Pictures decode off the main thread: the stamp is drawn once its decode is in.
        QVERIFY(app.pumpUntil([first] { return first->property("status").toInt() == 1; }));
        const QRectF cell = sceneRect(first->parentItem());
        const QRectF shownGrid =
            sceneRect(grid).intersected(sceneRect(app.item("StampAriePanel"))).intersected(screen);
        QVERIFY2(shownGrid.contains(cell.adjusted(0.5, 0.5, -0.5, -0.5)),
                 qPrintable(QStringLiteral("a stamp of %1 x %2 in a picker of %3 x %4")
                                .arg(cell.width())
                                .arg(cell.height())
                                .arg(shownGrid.width())
                                .arg(shownGrid.height())));
        QVERIFY(cell.width() >= 56);
    }
};

QTEST_MAIN(TestTalkSizes)
#include "tst_talk_sizes.moc"
