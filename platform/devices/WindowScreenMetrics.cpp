#include "platform/devices/WindowScreenMetrics.h"

#include <QWindow>

WindowScreenMetrics::WindowScreenMetrics(QMarginsF inset, QObject *parent)
    : ScreenMetrics(parent), m_inset(inset)
{
}

void WindowScreenMetrics::setWindow(QWindow *window)
{
    m_window = window;
    connect(window, &QWindow::widthChanged, this, &ScreenMetrics::changed);
    connect(window, &QWindow::heightChanged, this, &ScreenMetrics::changed);
    emit changed();
}

QSizeF WindowScreenMetrics::screenSize() const
{
    // Also covers a window destroyed since setWindow().
    return m_window ? QSizeF(m_window->size()) : QSizeF();
}

QRectF WindowScreenMetrics::safeArea() const
{
    return QRectF(QPointF(0, 0), screenSize()).marginsRemoved(m_inset);
}
