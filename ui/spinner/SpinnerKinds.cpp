/*
 * Gives the wheel its concrete kinds: dates, numbers on a ring and days of a month. The date wheel
 * keeps its value on the middle row and shifts the dates around it, while the others move between
 * rows with fixed labels. MonthSpinner listens to its own valueChanged and passes the month and
 * the current day index to its DaySpinner, whose row count may then change.
 */
#include "ui/spinner/SpinnerKinds.h"

#include "platform/Clock.h"
#include "platform/Engine.h"

#include <algorithm>

namespace {

QDate today()
{
    return Engine::instance()->clock().localNow().date();
}

} // namespace

DateSpinner::DateSpinner(QObject *parent) : CommonSpinner(parent), m_value(today()) {}

void DateSpinner::setValue(const QDate &date)
{
    if (!date.isValid() || date == m_value)
        return;
    m_value = date;
    // Each label is relative to m_value, so every row's text is stale.
    emit dataChanged(index(0), index(rows() - 1), {TextRole});
    rest();
    emit valueChanged();
}

QString DateSpinner::label(int row) const
{
    // Row 30 is the chosen date, so row 32 reads two days later.
    const QDate date = m_value.addDays(row - kDaysAround);
    if (date == today())
        return QStringLiteral("今日");
    return QStringLiteral("%1月%2日").arg(date.month()).arg(date.day());
}

bool DateSpinner::takeValue(int row)
{
    if (row == kDaysAround)
        return false;
    m_value = m_value.addDays(row - kDaysAround);
    // The rows are relabelled around the new date, which is centred again.
    emit dataChanged(index(0), index(rows() - 1), {TextRole});
    return true;
}

RingSpinner::RingSpinner(int modulus, int digits, int shownFrom, QObject *parent)
    : CommonSpinner(parent), m_modulus(modulus), m_digits(digits), m_shownFrom(shownFrom)
{
}

void RingSpinner::setValue(int value)
{
    // On the 24-hour ring, 24 becomes 0 and -1 becomes 23.
    value = wrap(value, m_modulus);
    if (value == m_value)
        return;
    m_value = value;
    rest();
    emit valueChanged();
}

QString RingSpinner::label(int row) const
{
    return QStringLiteral("%1").arg(row + m_shownFrom, m_digits, 10, QLatin1Char('0'));
}

bool RingSpinner::takeValue(int row)
{
    row = wrap(row, m_modulus);
    if (row == m_value)
        return false;
    m_value = row;
    return true;
}

MonthSpinner::MonthSpinner(QObject *parent) : RingSpinner(12, 1, 1, parent)
{
    connect(this, &CommonSpinner::valueChanged, this, &MonthSpinner::tellDays);
}

void MonthSpinner::tellDays()
{
    // The ring counts months from 0, UpdateDay() from 1.
    if (m_days)
        m_days->UpdateDay(GetValueTime() + 1, m_days->GetValueStart());
}

void DaySpinner::UpdateDay(int month, int day)
{
    month = std::clamp(month, 1, 12);
    // Going from the 31st (index 30) to February gives index 28, the 29th.
    day = std::clamp(day, 0, daysIn(month) - 1);
    if (month == m_month && day == m_value)
        return;
    // Another length of month is another set of rows.
    const bool resized = daysIn(month) != daysIn(m_month);
    // rows() depends on m_month, so the reset must begin before the month changes.
    if (resized)
        beginResetModel();
    m_month = month;
    m_value = day;
    if (resized)
        endResetModel();
    rest();
    emit valueChanged();
}

int DaySpinner::daysIn(int month)
{
    return QDate(2020, month, 1).daysInMonth();
}

bool DaySpinner::takeValue(int row)
{
    row = wrap(row, daysIn(m_month));
    if (row == m_value)
        return false;
    m_value = row;
    return true;
}
