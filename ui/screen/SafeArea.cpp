#include "ui/screen/SafeArea.h"

#include "platform/devices/ScreenMetrics.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"

SafeArea::SafeArea(QObject *parent) : QObject(parent) {}

void SafeArea::setPanel(QQuickItem *panel)
{
    if (panel == m_panel)
        return;
    if (m_panel)
        disconnect(m_panel, nullptr, this, nullptr);
    m_panel = panel;
    if (m_panel)
        connect(m_panel, &QQuickItem::parentChanged, this, &SafeArea::followParent);
    followParent();
    emit panelChanged();
}

void SafeArea::followParent()
{
    // The anchors are fractions of the parent: its size changes move the panel.
    if (m_parent)
        disconnect(m_parent, nullptr, this, nullptr);
    m_parent = m_panel ? m_panel->parentItem() : nullptr;
    if (!m_parent)
        return;
    const auto apply = [this] { m_anchors.applyTo(m_panel); };
    connect(m_parent, &QQuickItem::widthChanged, this, apply);
    connect(m_parent, &QQuickItem::heightChanged, this, apply);
    apply();
}

void SafeArea::componentComplete()
{
    if (!m_panel)
        setPanel(qobject_cast<QQuickItem *>(parent()));
    connect(&Engine::instance()->screenMetrics(), &ScreenMetrics::changed, this, &SafeArea::fit);
    fit();
}

Routine SafeArea::settleNextFrame()
{
    co_await nextFrame();
    fit();
}

void SafeArea::fit()
{
    const ScreenMetrics &screen = Engine::instance()->screenMetrics();
    const QRectF safe = screen.safeArea();
    // A safe area seen for the first time is applied whole; once it holds still, the strip at its
    // top is left to the status bar.
    const bool seenFirst = safe != m_lastSafeArea;
    const QRectF applied = seenFirst ? safe : safe.adjusted(0, kStatusBarHeight, 0, 0);
    const ScreenAnchors anchors = ScreenAnchors::of(applied, screen.screenSize());
    const bool changed = anchors != m_anchors || seenFirst;
    m_anchors = anchors;
    m_lastSafeArea = safe;
    m_anchors.applyTo(m_panel);
    // A new safe area is looked at again at the next frame, when it holds still.
    if (seenFirst) {
        m_settle.stop();
        m_settle = Engine::instance()->frames().start(settleNextFrame(), this);
    }
    if (changed)
        emit anchorsChanged();
}
