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
    relabel();
    emit valueChanged();
}

QString DateSpinner::label(int row) const
{
    const QDate date = m_value.addDays(row - restingRow());
    if (date == today())
        return QStringLiteral("今日");
    return QStringLiteral("%1月%2日").arg(date.month()).arg(date.day());
}

RingSpinner::RingSpinner(int modulus, int rows, int digits, int shownFrom, QObject *parent)
    : CommonSpinner(parent), m_modulus(modulus), m_rows(rows), m_digits(digits), m_shownFrom(shownFrom)
{
}

void RingSpinner::setValue(int value)
{
    value = wrap(value, m_modulus);
    if (value == m_value)
        return;
    m_value = value;
    relabel();
    emit valueChanged();
}

QString RingSpinner::label(int row) const
{
    return QStringLiteral("%1").arg(wrap(row + m_value - restingRow(), m_modulus) + m_shownFrom, m_digits, 10,
                                    QLatin1Char('0'));
}

MonthSpinner::MonthSpinner(QObject *parent) : RingSpinner(12, 25, 1, 1, parent)
{
    connect(this, &CommonSpinner::valueChanged, this, &MonthSpinner::tellDays);
}

void MonthSpinner::tellDays()
{
    if (m_days)
        m_days->UpdateDay(GetValueTime() + 1, m_days->GetValueStart());
}

void DaySpinner::UpdateDay(int month, int day)
{
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 0, daysIn(month) - 1);
    if (month == m_month && day == m_value)
        return;
    m_month = month;
    m_value = day;
    relabel();
    emit valueChanged();
}

int DaySpinner::daysIn(int month)
{
    return QDate(2020, month, 1).daysInMonth();
}

QString DaySpinner::label(int row) const
{
    return QString::number(wrap(row + m_value - restingRow(), daysIn(m_month)) + 1);
}
