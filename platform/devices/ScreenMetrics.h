#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>

// The screen's size and its safe area (the part not covered by a notch, cut-out or system bar),
// in screen pixels with the origin at the top left.
class ScreenMetrics : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QSizeF screenSize() const = 0;
    virtual QRectF safeArea() const = 0;

signals:
    void changed();
};
