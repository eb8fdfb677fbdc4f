/*
 * Rings one alarm voice at a time and ends it after a set time or on request. startAlarm() starts
 * a routine on the frame loop that shows the button, plays and waits; stopAlarm() is the shared
 * end for both the timeout and an early stop. The voices and the button are set up in
 * componentComplete(), before which the clip list may be empty.
 */
#include "IOSForegroundManage.h"

#include "AppMedia.h"
#include "AudioSource.h"
#include "DebugLog.h"
#include "Engine.h"
#include "FrameLoop.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
// The alarm voices that ship with the app, where it has them.
QList<SoundClip> alarmVoices()
{
    const AppMedia media = AppMedia::load(AppMedia::defaultFolder());
    QList<SoundClip> clips;
    for (int n = 1; n <= 6; ++n) {
        // The number is padded to two digits, so 1 gives alarm_01. A voice that isn't found is
        // left out and later ones move up: without alarm_03, alarm_04 sits at index 2.
        if (const std::optional<SoundClip> clip = media.VoiceSearch(QStringLiteral("alarm_%1").arg(n, 2, 10, QLatin1Char('0'))))
            clips.append(*clip);
    }
    return clips;
}
} // namespace

IOSForegroundManage::IOSForegroundManage(QQuickItem *parent)
    : QQuickItem(parent), MusicSource(new AudioSource(this))
{
}

IOSForegroundManage::~IOSForegroundManage()
{
    m_playback.stop();
    leave(this);
}

void IOSForegroundManage::componentComplete()
{
    QQuickItem::componentComplete();
    // An instance that wake() turns down gets no voices, size or button here.
    if (!wake(this))
        return;
    if (MusicClip.isEmpty())
        MusicClip = alarmVoices();
    if (QQuickItem *layer = parentItem()) {
        connect(layer, &QQuickItem::widthChanged, this, &IOSForegroundManage::fitToParent);
        connect(layer, &QQuickItem::heightChanged, this, &IOSForegroundManage::fitToParent);
    }
    fitToParent();
    makeDrawings();
}

void IOSForegroundManage::fitToParent()
{
    if (QQuickItem *layer = parentItem())
        setSize(layer->size());
}

void IOSForegroundManage::makeDrawings()
{
    // A context of their own, so the button outlives the scene that made this object.
    QQmlComponent component(&Engine::instance()->qml(), QUrl(QStringLiteral("qrc:/Lumora/planner/ForegroundAlarm.qml")));
    QObject *drawings = component.createWithInitialProperties({{QStringLiteral("manager"), QVariant::fromValue(this)}});
    auto *item = qobject_cast<QQuickItem *>(drawings);
    if (!item) {
        qCWarning(lumoraLog, "alarm: the stop button failed to load: %s", qPrintable(component.errorString()));
        delete drawings;
        return;
    }
    // The QObject parent owns the item and the visual parent gets it drawn; setting one does not
    // set the other.
    item->setParent(this);
    item->setParentItem(this);
}

void IOSForegroundManage::startAlarm(int id)
{
    // The index comes from the native side: one outside the voices plays nothing.
    if (id < 0 || id >= MusicClip.size()) {
        qCWarning(lumoraLog, "alarm: no voice %d to play (%lld voices)", id, qlonglong(MusicClip.size()));
        return;
    }
    // Ends the previous ring's wait, which would otherwise reach stopAlarm() and cut the new voice
    // short.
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
    // Signals only on a real change, so a stop with no button shown is silent.
    if (m_stopShown) {
        m_stopShown = false;
        emit playingChanged();
    }
}
