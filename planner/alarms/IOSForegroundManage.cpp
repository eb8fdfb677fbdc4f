/*
 * Plays an alarm voice inside the running app and shows its stop button. startAlarm sets the clip
 * and starts ringForAWhile as a routine, which raises the flag the button follows, plays, waits
 * and then calls stopAlarm; a call to stopAlarm before that ends the voice early.
 */
#include "planner/alarms/IOSForegroundManage.h"

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Scenes.h"
#include "sound/AppMedia.h"
#include "sound/AudioSource.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

IOSForegroundManage::IOSForegroundManage(QObject *parent)
    : QObject(parent), MusicClip(AppMedia::load(AppMedia::defaultFolder()).AlarmClip),
      MusicSource(new AudioSource(this))
{
    // A second holder leaves the first one in place.
    if (!s_instance)
        s_instance = this;
}

IOSForegroundManage::~IOSForegroundManage()
{
    m_playback.stop();
    // The button's parent is the scenes' container, not this object, so it has to be deleted here;
    // the guarded pointer is null if the container went first.
    delete m_drawings;
}

void IOSForegroundManage::makeDrawings()
{
    QQuickItem *container = Engine::instance()->scenes().container();
    // Without a container nothing is made and the voice plays without a button; the next alarm
    // tries again.
    if (m_drawings || !container)
        return;
    // A context of their own: the button is no scene's and stays above them all.
    QQmlComponent component(&Engine::instance()->qml(),
                            QUrl(QStringLiteral("qrc:/Lumora/planner/ForegroundAlarm.qml")));
    QObject *drawings =
        component.createWithInitialProperties({{QStringLiteral("manager"), QVariant::fromValue(this)}});
    m_drawings = qobject_cast<QQuickItem *>(drawings);
    if (!m_drawings) {
        qCWarning(lumoraLog, "alarm: the stop button failed to load: %s",
                  qPrintable(component.errorString()));
        delete drawings;
        return;
    }
    // The first parent owns the object, the second places it on the screen.
    m_drawings->setParent(container);
    m_drawings->setParentItem(container);
}

void IOSForegroundManage::startAlarm(int id)
{
    // The index comes from the native side: one outside the voices plays nothing.
    if (id < 0 || id >= MusicClip.size()) {
        qCWarning(lumoraLog, "alarm: no voice %d to play (%lld voices)", id, qlonglong(MusicClip.size()));
        return;
    }
    makeDrawings();
    // The earlier routine has to stop, or the end of its 30 seconds would cut the new voice short.
    m_playback.stop();
    MusicSource->setClip(MusicClip.at(id).source);
    m_playback = Engine::instance()->frames().start(ringForAWhile(), this);
}

Routine IOSForegroundManage::ringForAWhile()
{
    m_stopShown = true;
    emit playingChanged();
    MusicSource->play();
    co_await wait(kLongestRing);
    stopAlarm();
}

void IOSForegroundManage::stopAlarm()
{
    m_playback.stop();
    MusicSource->stop();
    if (m_stopShown) {
        m_stopShown = false;
        emit playingChanged();
    }
}
