// The wheels: what their rows read around the value, the modular steps, the birthday's month and
// day with February's 29th, and the drawn wheel that snaps a flick to the row under its marker.
#include "tests/support/TestEngine.h"
#include "ui/spinner/SpinnerKinds.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QTest>

namespace {

QStringList labels(const CommonSpinner &spinner)
{
    QStringList texts;
    for (int row = 0; row < spinner.rowCount(); ++row)
        texts.append(spinner.data(spinner.index(row), CommonSpinner::TextRole).toString());
    return texts;
}

QString restingLabel(const CommonSpinner &spinner)
{
    return labels(spinner).value(spinner.restingRow());
}

// The text of the drawn wheel's row that lies on its marker.
QQuickItem *textUnderMarker(QQuickItem *wheel)
{
    auto *marker = wheel->findChild<QQuickItem *>(QStringLiteral("center"));
    const QPointF middle = marker->mapToScene(QPointF(marker->width() / 2, marker->height() / 2));
    auto *list = wheel->findChild<QQuickItem *>(QStringLiteral("Viewport"));
    QList<QQuickItem *> pending{list};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        pending.append(item->childItems());
        if (!item->inherits("QQuickText") || !item->isVisible())
            continue;
        const QRectF box = item->mapRectToScene(item->boundingRect());
        if (box.contains(middle) && box.height() < marker->height() * 1.5)
            return item;
    }
    return nullptr;
}

} // namespace

