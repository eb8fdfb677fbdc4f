#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// Tells a horizontal swipe over the calendar from a vertical one: a move of more than the
// threshold that is more horizontal than vertical steps the month once per touch, to the
// right the month before, to the left the month after. A vertical move only measures anew.
class SwipeDetector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Off while the editor or the hint is over the calendar.
    Q_PROPERTY(bool enabled MEMBER m_enabled NOTIFY enabledChanged)
    // Moves are judged only when the touch ends.
    Q_PROPERTY(bool detectSwipeOnlyAfterRelease MEMBER m_onlyAfterRelease)
public:
    static constexpr double SWIPE_THRESHOLD = 20;

    using QObject::QObject;

    // A touch begins at the point; inside: whether it lies on the calendar panel.
    Q_INVOKABLE void touchBegan(QPointF point, bool inside);
    Q_INVOKABLE void touchMoved(QPointF point);
    Q_INVOKABLE void touchEnded(QPointF point);

signals:
    void enabledChanged();
    // The finger went right: the month before.
    void swipedRight();
    // The finger went left: the month after.
    void swipedLeft();

private:
    void judge(QPointF point);

    bool m_enabled = true;
    bool m_onlyAfterRelease = false;
    bool m_inside = false;
    bool m_used = false;
    QPointF m_start;
};
