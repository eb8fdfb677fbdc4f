#include "SpinnerKinds.h"

#include "Clock.h"
#include "Engine.h"

#include <algorithm>

namespace {

QDate today()
{
    return Engine::instance()->clock().localNow().date();
}

} // namespace

DateSpinner::DateSpinner(QObject *parent)
    : CommonSpinner(parent), m_value(today())
{
}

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

void HourSpinner::setValue(int hour)
{
    hour = wrap(hour, 24);
    if (hour == m_value)
        return;
    m_value = hour;
    relabel();
    emit valueChanged();
}

QString HourSpinner::label(int row) const
{
    return QString::number(wrap(row + m_value - restingRow(), 24));
}

void MinuteSpinner::setValue(int minute)
{
    minute = wrap(minute, 60);
    if (minute == m_value)
        return;
    m_value = minute;
    relabel();
    emit valueChanged();
}

QString MinuteSpinner::label(int row) const
{
    return QStringLiteral("%1").arg(wrap(row + m_value - restingRow(), 60), 2, 10, QLatin1Char('0'));
}

MonthSpinner::MonthSpinner(QObject *parent)
    : CommonSpinner(parent)
{
    connect(this, &CommonSpinner::valueChanged, this, &MonthSpinner::tellDays);
}

void MonthSpinner::setValue(int month)
{
    month = wrap(month, 12);
    if (month == m_value)
        return;
    m_value = month;
    relabel();
    emit valueChanged();
}

QString MonthSpinner::label(int row) const
{
    return QString::number(wrap(row + m_value - restingRow(), 12) + 1);
}

void MonthSpinner::tellDays()
{
    if (m_days)
        m_days->UpdateDay(m_value + 1, m_days->GetValueStart());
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
