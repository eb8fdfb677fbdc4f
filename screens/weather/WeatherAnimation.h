#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The weather screen's animation ends, noted in the debug log.
class WeatherAnimation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE void OpenAnimationEnded();
    Q_INVOKABLE void LoadingShown(bool shown);
};
