#include "ui/LoadingController.h"

#include "platform/Engine.h"
#include "platform/FrameLoop.h"

LoadingController::LoadingController(QObject *parent) : QObject(parent)
{
    // Looked at once the current event is done, so a show() and the task added right after it
    // count together.
    connect(this, &LoadingController::loadingTaskChanged, this, &LoadingController::checkTasks,
            Qt::QueuedConnection);
    connect(this, &LoadingController::activeChanged, this, &LoadingController::checkTasks,
            Qt::QueuedConnection);
}

void LoadingController::AddLoadingTask()
{
    setTasks(m_tasks + 1);
}

void LoadingController::EndLoadingTask()
{
    setTasks(m_tasks - 1);
}

void LoadingController::ForceEndLoadingTask()
{
    setTasks(0);
    hide();
}

void LoadingController::show()
{
    if (m_active)
        return;
    m_active = true;
    emit activeChanged();
    m_limit = Engine::instance()->frames().start(closeAtTheLatest(), this);
}

Routine LoadingController::closeAtTheLatest()
{
    co_await wait(kLongestShowSeconds);
    // A task that was never ended must not keep the app covered.
    setTasks(0);
    hide();
}

void LoadingController::checkTasks()
{
    if (m_active && m_tasks <= 0) {
        setTasks(0);
        hide();
    }
}

void LoadingController::setTasks(int tasks)
{
    if (tasks != m_tasks) {
        m_tasks = tasks;
        emit loadingTaskChanged();
    }
}

void LoadingController::hide()
{
    m_limit.stop();
    if (m_active) {
        m_active = false;
        emit activeChanged();
    }
}
