/*
 * Turns finger positions into moves in the memo list model. A press starts a timed hold, the hold
 * lifts the row, each movement picks a new target, and a second routine scrolls the list while the
 * finger is outside it. m_row both marks the drag as active and follows the row's current index.
 * Finger and scroll positions are shared, so a change in either can move the row.
 */
#include "screens/memo/SortPannelController.h"

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "screens/memo/MemoListModel.h"

#include <algorithm>
#include <cmath>

SortPannelController::SortPannelController(MemoListModel *model, QObject *parent)
    : QObject(parent), m_model(model)
{
}

void SortPannelController::press(int row, double y, double rowHeight, double contentY, double viewHeight,
                                 double contentHeight)
{
    if (active() || row < 0 || row >= m_model->count())
        return;
    m_pressedRow = row;
    m_fingerY = y;
    // At least 1, because follow() divides by it.
    m_rowHeight = std::max(1.0, rowHeight);
    m_contentY = contentY;
    m_viewHeight = viewHeight;
    m_contentHeight = contentHeight;
    m_hold.stop();
    m_hold = Engine::instance()->frames().start(hold(), this);
}

Routine SortPannelController::hold()
{
    co_await wait(kHoldSeconds);
    // Held past the moment, not just to it.
    co_await nextFrame();
    begin();
}

void SortPannelController::begin()
{
    // Checked again, since the list may have become shorter during the hold.
    if (m_pressedRow < 0 || m_pressedRow >= m_model->count())
        return;
    m_row = m_pressedRow;
    m_model->setDragged(m_row);
    emit activeChanged();
    emit floatingChanged();
    emit started(m_row);
}

void SortPannelController::setLook(const QString &title, bool locked, const QColor &color, const QUrl &image)
{
    m_title = title;
    m_locked = locked;
    m_color = color;
    m_image = image;
    // The look's properties notify through activeChanged, so it is emitted although the drag state
    // stays the same.
    emit activeChanged();
}

void SortPannelController::moveTo(double y)
{
    // Kept even before the lift, so the floating copy starts where the finger is by then.
    m_fingerY = y;
    if (!active())
        return;
    emit floatingChanged();
    follow();
    // Frames only while the finger is held past an edge.
    if ((m_fingerY < 0 || m_fingerY > m_viewHeight) && !m_scroll.isRunning())
        m_scroll = Engine::instance()->frames().start(edgeScroll(), this);
}

void SortPannelController::follow()
{
    // The place whose row centre is nearest the floating copy's centre.
    const double inContent = m_contentY + m_fingerY;
    const int last = m_model->count() - 1;
    // With rows 80 high, a scroll of 100 and the finger at 150, 250 / 80 gives row 3. A finger
    // above the content gives 0, and the inner max keeps the range valid for an empty list.
    const int target = std::clamp(int(std::floor(inContent / m_rowHeight)), 0, std::max(0, last));
    if (target != m_row) {
        m_model->move(m_row, target);
        m_row = target;
    }
}

Routine SortPannelController::edgeScroll()
{
    FrameLoop &frames = Engine::instance()->frames();
    const double maxY = std::max(0.0, m_contentHeight - m_viewHeight);
    while (active() && (m_fingerY < 0 || m_fingerY > m_viewHeight)) {
        co_await nextFrame();
        // Scaled by frame time: rows 80 high and a frame of 0.02 s give 6.4.
        const double step = kScrollRowsPerSecond * m_rowHeight * frames.deltaSeconds();
        const double before = m_contentY;
        if (m_fingerY > m_viewHeight)
            m_contentY = std::min(maxY, m_contentY + step);
        else if (m_fingerY < 0)
            m_contentY = std::max(0.0, m_contentY - step);
        // At the end of the list nothing changes and nothing is emitted, but the loop keeps
        // running until the finger returns or the drag ends.
        if (m_contentY != before) {
            emit scrollWanted(m_contentY);
            follow();
        }
    }
}

void SortPannelController::release()
{
    m_hold.stop();
    m_pressedRow = -1;
    // Released before the lift: the hold is stopped and no row was moved, so finished is not
    // emitted.
    if (!active())
        return;
    m_scroll.stop();
    // Cleared before the signals, so their handlers already see active() as false.
    m_row = -1;
    m_model->setDragged(-1);
    emit activeChanged();
    emit finished();
}
