#pragma once

#include "Routine.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// Placed in the title screen: asks for the location permission, and a user who has been here
// before goes straight on to the talk, unless maintenance or an update keeps the app on the title.
class ReturningUserEntry : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    using QObject::QObject;

    // Someone who has started the talk before ("isFirstTime" stored and not 0).
    static bool isReturningUser();

    void classBegin() override {}
    void componentComplete() override;

private:
    Routine enterTalk();
};
