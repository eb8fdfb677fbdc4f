#pragma once

#include "ui/spinner/CommonSpinner.h"

#include <QDate>
#include <QPointer>

// A date from today on: the rows run 30 days either side of the chosen one, today reading "今日".
// They do not wrap; after each move they are relabelled around the new date.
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
    bool wraps() const override { return false; }

protected:
    int rows() const override { return 2 * kDaysAround + 1; }
    QString label(int row) const override;
    int valueRow() const override { return kDaysAround; }
    bool takeValue(int row) override;

private:
    static constexpr int kDaysAround = 30;
    QDate m_value;
};

// A number on a ring, 0 to modulus - 1, one row each, read plus shownFrom with at least the
// given digits.
class RingSpinner : public CommonSpinner
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a kind of wheel")
    // The chosen number.
    Q_PROPERTY(int value READ GetValueTime WRITE setValue NOTIFY valueChanged)
public:
    Q_INVOKABLE int GetValueTime() const { return m_value; }
    void setValue(int value);

protected:
    RingSpinner(int modulus, int digits, int shownFrom, QObject *parent);
    int rows() const override { return m_modulus; }
    QString label(int row) const override;
    int valueRow() const override { return m_value; }
    bool takeValue(int row) override;

private:
    const int m_modulus;
    const int m_digits;
    const int m_shownFrom;
    int m_value = 0;
};

// An hour 0 to 23.
class HourSpinner : public RingSpinner
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit HourSpinner(QObject *parent = nullptr) : RingSpinner(24, 1, 0, parent) {}
};

// A minute 0 to 59, two digits.
class MinuteSpinner : public RingSpinner
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MinuteSpinner(QObject *parent = nullptr) : RingSpinner(60, 2, 0, parent) {}
};

// A day of its month, index 0 = the 1st, one row per day of the month; the months are those of a
// leap year, so February offers the 29th.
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
    int rows() const override { return daysIn(m_month); }
    QString label(int row) const override { return QString::number(row + 1); }
    int valueRow() const override { return m_value; }
    bool takeValue(int row) override;

private:
    int m_month = 1;
    int m_value = 0;
};

// A month, index 0 to 11, read 1 to 12; each change tells its day wheel the new month.
class MonthSpinner : public RingSpinner
{
    Q_OBJECT
    QML_ELEMENT
    // The day wheel that follows this month.
    Q_PROPERTY(DaySpinner *daySpinner MEMBER m_days)
public:
    explicit MonthSpinner(QObject *parent = nullptr);
    Q_INVOKABLE int GetValueStart() const { return GetValueTime(); }

private:
    void tellDays();

    QPointer<DaySpinner> m_days;
};
