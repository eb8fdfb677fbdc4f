#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// One cell of the background chooser: its picture, its name and its toggle. The toggles of the
// chooser form one exclusive group that the chooser keeps; a cell only reports the user's turn.
class BackgroundItemController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the background chooser")
    // The background id the cell stands for.
    Q_PROPERTY(int index READ index CONSTANT)
    // The choice's name in the background table (room, angel, ...).
    Q_PROPERTY(QString name READ name CONSTANT)
    // What the user reads and a screen reader says.
    Q_PROPERTY(QString label READ label CONSTANT)
    // The cell's picture, the chooser's own preview of the background.
    Q_PROPERTY(QUrl picture READ picture CONSTANT)
    // The toggle is on; the selection frame shows while it is.
    Q_PROPERTY(bool isOn READ isOn NOTIFY isOnChanged)
public:
    BackgroundItemController(int index, const QString &name, const QString &label, const QUrl &picture,
                             QObject *parent = nullptr);

    int index() const { return m_index; }
    QString name() const { return m_name; }
    QString label() const { return m_label; }
    QUrl picture() const { return m_picture; }
    bool isOn() const { return m_on; }

    // The user turns the toggle.
    Q_INVOKABLE void setOn(bool on);
    // The chooser sets the toggle as its group has it; the user's turn is not reported.
    void show(bool on);

signals:
    void isOnChanged();
    // The user asked for the toggle to be on or off.
    void turned(bool on);

private:
    const int m_index;
    const QString m_name;
    const QString m_label;
    const QUrl m_picture;
    bool m_on = false;
};
