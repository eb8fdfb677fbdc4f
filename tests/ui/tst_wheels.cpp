// The wheels: one row per value on the rings, the date's rows around it, the birthday's month and
// day with February's 29th, and the drawn wheel that snaps a flick to the row under its marker
// and turns by its buttons, the arrow keys and a screen reader.
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEngine.h"
#include "ui/spinner/SpinnerKinds.h"

#include <QAbstractItemModelTester>
#include <QAccessibleActionInterface>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// The texts are read through the model with the text role, in row order, so a test can compare a
// whole wheel in one step.
QStringList labels(const CommonSpinner &spinner)
{
    QStringList texts;
    for (int row = 0; row < spinner.rowCount(); ++row)
        texts.append(spinner.data(spinner.index(row), CommonSpinner::TextRole).toString());
    return texts;
}

// Both ends are included. The digits are a least width filled with zeros: a width of 2 gives "00"
// to "59", and a width of 1 leaves the numbers as they are.
QStringList numbers(int from, int to, int digits)
{
    QStringList texts;
    for (int number = from; number <= to; ++number)
        texts.append(QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0')));
    return texts;
}

// Scene coordinates let items under different parents be compared, as the marker and the rows are.
QPointF centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// The drawn row that lies on the wheel's marker, its middle on the marker's within half a pixel.
QQuickItem *rowOnMarker(QQuickItem *wheel)
{
    auto *marker = wheel->findChild<QQuickItem *>(QStringLiteral("center"));
    auto *rows = wheel->property("contentItem").value<QQuickItem *>();
    if (!marker || !rows)
        return nullptr;
    const QPointF middle = centreOf(marker);
    // The rows may lie at any depth below the content item, so the whole tree is walked with a
    // list of items still to visit. Children are added before an item is judged, so one that is no
    // text still leads on to those inside it.
    QList<QQuickItem *> pending{rows};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        pending.append(item->childItems());
        // The text item's class is not part of Qt's public headers, so it is recognised by its
        // class name.
        if (!item->inherits("QQuickText") || !item->isVisible())
            continue;
        const QPointF row = centreOf(item);
        if (qAbs(row.x() - middle.x()) < 0.5 && qAbs(row.y() - middle.y()) < 0.5)
            return item;
    }
    // With the wheel standing between two rows no text is close enough to the marker, so the
    // answer is null, and callers have to allow for that.
    return nullptr;
}

QString textOnMarker(QQuickItem *wheel)
{
    QQuickItem *row = rowOnMarker(wheel);
    return row ? row->property("text").toString() : QStringLiteral("(no row on the marker)");
}

// A wheel of the spinner in the shown window.
struct Wheel
{
    // The spinner is a piece of QML such as "HourSpinner { value: 9 }" and is put into the source
    // as it is, while the name goes between quotes and must not contain any.
    Wheel(TestEngine &t, const QByteArray &spinner, const QByteArray &name)
        : holder(t.create("Item { width: 200; height: 400\n"
                          "SpinnerWheel { objectName: \"wheel\"; x: 50; y: 40; name: \"" +
                          name + "\"\nspinner: " + spinner + " } }"))
    {
        auto *root = qobject_cast<QQuickItem *>(holder.get());
        // If the QML did not load, item and spinner stay null. Each test therefore asks ready()
        // before it uses them.
        if (!root)
            return;
        root->setParentItem(t.window().contentItem());
        item = root->findChild<QQuickItem *>(QStringLiteral("wheel"));
        this->spinner = item ? item->property("spinner").value<CommonSpinner *>() : nullptr;
        t.window().show();
        // The wheel gets a moment on the manual clock to lay out its rows before a test looks for
        // the one on the marker.
        t.advance(0.1);
    }
    bool ready() const { return item && spinner; }

