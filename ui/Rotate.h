#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A spinning decoration: the angle about the vertical axis grows by 100 degrees a second,
// frame by frame, while it runs (bind running to the item's visibility, so a hidden spinner costs
// no frames). The item binds a Rotation about its y axis to it.
class Rotate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)
    // The angle grows; frames are held only while it does.
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
public:
    static constexpr double kDegreesPerSecond = 100.0;

    explicit Rotate(QObject *parent = nullptr);
    ~Rotate() override;

    double angle() const { return m_angle; }
    bool isRunning() const { return m_running; }
    void setRunning(bool running);

signals:
    void angleChanged();
    void runningChanged();

private:
    void turn();

    double m_angle = 0;
    bool m_running = false;
};
