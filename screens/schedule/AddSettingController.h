#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ScheduleDataManager;
class ScheduleFrameController;

Q_MOC_INCLUDE("screens/schedule/ScheduleDataManager.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleFrameController.h")

// The editor's settings block: the start and end rows, the all-day switch and the reminder
// row with its switch, over the entry being edited.
class AddSettingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString startText READ startText NOTIFY viewChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY viewChanged)
    // The colours of the start row's text and title, and of the end row's.
    Q_PROPERTY(QColor startColor READ startColor NOTIFY viewChanged)
    Q_PROPERTY(QColor endColor READ endColor NOTIFY viewChanged)
    // The start and end rows take taps (not while all-day).
    Q_PROPERTY(bool rowsEnabled READ rowsEnabled NOTIFY viewChanged)
    Q_PROPERTY(bool allDay READ allDay NOTIFY viewChanged)
    Q_PROPERTY(QColor allDayColor READ allDayColor NOTIFY viewChanged)
    // The reminder's lead time, or "通知を送信" when none is chosen.
    Q_PROPERTY(QString notificationText READ notificationText NOTIFY viewChanged)
    Q_PROPERTY(QColor notificationColor READ notificationColor NOTIFY viewChanged)
    Q_PROPERTY(bool notificationCheck READ notificationCheck NOTIFY viewChanged)
    Q_PROPERTY(ScheduleFrameController *frameController MEMBER m_frame)
    Q_PROPERTY(ScheduleDataManager *dataManager MEMBER m_data)
public:
    static inline const QString kNoLeadTime = QStringLiteral("通知を送信");
    // A value set (pink) and a value not set or not to be changed (grey), each readable as text.
    static QColor setColor() { return QColor(0xB0, 0x52, 0x6B); }
    static QColor unsetColor() { return QColor(0x80, 0x6B, 0x74); }

    using QObject::QObject;

    QString startText() const { return m_startText; }
    QString endText() const { return m_endText; }
    QColor startColor() const { return m_startSet && !m_allDay ? setColor() : unsetColor(); }
    QColor endColor() const { return m_endSet && !m_allDay ? setColor() : unsetColor(); }
    bool rowsEnabled() const { return !m_allDay; }
    bool allDay() const { return m_allDay; }
    QColor allDayColor() const { return m_allDay ? setColor() : unsetColor(); }
    QString notificationText() const { return m_notification; }
    QColor notificationColor() const { return m_notification == kNoLeadTime ? unsetColor() : setColor(); }
    bool notificationCheck() const { return m_remind; }

    // Shows the entry; texts pink for an entry with values, grey for a new one.
    void open(bool isNew);
    Q_INVOKABLE void updateView();
    // The start or end was picked: both texts follow the entry, the edited one turns pink.
    Q_INVOKABLE void UpdateTime(bool isStart);
    Q_INVOKABLE void checkAllday();
    // The all-day switch was turned.
    Q_INVOKABLE void setAllDay(bool on);
    // The reminder's label was tapped.
    Q_INVOKABLE void NotificationTapped();
    // The reminder's switch was turned.
    Q_INVOKABLE void setRemind(bool on);
    // The start and end rows open the picker.
    Q_INVOKABLE void StartTapped();
    Q_INVOKABLE void EndTapped();

signals:
    void viewChanged();

private:
    void setRemindFlags(bool on);

    QString m_startText;
    QString m_endText;
    bool m_startSet = false;
    bool m_endSet = false;
    bool m_allDay = false;
    bool m_remind = false;
    QString m_notification = kNoLeadTime;
    QPointer<ScheduleFrameController> m_frame;
    QPointer<ScheduleDataManager> m_data;
};