    // The holder owns the whole tree, and the two pointers below only look into it. A Wheel is
    // declared after its engine, so it is destroyed first.
    std::unique_ptr<QObject> holder;
    QQuickItem *item = nullptr;
    CommonSpinner *spinner = nullptr;
};

} // namespace

class TestWheels : public QObject
{
    Q_OBJECT

private slots:
    // Accessibility is switched on once before all the tests, since the wheel is later examined
    // through the tree a screen reader uses.
    void initTestCase() { QVERIFY(activateAccessibility()); }
    // This runs before every test and every data row, so a QML warning counts as a failure in each
    // of them.
    void init() { failOnQmlWarnings(); }

    void ringsHaveARowPerValue()
    {
        TestEngine t;
        HourSpinner hours;
        // The model tester listens to the model as it changes and fails the test when rows,
        // indexes and signals do not agree.
        QAbstractItemModelTester tester(&hours);
        QSignalSpy changed(&hours, &CommonSpinner::valueChanged);
        QCOMPARE(labels(hours), numbers(0, 23, 1));
        hours.setValue(23);
        QCOMPARE(hours.currentTime_value(), 23);
        QCOMPARE(hours.valueText(), QStringLiteral("23"));
        // One step past the last hour comes round to 0, and the two steps down then go by way of
        // 23 to 22. With setValue that makes four changes of value, one signal each.
        hours.Up();
        QCOMPARE(hours.GetValueTime(), 0);
        QCOMPARE(hours.valueText(), QStringLiteral("0"));
        hours.Down();
        hours.Down();
        QCOMPARE(hours.GetValueTime(), 22);
        QCOMPARE(changed.size(), 4);
        // A turn is taken once, when the wheel rests.
        hours.setScrolling(true);
        hours.turnTo(2);
        hours.turnTo(3);
        // During a scroll the two readings part: the text already names the row last turned to,
        // while the value is still the old 22. Ending the scroll takes row 3 with one signal, the
        // fifth, and row 2 is never reported.
        QCOMPARE(hours.GetValueTime(), 22);
        QCOMPARE(hours.valueText(), QStringLiteral("3"));
        hours.setScrolling(false);
        QCOMPARE(hours.GetValueTime(), 3);
        QCOMPARE(changed.size(), 5);

        MinuteSpinner minutes;
        QAbstractItemModelTester minuteTester(&minutes);
        QCOMPARE(labels(minutes), numbers(0, 59, 2));
        // From 0 a step down comes round to 59.
        minutes.Down();
        QCOMPARE(minutes.GetValueTime(), 59);
        QCOMPARE(minutes.valueText(), QStringLiteral("59"));
    }

    // Unlike the rings, the date wheel is a line with ends: 30 days before the chosen date, the
    // date itself and 30 after, 61 rows with the chosen one at row 30. From 1 April that reaches
    // from 2 March to 1 May.
    void dateWheelSaysToday()
    {
        TestEngine t; // 2026-04-01
        DateSpinner dates;
        QAbstractItemModelTester tester(&dates);
        QVERIFY(!dates.wraps());
        const QStringList rows = labels(dates);
        QCOMPARE(rows.size(), 61);
        QCOMPARE(rows.value(30), QStringLiteral("今日"));
        QCOMPARE(rows.value(31), QStringLiteral("4月2日"));
        QCOMPARE(rows.value(29), QStringLiteral("3月31日"));
        QCOMPARE(rows.value(0), QStringLiteral("3月2日"));
        QCOMPARE(rows.value(60), QStringLiteral("5月1日"));
        QCOMPARE(rows.count(QStringLiteral("今日")), 1);
        dates.Up();
        QCOMPARE(dates.GetValueTime(), QDate(2026, 4, 2));
        // The value moved on by a day but the index did not: the rows are renewed around the new
        // date, so today slips to row 29.
        QCOMPARE(dates.currentTime_value(), 30);
        QCOMPARE(labels(dates).value(29), QStringLiteral("今日"));
        QCOMPARE(labels(dates).value(30), QStringLiteral("4月2日"));
        // A turn of five rows back rests five days earlier, centred again.
        dates.turnTo(25);
        dates.UpdateChild();
        // Row 25 is five before the centre, so 2 April becomes 28 March, and the rows are laid
        // around that date in turn.
        QCOMPARE(dates.GetValueTime(), QDate(2026, 3, 28));
        QCOMPARE(dates.currentTime_value(), 30);
        QCOMPARE(dates.valueText(), QStringLiteral("3月28日"));
    }

