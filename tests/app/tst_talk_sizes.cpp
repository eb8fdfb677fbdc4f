// The talk on the screens people hold, started as the app starts: the room's window and shelf
// stand between the header and the input bar, every menu entry can be brought under a finger and
// is brought into view when the keyboard reaches it, the stamp picker shows whole rows and leaves
// the talk room, and a reminder card keeps its shape.
#include "store/TSchedule.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/LocalServer.h"

#include <algorithm>
#include <QColor>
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

// Where a part of a picture that fills its item, in fractions of the picture, is on the screen.
QRectF drawnPart(const QQuickItem *image, const QRectF &part)
{
    const QRectF box = sceneRect(image);
    return QRectF(box.x() + part.x() * box.width(), box.y() + part.y() * box.height(),
                  part.width() * box.width(), part.height() * box.height());
}

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 24;
}

QString describe(const QRectF &box)
{
    return QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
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

    // The card of a reminder with an end, in a talk on a screen of the size.
    QRectF reminderCard(QSize size, const QString &artifact = QString())
    {
        StartedApp app(server, size);
        if (!app.reachTalk())
            return {};
        TSchedule entry;
        entry.event_id = 3;
        entry.event_name = QStringLiteral("美容院の予約");
        entry.start_time = QStringLiteral("2026-04-01 15:00");
        entry.end_time = QStringLiteral("2026-04-01 16:30");
        entry.event_seal = QStringLiteral("salon");
        app.talk()->MessageAddRemind(entry);
        app.advance(0.5);
        // Drawn once, so the list has laid the card out.
        const QImage shot = app.grab();
        if (!artifact.isEmpty())
            StartedApp::saveArtifact(shot, artifact);
        const QList<QQuickItem *> cards =
            itemsNamed(app.window()->contentItem(), QStringLiteral("reminderCard"));
        return cards.size() == 1 ? sceneRect(cards.first()) : QRectF();
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    void talkFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        // Held upright the whole menu fits its sheet; held sideways it scrolls.
        QTest::addColumn<bool>("upright");
        QTest::newRow("small phone") << QSize(360, 640) << true;
        QTest::newRow("phone") << QSize(390, 844) << true;
        QTest::newRow("tall phone") << QSize(412, 915) << true;
        QTest::newRow("tablet") << QSize(768, 1024) << true;
        QTest::newRow("phone held sideways") << QSize(915, 412) << false;
    }
    void talkFitsTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(bool, upright);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        StartedApp app(server, size);
        QVERIFY(app.reachTalk());
        QCOMPARE(app.window()->size(), size);
        const QRectF screen(QPointF(0, 0), QSizeF(size));

        // The room behind the talk is decoded with a pixel for every pixel it covers, so it is not
        // blown up on a wide screen.
        QQuickItem *background = app.item("ChatBackground");
        QVERIFY(background);
        QTRY_COMPARE(background->property("status").toInt(), 1);
        StartedApp::saveArtifact(app.grab(), QStringLiteral("sizes-talk-%1.png").arg(tag));
        const qreal ratio = app.window()->devicePixelRatio();
        QVERIFY2(background->implicitWidth() >= background->property("paintedWidth").toReal() * ratio - 1,
                 qPrintable(QStringLiteral("%1 pixels drawn %2 wide")
                                .arg(background->implicitWidth())
                                .arg(background->property("paintedWidth").toReal())));

        // The room's window and shelf, where the default room draws them on its 720 x 1280
        // canvas, stand whole between the header and the input bar, and are seen there: the
        // window's glass and the shelf's board in their own colours.
        const qreal headerBottom = sceneRect(app.item("talkHeader")).bottom();
        const qreal barTop = sceneRect(app.item("inputBar")).top();
        const QImage shot = app.grab();
        const struct
        {
            const char *name;
            QRectF part;
            QPointF sample;
            QColor colour;
        } roomParts[] = {
            {"window", QRectF(380, 150, 280, 330), QPointF(470, 300), QColor(0xC9, 0xE3, 0xFA)},
            {"shelf", QRectF(60, 228, 220, 88), QPointF(70, 308), QColor(0xE9, 0xC1, 0xA6)},
        };
        for (const auto &[name, part, sample, colour] : roomParts) {
            const auto fraction = [](const QRectF &box) {
                return QRectF(box.x() / 720, box.y() / 1280, box.width() / 720, box.height() / 1280);
            };
            const QRectF drawn = drawnPart(background, fraction(part));
            QVERIFY2(screen.contains(drawn) && drawn.top() >= headerBottom && drawn.bottom() <= barTop,
                     qPrintable(QStringLiteral("the %1 at %2, the talk between %3 and %4 of %5")
                                    .arg(QLatin1String(name), describe(drawn))
                                    .arg(headerBottom)
                                    .arg(barTop)
                                    .arg(tag)));
            const QPointF at = drawnPart(background, fraction(QRectF(sample, QSizeF()))).topLeft() * ratio;
            const QColor seen = shot.pixelColor(at.toPoint());
            QVERIFY2(near(seen, colour), qPrintable(QStringLiteral("the %1 of %2 is %3 at %4,%5")
                                                        .arg(QLatin1String(name), tag, seen.name())
                                                        .arg(at.x())
                                                        .arg(at.y())));
        }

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
        if (upright) {
            const QRectF last = sceneRect(entries.last()).adjusted(0.5, 0.5, -0.5, -0.5);
            QVERIFY2(sceneRect(list).contains(last) && screen.contains(last),
                     qPrintable(QStringLiteral("the last entry at %1 of %2").arg(describe(last), tag)));
            QVERIFY(entries.last()->height() >= 44);
        }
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

        // Every row the picker shows is whole and above the input bar, and the talk keeps more
        // room than the picker takes.
        const QRectF bar = sceneRect(app.item("inputBar"));
        for (QQuickItem *image : app.images(grid)) {
            const QRectF shown = sceneRect(image->parentItem());
            if (!shown.adjusted(0.5, 0.5, -0.5, -0.5).intersects(shownGrid))
                continue;
            QVERIFY2(shownGrid.contains(shown.adjusted(0.5, 0.5, -0.5, -0.5)) &&
                         shown.bottom() <= bar.top() + 0.5,
                     qPrintable(QStringLiteral("a stamp at %1 in a picker at %2 of %3")
                                    .arg(describe(shown), describe(shownGrid), tag)));
        }
        QVERIFY2(app.item("TalkContent")->height() >= app.item("StampAriePanel")->height(),
                 qPrintable(QStringLiteral("%1 of talk beside %2 of picker")
                                .arg(app.item("TalkContent")->height())
                                .arg(app.item("StampAriePanel")->height())));
    }

    // A reminder card is as wide as it is drawn to be, a bubble's share of the screen up to 300,
    // and about as tall for its width as on the small phone.
    void reminderCardKeepsItsShape_data() { talkFitsTheScreen_data(); }
    void reminderCardKeepsItsShape()
    {
        QFETCH(QSize, size);
        const QRectF card = reminderCard(
            size, QStringLiteral("sizes-reminder-%1x%2.png").arg(size.width()).arg(size.height()));
        const QRectF phone = reminderCard(QSize(360, 640));
        QVERIFY(!card.isEmpty() && !phone.isEmpty());
        QCOMPARE(card.width(), std::min(300.0, size.width() * 0.68));
        // Within a few hundredths: the small heading on it keeps its pixel size.
        const qreal shape = card.height() / card.width();
        const qreal phoneShape = phone.height() / phone.width();
        QVERIFY2(qAbs(shape - phoneShape) < 0.05 * phoneShape,
                 qPrintable(
                     QStringLiteral("%1 here, %2 on the small phone").arg(describe(card), describe(phone))));
    }
};

QTEST_MAIN(TestTalkSizes)
#include "tst_talk_sizes.moc"
