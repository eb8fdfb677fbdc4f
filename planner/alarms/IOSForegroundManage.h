#pragma once

#include "TAlarm.h"

#include <QList>
#include <QObject>
#include <QPointer>

// The long-lived holder of the four alarms: the one in-memory copy that start and return
// processing fill and the alarm screen edits (t_alarms is the stored copy).
class IOSForegroundManage final : public QObject
{
    Q_OBJECT
public:
    explicit IOSForegroundManage(QObject *parent = nullptr);
    ~IOSForegroundManage() override;

    // The holder of this run; null before the app's services are made.
    static IOSForegroundManage *Instance() { return s_instance; }

    // In ascending alarm_id, once the start has read them.
    QList<TAlarm> alarms;

private:
    static inline QPointer<IOSForegroundManage> s_instance;
};
