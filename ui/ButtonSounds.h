#pragma once

#include "sound/CorvelSoundEffectPlayer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Sounds that buttons and open animations bind to.

class ButtonClickController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void Click2() { CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick); }
};

class ButtonCloseController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void Click2() { CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose); }
};

// Called at the start of an open animation.
class PopupOpenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void PlayPopOpen() { CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen); }
};
