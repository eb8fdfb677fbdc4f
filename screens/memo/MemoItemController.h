#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// One list row's swipe: a move mainly sideways of more than kSwipeThreshold from where the
// touch began slides the row open (to the left) or shut (to the right), once per gesture.
class MemoItemController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The gesture has slid the row: the tap that ends it opens nothing.
    Q_PROPERTY(bool swiped READ swiped NOTIFY swipedChanged)
public:
    static constexpr double kSwipeThreshold = 20.0;

    enum Slide
    {
        None = 0,
        Open = 1,
        Shut = -1,
    };
    Q_ENUM(Slide)

    using QObject::QObject;

    bool swiped() const { return m_swiped; }

    // A touch began at the point (inside says whether it began on the row itself).
    Q_INVOKABLE void touchStarted(double x, double y, bool inside);
    // The touch moved or ended there; what it does to the slide.
    Q_INVOKABLE int touchMoved(double x, double y);

signals:
    void swipedChanged();

private:
    QPointF m_start;
    bool m_armed = false;
    bool m_swiped = false;
};
