#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DaySpinner;
class MonthSpinner;

Q_MOC_INCLUDE("ui/spinner/SpinnerKinds.h")

// The birthday's two wheels, month and day.
class BirthdayPickerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MonthSpinner *month MEMBER m_month)
    Q_PROPERTY(DaySpinner *day MEMBER m_day)
public:
    using QObject::QObject;

    // Month m (1 to 12) and day D (1 to 31) of that month.
    Q_INVOKABLE void updateView(int m, int D);
    // The chosen month and day, "12月24日".
    Q_INVOKABLE QString getDate() const;
    Q_INVOKABLE void StopPicker();

private:
    QPointer<MonthSpinner> m_month;
    QPointer<DaySpinner> m_day;
};