    // A day the new month lacks falls back to that month's last day, and any other day stays.
    // February has 29 days here whatever the year. The last column is the length of the month
    // arrived at.
    void dayFollowsItsMonth_data()
    {
        QTest::addColumn<int>("fromMonth");
        QTest::addColumn<int>("fromDay");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("toDay");
        QTest::addColumn<int>("days");
        QTest::newRow("January 31 to February") << 1 << 31 << 1 << 29 << 29;
        QTest::newRow("January 31 to April") << 1 << 31 << 3 << 30 << 30;
        QTest::newRow("January 15 to February") << 1 << 15 << 1 << 15 << 29;
        QTest::newRow("December 31 to January") << 12 << 31 << 1 << 31 << 31;
        QTest::newRow("March 31 back to February") << 3 << 31 << -1 << 29 << 29;
    }

    void dayFollowsItsMonth()
    {
        QFETCH(int, fromMonth);
        QFETCH(int, fromDay);
        QFETCH(int, steps);
        QFETCH(int, toDay);
        QFETCH(int, days);
        TestEngine t;
        // The month wheel is given the day wheel as a property and passes its changes on to it.
        // The aliases hand both objects to C++.
        auto holder = t.create("Item { property alias days: d; property alias months: m\n"
                               "DaySpinner { id: d }\nMonthSpinner { id: m; daySpinner: d } }");
        QVERIFY(holder);
        auto *dayWheel = holder->property("days").value<DaySpinner *>();
        auto *months = holder->property("months").value<MonthSpinner *>();
        QVERIFY(dayWheel && months);
        QAbstractItemModelTester tester(dayWheel);
        QCOMPARE(months->rowCount(), 12);
        months->setValue(fromMonth - 1);
        // The counting differs between the arguments: the month counts from 1 and the day from 0,
        // so 31 January is UpdateDay(1, 30). The month wheel's own value counts from 0 as well.
        dayWheel->UpdateDay(fromMonth, fromDay - 1);
        QCOMPARE(dayWheel->rowCount(), DaySpinner::daysIn(fromMonth));
        // One move of the month wheel, as a flick that comes to rest steps rows on.
        months->turnTo((fromMonth - 1 + steps + 12) % 12);
        months->UpdateChild();
        // The added 12 keeps the remainder from going negative on steps back. December and one
        // step give (11 + 1 + 12) % 12 = 0, which is month 1; March and one step back give 1,
        // which is month 2.
        QCOMPARE(dayWheel->month(), (fromMonth - 1 + steps + 12) % 12 + 1);
        QCOMPARE(dayWheel->rowCount(), days);
        QCOMPARE(labels(*dayWheel), numbers(1, days, 1));
        // The stored day counts from 0 and the spoken one from 1: 31 January moved to February is
        // stored as 28 and reads "29".
        QCOMPARE(dayWheel->GetValueStart(), toDay - 1);
        QCOMPARE(dayWheel->valueText(), QString::number(toDay));
        // The day wheel wraps within its month.
        dayWheel->Up();
        // From the last day the step comes round to 1; from the 15th it simply gives 16.
        QCOMPARE(dayWheel->valueText(), toDay == days ? QStringLiteral("1") : QString::number(toDay + 1));
    }

