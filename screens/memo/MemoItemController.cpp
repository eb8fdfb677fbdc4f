/*
 * Turns a row's touch points into at most one slide per gesture: touchStarted() arms it, and the
 * first clear sideways move disarms it.
 */
#include "screens/memo/MemoItemController.h"

#include <cmath>

void MemoItemController::touchStarted(double x, double y, bool inside)
{
    m_start = QPointF(x, y);
    m_armed = inside;
    if (m_swiped) {
        m_swiped = false;
        emit swipedChanged();
    }
}

int MemoItemController::touchMoved(double x, double y)
{
    if (!m_armed)
        return None;
    const double dx = x - m_start.x();
    const double dy = y - m_start.y();
    // From (100, 50) to (75, 60) is 25 sideways against 10 down, so Open; exactly 20 is too
    // little.
    if (std::abs(dx) <= kSwipeThreshold || std::abs(dx) <= std::abs(dy))
        return None;
    // Only the first such move of a gesture slides the row.
    m_armed = false;
    m_start = QPointF(x, y);
    m_swiped = true;
    emit swipedChanged();
    return dx < 0 ? Open : Shut;
}
