#include "talk/TalkRowOrder.h"

#include <algorithm>

void TalkRowOrder::componentComplete()
{
    m_row = qobject_cast<QQuickItem *>(parent());
    if (!m_row)
        return;
    // A row that moves, comes back from the list's pool or goes into a list may stand out of order.
    connect(m_row, &QQuickItem::yChanged, this, &TalkRowOrder::schedule);
    connect(m_row, &QQuickItem::visibleChanged, this, &TalkRowOrder::schedule);
    connect(m_row, &QQuickItem::parentChanged, this, &TalkRowOrder::schedule);
    schedule();
}

void TalkRowOrder::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    emit heldChanged();
    if (!m_held && m_waiting) {
        m_waiting = false;
        schedule();
    }
}

// Once the list has placed all the rows it is moving, not after each of them.
void TalkRowOrder::schedule()
{
    if (m_held) {
        m_waiting = true;
        return;
    }
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            if (m_row && m_row->parentItem())
                arrange(m_row->parentItem());
        },
        Qt::QueuedConnection);
}

bool TalkRowOrder::arrange(QQuickItem *rows)
{
    QList<QQuickItem *> ordered;
    for (QQuickItem *child : rows->childItems())
        if (child->findChild<TalkRowOrder *>(QString(), Qt::FindDirectChildrenOnly))
            ordered.append(child);
    QList<QQuickItem *> drawn = ordered;
    std::stable_sort(drawn.begin(), drawn.end(), [](const QQuickItem *a, const QQuickItem *b) {
        return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x());
    });
    if (drawn == ordered)
        return false;
    // Rows do not overlap, so their stacking draws nothing differently.
    for (qsizetype i = 1; i < drawn.size(); ++i)
        drawn.at(i)->stackAfter(drawn.at(i - 1));
    return true;
}