class TestWheels : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQmlWarnings(); }

    void rowsReadAroundTheValue()
    {
        TestEngine t;
        HourSpinner hours;
        QAbstractItemModelTester tester(&hours);
        QCOMPARE(hours.rowCount(), 49);
        hours.setValue(23);
        QCOMPARE(restingLabel(hours), QStringLiteral("23"));
        QCOMPARE(labels(hours).value(hours.restingRow() + 1), QStringLiteral("0"));
        hours.Up();
        QCOMPARE(hours.GetValueTime(), 0);
        QCOMPARE(restingLabel(hours), QStringLiteral("0"));
        hours.Down();
        hours.Down();
        QCOMPARE(hours.GetValueTime(), 22);

        MinuteSpinner minutes;
        QAbstractItemModelTester minuteTester(&minutes);
        QCOMPARE(minutes.rowCount(), 121);
        minutes.setValue(5);
        QCOMPARE(restingLabel(minutes), QStringLiteral("05"));
        const QStringList minuteRows = labels(minutes);
        QStringList aHour = minuteRows.mid(0, 60);
        aHour.sort();
        QStringList expected;
        for (int minute = 0; minute < 60; ++minute)
            expected.append(QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
        QCOMPARE(aHour, expected);
        minutes.setValue(0);
        minutes.Down();
        QCOMPARE(minutes.GetValueTime(), 59);
    }

    void dateWheelSaysToday()
    {
        TestEngine t; // 2026-04-01
        DateSpinner dates;
        QCOMPARE(dates.rowCount(), 61);
        const QStringList rows = labels(dates);
        QCOMPARE(rows.value(30), QStringLiteral("今日"));
        QCOMPARE(rows.value(31), QStringLiteral("4月2日"));
        QCOMPARE(rows.value(29), QStringLiteral("3月31日"));
        QCOMPARE(rows.value(0), QStringLiteral("3月2日"));
        QCOMPARE(rows.value(60), QStringLiteral("5月1日"));
        QCOMPARE(rows.count(QStringLiteral("今日")), 1);
        dates.Up();
        QCOMPARE(dates.GetValueTime(), QDate(2026, 4, 2));
        QCOMPARE(labels(dates).value(29), QStringLiteral("今日"));
        QCOMPARE(labels(dates).value(30), QStringLiteral("4月2日"));
    }

    void dayFollowsItsMonth_data()
    {
        QTest::addColumn<int>("fromMonth");
        QTest::addColumn<int>("fromDay");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("toDay");
        QTest::addColumn<QString>("dayRow");
        QTest::newRow("January 31 to February") << 1 << 31 << 1 << 29 << QStringLiteral("29");
        QTest::newRow("January 31 to April") << 1 << 31 << 3 << 30 << QStringLiteral("30");
        QTest::newRow("January 15 to February") << 1 << 15 << 1 << 15 << QStringLiteral("15");
        QTest::newRow("December 31 to January") << 12 << 31 << 1 << 31 << QStringLiteral("31");
        QTest::newRow("March 31 back to February") << 3 << 31 << -1 << 29 << QStringLiteral("29");
    }

    void dayFollowsItsMonth()
    {
        QFETCH(int, fromMonth);
        QFETCH(int, fromDay);
        QFETCH(int, steps);
        QFETCH(int, toDay);
        QFETCH(QString, dayRow);
        TestEngine t;
        auto holder = t.create("Item { property alias days: d; property alias months: m\n"
                               "DaySpinner { id: d }\nMonthSpinner { id: m; daySpinner: d } }");
        QVERIFY(holder);
        auto *days = holder->property("days").value<DaySpinner *>();
        auto *months = holder->property("months").value<MonthSpinner *>();
        QVERIFY(days && months);
        QCOMPARE(days->rowCount(), 63);
        QCOMPARE(months->rowCount(), 25);
        months->setValue(fromMonth - 1);
        days->UpdateDay(fromMonth, fromDay - 1);
        // One move of the wheel, as a flick that comes to rest steps rows on.
        months->centreOn(months->restingRow() + steps);
        months->UpdateChild();
        QCOMPARE(days->GetValueStart(), toDay - 1);
        QCOMPARE(restingLabel(*days), dayRow);
        // The day wheel wraps within its month.
        days->Up();
        QCOMPARE(restingLabel(*days), toDay == DaySpinner::daysIn(days->month())
                                          ? QStringLiteral("1")
                                          : QString::number(toDay + 1));
    }

    void flickSnapsToTheRowUnderTheMarker()
    {
        TestEngine t;
        auto holder = t.create("Item { width: 200; height: 400\n"
                               "property alias hours: h\n"
                               "HourSpinner { id: h; value: 9 }\n"
                               "SpinnerWheel { objectName: \"wheel\"; spinner: h; name: \"時\" } }");
        QVERIFY(holder);
        auto *root = qobject_cast<QQuickItem *>(holder.get());
        root->setParentItem(t.window().contentItem());
        auto *wheel = root->findChild<QQuickItem *>(QStringLiteral("wheel"));
        auto *hours = holder->property("hours").value<HourSpinner *>();
        QVERIFY(wheel && hours);
        t.advance(0.1);

        QQuickItem *centred = textUnderMarker(wheel);
        QVERIFY(centred);
        QCOMPARE(centred->property("text").toString(), QStringLiteral("9"));
        QCOMPARE(centred->property("color").value<QColor>(), QColor(143, 130, 188));

        auto *list = wheel->findChild<QQuickItem *>(QStringLiteral("Viewport"));
        QVERIFY(QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -700)));
        QVERIFY(t.advanceUntil([&] { return list->property("moving").toBool(); }, 1));
        QVERIFY(t.advanceUntil([&] { return !list->property("moving").toBool(); }, 10));
        t.advance(0.1);
        const double rowHeight = wheel->property("rowHeight").toDouble();
        const double contentY = list->property("contentY").toDouble() - list->property("originY").toDouble();
        const double beginY = list->property("preferredHighlightBegin").toDouble();
        // At rest a row sits exactly on the marker.
        QVERIFY2(qAbs(std::remainder(contentY + beginY, rowHeight)) < 0.5,
                 qPrintable(QString::number(contentY)));
        QVERIFY(hours->GetValueTime() != 9);
        centred = textUnderMarker(wheel);
        QVERIFY(centred);
        QCOMPARE(centred->property("text").toString(), QString::number(hours->GetValueTime()));
        QCOMPARE(centred->property("color").value<QColor>(), QColor(143, 130, 188));
        QCOMPARE(hours->valueText(), QString::number(hours->GetValueTime()));

        // The button a row on: the wheel reads the next hour under its marker.
        const int before = hours->GetValueTime();
        auto *up = wheel->findChild<QQuickItem *>(QStringLiteral("Up"));
        QTest::mouseClick(&t.window(), Qt::LeftButton, {},
                          up->mapToScene(QPointF(up->width() / 2, up->height() / 2)).toPoint());
        t.advance(0.1);
        QCOMPARE(hours->GetValueTime(), (before + 1) % 24);
        centred = textUnderMarker(wheel);
        QVERIFY(centred);
        QCOMPARE(centred->property("text").toString(), QString::number(hours->GetValueTime()));
    }
};

QTEST_MAIN(TestWheels)
#include "tst_wheels.moc"
