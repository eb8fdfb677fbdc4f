#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// A picture checkbox: shows checkOn while its toggle is on, checkOff otherwise.
class CheckController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl checkOn MEMBER m_checkOn NOTIFY pictureChanged)
    Q_PROPERTY(QUrl checkOff MEMBER m_checkOff NOTIFY pictureChanged)
    // The toggle's state.
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY pictureChanged)
    // The picture the checkbox shows.
    Q_PROPERTY(QUrl picture READ picture NOTIFY pictureChanged)
public:
    using QObject::QObject;

    bool isOn() const { return m_on; }
    void setOn(bool on);
    QUrl picture() const { return m_on ? m_checkOn : m_checkOff; }

signals:
    void pictureChanged();

private:
    QUrl m_checkOn;
    QUrl m_checkOff;
    bool m_on = false;
};
