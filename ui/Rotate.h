#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A spinning decoration: the angle about the vertical axis grows by 100 degrees a second,
// frame by frame. The item binds a Rotation about its y axis to it.
class Rotate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)
public:
    static constexpr double kDegreesPerSecond = 100.0;

    explicit Rotate(QObject *parent = nullptr);
    double angle() const { return m_angle; }

signals:
    void angleChanged();

private:
    void turn();

    double m_angle = 0;
};
