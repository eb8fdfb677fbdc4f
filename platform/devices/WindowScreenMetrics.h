#pragma once

#include "platform/devices/ScreenMetrics.h"

#include <QMarginsF>
#include <QPointer>

class QWindow;

// On the desktop the window is the screen; a configured inset stands in for a notch.
class WindowScreenMetrics final : public ScreenMetrics
{
    Q_OBJECT
public:
    explicit WindowScreenMetrics(QMarginsF inset = {}, QObject *parent = nullptr);

    void setWindow(QWindow *window);
    QSizeF screenSize() const override;
    QRectF safeArea() const override;

private:
    QPointer<QWindow> m_window;
    QMarginsF m_inset;
};
