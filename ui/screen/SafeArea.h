#pragma once

#include "platform/Routine.h"
#include "ui/screen/ScreenAnchors.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Keeps a panel inside the device's safe area, less a strip at its top for the status bar.
// Placed inside the panel, it takes its parent item as the panel.
class SafeArea : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The panel fitted to the safe area.
    Q_PROPERTY(QQuickItem *panel READ Panel WRITE setPanel NOTIFY panelChanged)
    // The safe area applied last, in screen pixels; empty before the first frame.
    Q_PROPERTY(QRectF lastSafeArea READ LastSafeArea NOTIFY anchorsChanged)
    // The panel's anchors as fractions of the screen, origin at the lower left.
    Q_PROPERTY(QPointF anchorMin READ anchorMin NOTIFY anchorsChanged)
    Q_PROPERTY(QPointF anchorMax READ anchorMax NOTIFY anchorsChanged)
public:
    // Room kept free for the status bar, in screen pixels.
    static constexpr double kStatusBarHeight = 50;

    explicit SafeArea(QObject *parent = nullptr);

    QQuickItem *Panel() const { return m_panel; }
    void setPanel(QQuickItem *panel);
    QRectF LastSafeArea() const { return m_lastSafeArea; }
    QPointF anchorMin() const { return m_anchors.min; }
    QPointF anchorMax() const { return m_anchors.max; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void panelChanged();
    void anchorsChanged();

private:
    Routine settleNextFrame();
    void fit();
    void followParent();

    QPointer<QQuickItem> m_panel;
    QPointer<QQuickItem> m_parent;
    QRectF m_lastSafeArea;
    ScreenAnchors m_anchors;
    RoutineHandle m_settle;
};
