/*
 * Counts taps on a panel and, at the tenth, adds the group number to the text of the panel's first
 * child if the debug setting is on. An event filter on the panel's window gathers presses in
 * m_presses, and one queued call later tests them against the panel's area and counts them.
 * Showing the group ends the counting for good.
 */
#include "app/screen/DebugMode.h"

#include "platform/Clock.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>
#include <utility>

DebugMode::DebugMode(QObject *parent) : QObject(parent) {}

void DebugMode::setPanel(QQuickItem *panel)
{
    if (panel == m_panel)
        return;
    // Otherwise a window change of the old panel would still move the event filter.
    if (m_panel)
        disconnect(m_panel, nullptr, this, nullptr);
    m_panel = panel;
    if (m_panel) {
        connect(m_panel, &QQuickItem::windowChanged, this, &DebugMode::watchWindow);
        // windowChanged reports later changes only, so the present window is taken here. It may be
        // null, and then only the old filter is removed.
        watchWindow(m_panel->window());
    }
    emit panelChanged();
}

void DebugMode::setGroup(int group)
{
    if (group == m_group)
        return;
    m_group = group;
    emit groupChanged();
}

void DebugMode::componentComplete()
{
    // A panel already set wins over the parent.
    if (!m_panel)
        setPanel(qobject_cast<QQuickItem *>(parent()));
    m_touchTime = Engine::instance()->clock().steadySeconds();
}

void DebugMode::watchWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool DebugMode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || !m_active)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A touch also arrives as a mouse press made up from it; count the touch only.
        if (mouse->source() == Qt::MouseEventNotSynthesized)
            pressedAt(mouse->scenePosition());
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        for (const QEventPoint &point : static_cast<QTouchEvent *>(event)->points()) {
            // An update lists the other fingers of the touch too; taking only new presses counts
            // each finger once, however far it moves.
            if (point.state() == QEventPoint::Pressed)
                pressedAt(point.scenePosition());
        }
        break;
    default:
        break;
    }
    return false; // the taps still reach the screen
}

void DebugMode::pressedAt(QPointF scenePosition)
{
    // Counted once the press has reached the screen below.
    m_presses.append(scenePosition);
    // Only the first press of a batch queues the call; presses that come before it runs join the
    // same batch.
    if (m_presses.size() == 1)
        QMetaObject::invokeMethod(this, &DebugMode::countPresses, Qt::QueuedConnection);
}

void DebugMode::countPresses()
{
    // Emptying the list here lets the next press queue a call again.
    const QList<QPointF> presses = std::exchange(m_presses, {});
    // Taps in the first moments after the screen opens do not count.
    if (Engine::instance()->clock().steadySeconds() - m_touchTime < kSettleSeconds) {
        setCount(0);
        return;
    }
    for (const QPointF &press : presses) {
        if (!m_active)
            break;
        if (!m_panel || !m_panel->contains(m_panel->mapFromScene(press)))
            continue;
        // Logs the count before this tap, so the first tap logs 0 and the tenth logs 9.
        DebugLog::ShowError(QStringLiteral("Debug Mode ") + QString::number(m_count));
        setCount(m_count + 1);
        if (m_count == kTapsToStart)
            showGroup();
    }
}

void DebugMode::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

void DebugMode::showGroup()
{
    DebugLog::Show(QStringLiteral("Start Debug"));
    // Counting stays active in this case, but the next tap makes the count 11, which no longer
    // equals kTapsToStart.
    if (!AppConfig::isDebug())
        return;
    const QList<QQuickItem *> children = m_panel->childItems();
    if (!children.isEmpty()) {
        QQuickItem *text = children.first();
        // With group 3, a text of "ID" becomes "ID3".
        text->setProperty("text", text->property("text").toString() + QString::number(m_group));
    }
    m_active = false;
    m_presses.clear();
    emit activeChanged();
}
