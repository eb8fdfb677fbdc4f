#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Placed in a popup: its buttons hide the popup or go back to the talk.
class PopupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    // Hides the object this controller is placed in.
    Q_INVOKABLE void ClosePopup();
    Q_INVOKABLE void LoadSceneChat();
};
