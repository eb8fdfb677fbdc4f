#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AddSettingController;
class DateSpinner;
class HourSpinner;
class MinuteSpinner;
class ScheduleDataManager;
class ScheduleFrameController;

Q_MOC_INCLUDE("ui/spinner/SpinnerKinds.h")
Q_MOC_INCLUDE("screens/schedule/AddSettingController.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleDataManager.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleFrameController.h")

// The date-time picker of the editor's start or end: a date, an hour and a minute wheel. A
// pick that would put the end before the start is refused with an alert.
class TimePicketController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "開始日時" or "終了日時".
    Q_PROPERTY(QString title READ title NOTIFY openedChanged)
    Q_PROPERTY(bool isStart READ isStart NOTIFY openedChanged)
    Q_PROPERTY(DateSpinner *day MEMBER m_day)
    Q_PROPERTY(HourSpinner *hour MEMBER m_hour)
    Q_PROPERTY(MinuteSpinner *minute MEMBER m_minute)
    Q_PROPERTY(ScheduleFrameController *frameController MEMBER m_frame)
    Q_PROPERTY(AddSettingController *addSettingController MEMBER m_setting)
    Q_PROPERTY(ScheduleDataManager *dataManager MEMBER m_data)
public:
    static inline const QString kEndBeforeStart =
        QStringLiteral("終了時間は開始時間の前に 設定はできません。");

    using QObject::QObject;

    QString title() const;
    bool isStart() const { return m_isStart; }

    // Sets the wheels to the start or the end (an hour from now when there is none).
    void open(bool isStart);
    Q_INVOKABLE void Save();
    Q_INVOKABLE void Cancel();

signals:
    void openedChanged();

private:
    void stopWheels();

    bool m_isStart = true;
    QDateTime pick_date;
    QPointer<DateSpinner> m_day;
    QPointer<HourSpinner> m_hour;
    QPointer<MinuteSpinner> m_minute;
    QPointer<ScheduleFrameController> m_frame;
    QPointer<AddSettingController> m_setting;
    QPointer<ScheduleDataManager> m_data;
};
