#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The talk scene's opening animation: its end lifts one loading task and, after the first
// launch, lets the banner panel show.
class LoadingAnimation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The animation's own cover is shown.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    // The background and notch band under the fade are shown.
    Q_PROPERTY(bool backgroundShown READ backgroundShown NOTIFY backgroundShownChanged)
public:
    using QObject::QObject;

    bool isActive() const { return m_active; }
    bool backgroundShown() const { return m_background; }

    Q_INVOKABLE void EndAnimation();
    Q_INVOKABLE void EndFade();

signals:
    void activeChanged();
    void backgroundShownChanged();
    // The banner panel may show now.
    void bannerReady();

private:
    bool m_active = true;
    bool m_background = true;
};
