#include "platform/Lifecycle.h"

#include <QGuiApplication>

Lifecycle::Lifecycle(QObject *parent) : QObject(parent) {}

void Lifecycle::followApplicationState()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Only a suspended or hidden app is in the background; losing the keyboard focus is not.
        setInBackground(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
        setFocus(state == Qt::ApplicationActive);
    });
}

void Lifecycle::setInBackground(bool background)
{
    if (background == m_background)
        return;
    m_background = background;
    emit background ? this->background() : foreground();
}

void Lifecycle::setFocus(bool focus)
{
    if (focus == m_focus)
        return;
    m_focus = focus;
    emit focusChanged(focus);
}
