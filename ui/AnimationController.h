#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The shown state and close animation of a popup or sub-screen. Opening shows it; closing sets
// "close", whose animation ends by calling HideObject (popups) or CloseCurrentScene (screens).
class AnimationController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The object is shown.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    // The window's close animation is running.
    Q_PROPERTY(bool close READ isClosing NOTIFY closeChanged)
public:
    explicit AnimationController(QObject *parent = nullptr);

    bool isActive() const { return m_active; }
    bool isClosing() const { return m_close; }

    // Shows the object with its close animation reset.
    Q_INVOKABLE void Open();
    // Starts the close animation.
    Q_INVOKABLE void Close();
    // Hides the object at once (also the end of the close animation).
    Q_INVOKABLE void HideObject();
    // Unloads the scene this object belongs to (the end of a sub-screen's close animation).
    Q_INVOKABLE void CloseCurrentScene();

signals:
    void activeChanged();
    void closeChanged();

private:
    void setClosing(bool close);

    bool m_active = false;
    bool m_close = false;
};