    // Both kinds of wheel are tried, because a ring keeps its rows when it rests while the line
    // renews them around the new date.
    void flickRestsOnTheRowUnderTheMarker_data()
    {
        QTest::addColumn<QByteArray>("spinner");
        QTest::addColumn<QString>("before");
        QTest::newRow("hours, a ring") << QByteArray("HourSpinner { value: 9 }") << QStringLiteral("9");
        QTest::newRow("dates, a line") << QByteArray("DateSpinner {}") << QStringLiteral("今日");
    }

    void flickRestsOnTheRowUnderTheMarker()
    {
        QFETCH(QByteArray, spinner);
        QFETCH(QString, before);
        TestEngine t;
        Wheel wheel(t, spinner, "時");
        QVERIFY(wheel.ready());
        QCOMPARE(textOnMarker(wheel.item), before);
        // The colour sets the chosen row apart. It is checked before and after the flick, so it
        // has to move on to the new row.
        QCOMPARE(rowOnMarker(wheel.item)->property("color").value<QColor>(), QColor("#6E6098"));
        QSignalSpy changed(wheel.spinner, &CommonSpinner::valueChanged);

        // A finger drags the rows up two and a half rows and lets go between rows.
        const double rowHeight = wheel.item->property("rowHeight").toDouble();
        // The press lands in the middle of the wheel, and the drag goes upwards from there, which
        // brings later rows to the marker.
        const QPoint start = centreOf(wheel.item).toPoint();
        const auto flick = [&] {
            QTest::mousePress(&t.window(), Qt::LeftButton, {}, start);
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(&t.window(), start - QPoint(0, int(step * rowHeight / 4)), 16);
            // Ten moves of a quarter row make 2.5 rows, so the release falls where the last move
            // ended, between two rows. The 16 milliseconds between events give the drag a speed,
            // and the wheel runs on after it.
            QTest::mouseRelease(&t.window(), Qt::LeftButton, {}, start - QPoint(0, int(2.5 * rowHeight)), 16);
        };
        const auto moving = [&] { return wheel.item->property("moving").toBool(); };
        flick();
        // The wheel spins on by itself after the release. Up to ten seconds of the manual clock
        // are allowed for it to come to rest.
        QVERIFY(t.advanceUntil([&] { return !moving(); }, 10));
        t.advance(0.1);

        // Many rows may pass the marker, but only the one it rests on is reported.
        QCOMPARE(changed.size(), 1);
        QQuickItem *centred = rowOnMarker(wheel.item);
        QVERIFY2(centred, "no row rests on the marker");
        QVERIFY(centred->property("text").toString() != before);
        // The drawn text, the spinner's text and the wheel's index must all name the same row, or
        // the user would see one value and save another.
        QCOMPARE(centred->property("text").toString(), wheel.spinner->valueText());
        QCOMPARE(centred->property("color").value<QColor>(), QColor("#6E6098"));
        QCOMPARE(wheel.item->property("currentIndex").toInt(), wheel.spinner->currentTime_value());

        // Stopped while it still spins (決定 pressed), it takes the row under the marker at once
        // and rests there.
        const QString rested = wheel.spinner->valueText();
        flick();
        t.advance(0.05);
        // Makes sure that the stop is tried on a moving wheel; on a resting one the checks below
        // would show nothing.
        QVERIFY(moving());
        wheel.spinner->StopScroll();
        // The second change is there before the clock moves again, so a caller can read the value
        // right after StopScroll.
        QCOMPARE(changed.size(), 2);
        const QString taken = wheel.spinner->valueText();
        QVERIFY(taken != rested);
        QVERIFY(t.advanceUntil([&] { return !moving(); }, 0.1));
        t.advance(0.5);
        // Half a second later there is still no third change: the wheel settles on the row already
        // taken and does not report it again or slide on to another.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(textOnMarker(wheel.item), taken);
    }

