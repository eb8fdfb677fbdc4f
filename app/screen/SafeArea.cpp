#include "SafeArea.h"

#include "Engine.h"
#include "FrameLoop.h"
#include "devices/ScreenMetrics.h"

SafeArea::SafeArea(QObject *parent)
    : QObject(parent)
{
}

void SafeArea::setPanel(QQuickItem *panel)
{
    if (panel == m_panel)
        return;
    m_panel = panel;
    emit panelChanged();
}

void SafeArea::componentComplete()
{
    if (!m_panel)
        setPanel(qobject_cast<QQuickItem *>(parent()));
    Engine::instance()->frames().start(fitEveryFrame(), this);
}

Routine SafeArea::fitEveryFrame()
{
    for (;;) {
        fit();
        co_await nextFrame();
    }
}

void SafeArea::fit()
{
    const ScreenMetrics &screen = Engine::instance()->screenMetrics();
    const QRectF safe = screen.safeArea();
    // A safe area seen for the first time is applied whole; once it holds still, the strip at its
    // top is left to the status bar.
    const QRectF applied = safe != m_lastSafeArea ? safe : safe.adjusted(0, kStatusBarHeight, 0, 0);
    const ScreenAnchors anchors = ScreenAnchors::of(applied, screen.screenSize());
    const bool changed = anchors != m_anchors || safe != m_lastSafeArea;
    m_anchors = anchors;
    m_lastSafeArea = safe;
    m_anchors.applyTo(m_panel);
    if (changed)
        emit anchorsChanged();
}
