// The theme's colours read where they are drawn: every text on the fills it stands on, and every
// mark of a control on what surrounds it, at the contrast a weak eye needs (WCAG 2.1 AA: 4.5:1 for
// text, 3:1 for large text and for the marks of controls).
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <cmath>
#include <QColor>
#include <QTest>

namespace {

// The relative luminance of an sRGB colour.
double luminance(const QColor &colour)
{
    // Colour channels are stored on a curve. Each one, from 0 to 1, is made linear first, by a
    // plain division near black and by the power above that, since only linear light may be added
    // up.
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so black gives 0 and white gives 1. Green counts most, and
    // blue hardly at all.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lighter colour is always put on top, so the order of the arguments does not matter and the
// result is never below 1. The 0.05 keeps the division from reaching zero and sets the upper end:
// 1.05 / 0.05 = 21 for white and black.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The stricter limit is used for every text row, headings included, although large text could do
// with less.
constexpr double kText = 4.5;
constexpr double kMark = 3.0;

} // namespace

class TestThemeContrast : public QObject
{
    Q_OBJECT

private slots:
    // The rows name properties of the theme and not colours, so a changed colour is tested without
    // touching the table. A new pairing on screen needs a row of its own here.
    void contrastHolds_data()
    {
        // What is drawn, and what it is drawn on, by the theme's names.
        QTest::addColumn<QByteArray>("front");
        QTest::addColumn<QByteArray>("back");
        QTest::addColumn<double>("needed");
        const auto pair = [](const char *row, const char *front, const char *back, double needed) {
            QTest::newRow(row) << QByteArray(front) << QByteArray(back) << needed;
        };
        pair("text on a screen", "ink", "background", kText);
        pair("text on a card", "ink", "white", kText);
        pair("text on the title's cream", "ink", "cream", kText);
        pair("text on a pressed row", "ink", "backgroundDeep", kText);
        pair("text on the weather card", "ink", "sky", kText);
        pair("a label on a card", "inkSoft", "white", kText);
        pair("a hint on a screen", "inkSoft", "background", kText);
        pair("a time on cream", "inkSoft", "cream", kText);
        pair("a heading on a screen", "accent", "background", kText);
        pair("an outlined button's label", "accent", "white", kText);
        pair("a heading on cream", "accent", "cream", kText);
        pair("a filled button's label", "white", "accent", kText);
        pair("a row's chosen value", "lilac", "white", kText);
        pair("the wheel's centred row on its marker", "lilac", "backgroundDeep", kText);
        pair("the wheel's rows beside it", "lilacSoft", "white", kText);
        pair("a missed call", "missed", "white", kText);
        pair("an icon button on a pale pill", "accent", "backgroundDeep", kMark);
        pair("an off switch's track on a card", "trackOff", "white", kMark);
        pair("an off switch's track on a screen", "trackOff", "background", kMark);
        // The ratio is the same both ways round, so this row stands or falls with the track on a
        // white card. It is kept apart because it speaks of another drawn part.
        pair("an off switch's thumb", "white", "trackOff", kMark);
        pair("the focus ring on a screen", "focus", "background", kMark);
        pair("the focus ring on a card", "focus", "white", kMark);
        pair("the focus ring on cream", "focus", "cream", kMark);
        pair("the focus ring on a pale pill", "focus", "backgroundDeep", kMark);
        pair("the dot of something new on a card", "notice", "white", kMark);
        pair("the dot of something new on a pale pill", "notice", "backgroundDeep", kMark);
    }

    void contrastHolds()
    {
        QFETCH(QByteArray, front);
        QFETCH(QByteArray, back);
        QFETCH(double, needed);
        // The engine is set to a fixed date and time, so the result does not depend on when the
        // test is run.
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2026, 4, 1), QTime(9, 0))));
        // Theme is a name known to QML, so a small object carries it out to C++ as a property,
        // where the colours can be read by name.
        const std::unique_ptr<QObject> holder =
            t.create("import Lumora.ui\nQtObject { property QtObject theme: Theme }");
        QVERIFY(holder);
        const auto *theme = holder->property("theme").value<QObject *>();
        QVERIFY(theme);
        const QColor fore = theme->property(front).value<QColor>(),
                     ground = theme->property(back).value<QColor>();
        // An unknown name gives an invalid colour, whose channels read as black. Without this
        // check a misspelt row could pass with a fine ratio.
        QVERIFY2(fore.isValid() && ground.isValid(), "no such colour in the theme");
        // The ratio is compared unrounded: 4.496 fails a limit of 4.5 even though the message
        // prints it as 4.50.
        const double ratio = contrast(fore, ground);
        QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1 on %2: %3:1, %4:1 needed")
                                                 .arg(fore.name(), ground.name())
                                                 .arg(ratio, 0, 'f', 2)
                                                 .arg(needed)));
    }

    // The sum itself, on pairs whose ratios are known.
    void contrastOfKnownPairs_data()
    {
        // The first two rows are the ends of the scale, 21 and 1. The other two have ratios in
        // between, which the ends alone would not test: black and white come out right even with a
        // wrong curve or wrong weights.
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("the grey that just passes") << QColor("#767676") << QColor(Qt::white) << 4.54;
        QTest::newRow("the old pale lilac") << QColor("#E9E6F3") << QColor(Qt::white) << 1.23;
    }

    void contrastOfKnownPairs()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The expected ratios are given to two decimals, so both sides are compared as whole
        // hundredths, 4.54 as 454.
        QCOMPARE(qRound(contrast(a, b) * 100), qRound(ratio * 100));
        QCOMPARE(contrast(b, a), contrast(a, b));
    }
};

QTEST_MAIN(TestThemeContrast)
#include "tst_theme_contrast.moc"