    void buttonsKeysAndScreenReaderTurnIt()
    {
        TestEngine t;
        Wheel wheel(t, "MonthSpinner { value: 2 }", "月");
        QVERIFY(wheel.ready());
        auto *months = qobject_cast<MonthSpinner *>(wheel.spinner);
        // The value counts from 0 and the label from 1, so value 2 is drawn as month 3. The checks
        // below use both.
        QCOMPARE(textOnMarker(wheel.item), QStringLiteral("3"));

        // The button above steps it on; the drawn row follows.
        auto *up = wheel.item->findChild<QQuickItem *>(QStringLiteral("Up"));
        QVERIFY(up);
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, centreOf(up).toPoint());
        t.advance(0.1);
        QCOMPARE(months->GetValueStart(), 3);
        QCOMPARE(textOnMarker(wheel.item), QStringLiteral("4"));

        // Tab reaches the wheel, ringed; the arrow keys turn it as the buttons do.
        QTest::keyClick(&t.window(), Qt::Key_Tab);
        // The first Tab stops at the wheel itself, which needs the focus for the arrow keys to
        // reach it.
        QCOMPARE(t.window().activeFocusItem(), wheel.item);
        QVERIFY(wheel.item->property("visualFocus").toBool());
        QTest::keyClick(&t.window(), Qt::Key_Up);
        t.advance(0.1);
        QCOMPARE(textOnMarker(wheel.item), QStringLiteral("5"));
        // Six steps down from value 4 pass the start of the ring: 4 - 6 = -2, which comes round to
        // 10 and reads "11". The keys come without a frame between them, and none may be lost.
        for (int step = 0; step < 6; ++step)
            QTest::keyClick(&t.window(), Qt::Key_Down);
        t.advance(0.1);
        QCOMPARE(months->GetValueStart(), 10);
        QCOMPARE(textOnMarker(wheel.item), QStringLiteral("11"));

        // A screen reader hears the wheel with its value and turns it; the rows are not read.
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(wheel.item);
        QVERIFY(node);
        QVERIFY(node->valueInterface());
        QCOMPARE(node->valueInterface()->currentValue().toString(), QStringLiteral("11"));
        QCOMPARE(node->role(), QAccessible::SpinBox);
        // The name joins the wheel's own name with its value, so it changes with every turn.
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("月 11"));
        QVERIFY(!node->text(QAccessible::Description).isEmpty());
        const QStringList actions = node->actionInterface()->actionNames();
        // Each action must be offered exactly once; a doubled entry would be offered twice to the
        // user.
        QCOMPARE(actions.count(QAccessibleActionInterface::increaseAction()), 1);
        QCOMPARE(actions.count(QAccessibleActionInterface::decreaseAction()), 1);
        // The clock is not moved between these actions, so the name must follow the value at once
        // and not wait for the drawing. The steps pass the end of the ring both ways, 11, 12, 1
        // and back to 12.
        node->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("月 12"));
        node->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("月 1"));
        node->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("月 12"));
        // The button is looked up inside the wheel's node by its spoken name and pressed through
        // accessibility. It takes 12 back to 11, value 10, and the drawn row follows once the
        // clock moves.
        QVERIFY(press(findShown(node, QAccessible::Button, QStringLiteral("月をひとつ戻す"))));
        QCOMPARE(months->GetValueStart(), 10);
        t.advance(0.1);
        QCOMPARE(textOnMarker(wheel.item), QStringLiteral("11"));
        QStringList heard;
        // What lies inside the wheel is read in order, and the whole list is compared: the button
        // that steps on, then the one that steps back. A row exposed by mistake would appear as an
        // extra name.
        for (const ExposedNode &inside : readingOrder(node))
            heard.append(inside.name);
        QCOMPARE(heard, (QStringList{QStringLiteral("月をひとつ進める"), QStringLiteral("月をひとつ戻す")}));
        VERIFY_ACCESSIBLE_TREE(&t.window());
    }
};

QTEST_MAIN(TestWheels)
#include "tst_wheels.moc"
