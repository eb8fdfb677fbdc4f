#pragma once

#include "CommonSpinner.h"

#include <QDate>
#include <QPointer>

// A date from today on: 30 days either side, today reading "今日".
class DateSpinner : public CommonSpinner
{
    Q_OBJECT
    QML_ELEMENT
    // The chosen date.
    Q_PROPERTY(QDate value READ GetValueTime WRITE setValue NOTIFY valueChanged)
public:
    explicit DateSpinner(QObject *parent = nullptr);
    Q_INVOKABLE QDate GetValueTime() const { return m_value; }
    void setValue(const QDate &date);

protected:
    int rows() const override { return 61; }
    QString label(int row) const override;
    void takeValue(int steps) override { m_value = m_value.addDays(steps); }

private:
    QDate m_value;
};

// An hour 0 to 23.
class HourSpinner : public CommonSpinner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ GetValueTime WRITE setValue NOTIFY valueChanged)
public:
    using CommonSpinner::CommonSpinner;
    Q_INVOKABLE int GetValueTime() const { return m_value; }
    void setValue(int hour);

protected:
    int rows() const override { return 49; }
    QString label(int row) const override;
    void takeValue(int steps) override { m_value = wrap(m_value + steps, 24); }

private:
    int m_value = 0;
};

// A minute 0 to 59, two digits.
class MinuteSpinner : public CommonSpinner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ GetValueTime WRITE setValue NOTIFY valueChanged)
public:
    using CommonSpinner::CommonSpinner;
    Q_INVOKABLE int GetValueTime() const { return m_value; }
    void setValue(int minute);

protected:
    int rows() const override { return 121; }
    QString label(int row) const override;
    void takeValue(int steps) override { m_value = wrap(m_value + steps, 60); }

private:
    int m_value = 0;
};

// A day of its month, index 0 = the 1st; the months are those of a leap year, so February
// offers the 29th.
class DaySpinner : public CommonSpinner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ GetValueStart NOTIFY valueChanged)
    // The month 1 to 12.
    Q_PROPERTY(int month READ month NOTIFY valueChanged)
public:
    using CommonSpinner::CommonSpinner;
    Q_INVOKABLE int GetValueStart() const { return m_value; }
    int month() const { return m_month; }
    // Month 1 to 12 and a day index, clamped to the month's last day.
    Q_INVOKABLE void UpdateDay(int month, int day);

    static int daysIn(int month);

protected:
    int rows() const override { return 63; }
    QString label(int row) const override;
    void takeValue(int steps) override { m_value = wrap(m_value + steps, daysIn(m_month)); }

private:
    int m_month = 1;
    int m_value = 0;
};

// A month, index 0 to 11; each change tells its day wheel the new month.
class MonthSpinner : public CommonSpinner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ GetValueStart WRITE setValue NOTIFY valueChanged)
    // The day wheel that follows this month.
    Q_PROPERTY(DaySpinner *daySpinner MEMBER m_days)
public:
    explicit MonthSpinner(QObject *parent = nullptr);
    Q_INVOKABLE int GetValueStart() const { return m_value; }
    void setValue(int month);

protected:
    int rows() const override { return 25; }
    QString label(int row) const override;
    void takeValue(int steps) override { m_value = wrap(m_value + steps, 12); }

private:
    void tellDays();

    int m_value = 0;
    QPointer<DaySpinner> m_days;
};
