/*
 * Measures a touch from m_start, at each move or only at its end, and emits at most one swipe
 * until touchBegan() clears m_used.
 */
#include "screens/schedule/SwipeDetector.h"

#include <QtMath>

void SwipeDetector::touchBegan(QPointF point, bool inside)
{
    m_start = point;
    m_inside = inside;
    m_used = false;
}

void SwipeDetector::touchMoved(QPointF point)
{
    if (!m_onlyAfterRelease)
        judge(point);
}

void SwipeDetector::touchEnded(QPointF point)
{
    if (m_onlyAfterRelease)
        judge(point);
}

void SwipeDetector::judge(QPointF point)
{
    const double dx = point.x() - m_start.x();
    const double dy = point.y() - m_start.y();
    if (qAbs(dy) > SWIPE_THRESHOLD && qAbs(dy) > qAbs(dx)) {
        // Measuring restarts here, so sideways drift made during a vertical move does not add up
        // to a swipe.
        m_start = point;
        return;
    }
    // A tie is no swipe: 25 right and 10 down passes, 25 and 25 does not.
    if (qAbs(dx) <= SWIPE_THRESHOLD || qAbs(dx) <= qAbs(dy))
        return;
    if (!m_enabled || !m_inside || m_used)
        return;
    m_used = true;
    m_start = point;
    if (dx > 0)
        emit swipedRight();
    else
        emit swipedLeft();
}
