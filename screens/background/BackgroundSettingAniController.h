#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The ends of the chooser's animations, noted in the debug log.
class BackgroundSettingAniController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // The chooser has risen over the talk.
    Q_INVOKABLE void OpenEnded();
    // The chooser has sunk away.
    Q_INVOKABLE void CloseEnded();
};
