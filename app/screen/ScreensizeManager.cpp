/*
 * Works out one scale factor for the canvas, again whenever the screen metrics or the reference
 * size change.
 */
#include "app/screen/ScreensizeManager.h"

#include "platform/devices/ScreenMetrics.h"
#include "platform/Engine.h"

ScreensizeManager::ScreensizeManager(QObject *parent) : QObject(parent) {}

void ScreensizeManager::setReferenceResolution(QSizeF size)
{
    // An empty size is refused because fit divides by the reference.
    if (size == m_reference || size.isEmpty())
        return;
    m_reference = size;
    fit();
}

void ScreensizeManager::componentComplete()
{
    connect(&Engine::instance()->screenMetrics(), &ScreenMetrics::changed, this, &ScreensizeManager::fit);
    fit();
}

void ScreensizeManager::fit()
{
    const ScreenMetrics &screen = Engine::instance()->screenMetrics();
    const QRectF safe = screen.safeArea();
    const QSizeF size = screen.screenSize();
    if (safe.isEmpty() || size.isEmpty())
        return;
    const double match = safe.width() / safe.height() > kRatioThreshold ? 1 : 0;
    // The safe area only picks the side; the scale uses the whole screen. A safe area of 1440 by
    // 2880 has the ratio 0.5, so the width is matched, and a screen 1440 wide gives 1440 / 1080,
    // about 1.33.
    const double scale =
        match == 1 ? size.height() / m_reference.height() : size.width() / m_reference.width();
    if (match == m_match && scale == m_scale)
        return;
    m_match = match;
    m_scale = scale;
    emit scaleChanged();
}
