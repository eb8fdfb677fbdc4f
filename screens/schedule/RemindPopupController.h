#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ScheduleDataManager;
class ScheduleFrameController;

Q_MOC_INCLUDE("screens/schedule/ScheduleDataManager.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleFrameController.h")

// The reminder's lead times. A lead time that would put the reminder in the past is refused
// with an alert, and the reminder is left off.
class RemindPopupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The options' labels, shortest lead first; the label is what the entry stores.
    Q_PROPERTY(QStringList options READ options CONSTANT)
    Q_PROPERTY(ScheduleFrameController *frameController MEMBER m_frame)
    Q_PROPERTY(ScheduleDataManager *dataManager MEMBER m_data)
public:
    static inline const QString kPast = QStringLiteral("通知は現在時刻より前に\n設定できません。");

    using QObject::QObject;

    static const QStringList &options();
    // The label of the option by its child name ("10min", "1hour", ...); empty for none.
    static QString labelOf(const QString &childName);

    Q_INVOKABLE void Choose(const QString &label);
    // A tap beside the popup (or Escape): closed without a lead time chosen.
    Q_INVOKABLE void TapOutside();

private:
    QPointer<ScheduleFrameController> m_frame;
    QPointer<ScheduleDataManager> m_data;
};
