#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The loading overlay: shown while loading tasks are open, and for 10 seconds at most.
class LoadingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by ErrorPopUpManager")
    // Open loading tasks; 0 when idle.
    Q_PROPERTY(int LoadingTask READ loadingTask NOTIFY loadingTaskChanged)
    // The overlay is shown.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    static constexpr double kLongestShowSeconds = 10.0;

    explicit LoadingController(QObject *parent = nullptr);

    int loadingTask() const { return m_tasks; }
    bool isActive() const { return m_active; }

    Q_INVOKABLE void AddLoadingTask();
    Q_INVOKABLE void EndLoadingTask();
    Q_INVOKABLE void ForceEndLoadingTask();
    // Shows the overlay if hidden; it hides itself once no task is open.
    void show();

signals:
    void loadingTaskChanged();
    void activeChanged();

private:
    Routine closeAtTheLatest();
    void checkTasks();
    void setTasks(int tasks);
    void hide();

    int m_tasks = 0;
    bool m_active = false;
    RoutineHandle m_limit;
};
