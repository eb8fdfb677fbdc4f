#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The debug build's choice of where the weather is asked for: 1 a fixed northern test point,
// 2 a fixed southern one, 3 the device's position. Kept in the preferences ("LocationTest") and
// mirrored in DataManager. Outside debug builds it is not shown and chooses nothing.
class TestLocationController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A debug build: the choices are drawn.
    Q_PROPERTY(bool shown READ shown CONSTANT)
    // The choice, 1 to 3.
    Q_PROPERTY(int selection READ selection NOTIFY selectionChanged)
public:
    explicit TestLocationController(QObject *parent = nullptr);

    bool shown() const;
    int selection() const { return m_selection; }

    // One of the three toggles turned on; the others go off.
    Q_INVOKABLE void choose(int selection);

signals:
    void selectionChanged();

private:
    int m_selection = 3;
};
