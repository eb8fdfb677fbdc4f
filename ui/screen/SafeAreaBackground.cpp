/*
 * Fits a background's vertical extent to the screen's safe area when its QML component completes.
 * The setters only store the target and anchors. componentComplete() falls back to the parent item
 * if there is no target, then fit() replaces the y fractions and stretches the item.
 */
#include "ui/screen/SafeAreaBackground.h"

#include "platform/DebugLog.h"
#include "platform/devices/ScreenMetrics.h"
#include "platform/Engine.h"

namespace {
QString pointText(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}
} // namespace

SafeAreaBackground::SafeAreaBackground(QObject *parent) : QObject(parent) {}

void SafeAreaBackground::setTarget(QQuickItem *target)
{
    if (target == m_target)
        return;
    m_target = target;
    emit targetChanged();
}

void SafeAreaBackground::setAnchorMin(QPointF min)
{
    if (min == m_anchors.min)
        return;
    m_anchors.min = min;
    emit anchorsChanged();
}

void SafeAreaBackground::setAnchorMax(QPointF max)
{
    if (max == m_anchors.max)
        return;
    m_anchors.max = max;
    emit anchorsChanged();
}

void SafeAreaBackground::componentComplete()
{
    if (!m_target)
        setTarget(qobject_cast<QQuickItem *>(parent()));
    fit();
}

void SafeAreaBackground::fit()
{
    const ScreenMetrics &screen = Engine::instance()->screenMetrics();
    const QRectF safe = screen.safeArea();
    // A safe area as high as the screen leaves the item and its anchors untouched.
    if (safe.height() == screen.screenSize().height())
        return;
    const ScreenAnchors before = m_anchors;
    const ScreenAnchors safeAnchors = ScreenAnchors::of(safe, screen.screenSize());
    // The x fractions stay. On a screen 2000 high, a safe area from 100 to 1900 gives 0.05 and
    // 0.95.
    m_anchors.min.setY(safeAnchors.min.y());
    m_anchors.max.setY(safeAnchors.max.y());
    DebugLog::ShowFormat(
        QStringLiteral("<tavrin> Before : {0} {1} {2} {3}"),
        {pointText(before.min), pointText(before.max), pointText(m_anchors.min), pointText(m_anchors.max)});
    m_anchors.applyTo(m_target);
    emit anchorsChanged();
}
