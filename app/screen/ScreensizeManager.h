#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The canvas scaler: scales a canvas laid out at a reference size to the screen, matching the
// screen's height on wide safe areas and its width on narrow ones.
class ScreensizeManager : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The size the canvas is laid out at.
    Q_PROPERTY(
        QSizeF referenceResolution READ referenceResolution WRITE setReferenceResolution NOTIFY scaleChanged)
    // 1 to match the screen's height, 0 to match its width.
    Q_PROPERTY(double matchWidthOrHeight READ matchWidthOrHeight NOTIFY scaleChanged)
    // Screen pixels per canvas unit.
    Q_PROPERTY(double scaleFactor READ scaleFactor NOTIFY scaleChanged)
public:
    // Safe-area width over height above which the height is matched.
    static constexpr double kRatioThreshold = 0.5585176;

    explicit ScreensizeManager(QObject *parent = nullptr);

    QSizeF referenceResolution() const { return m_reference; }
    void setReferenceResolution(QSizeF size);
    double matchWidthOrHeight() const { return m_match; }
    double scaleFactor() const { return m_scale; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void scaleChanged();

private:
    void fit();

    QSizeF m_reference{1080, 1920};
    double m_match = 0;
    double m_scale = 1;
};
