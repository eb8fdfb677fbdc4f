#pragma once

#include "ui/screen/ScreenAnchors.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Stretches a background vertically over the safe area on devices with a notch or cut-out,
// once when it starts. Placed inside the background, it takes its parent item.
class SafeAreaBackground : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The background to fit.
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    // Its anchors as fractions of the screen, origin at the lower left; the whole screen until
    // set otherwise.
    Q_PROPERTY(QPointF anchorMin READ anchorMin WRITE setAnchorMin NOTIFY anchorsChanged)
    Q_PROPERTY(QPointF anchorMax READ anchorMax WRITE setAnchorMax NOTIFY anchorsChanged)
public:
    explicit SafeAreaBackground(QObject *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    QPointF anchorMin() const { return m_anchors.min; }
    void setAnchorMin(QPointF min);
    QPointF anchorMax() const { return m_anchors.max; }
    void setAnchorMax(QPointF max);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void targetChanged();
    void anchorsChanged();

private:
    void fit();

    QPointer<QQuickItem> m_target;
    ScreenAnchors m_anchors;
};
