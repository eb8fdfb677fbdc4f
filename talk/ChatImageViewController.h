#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// The full-screen picture viewer: it grows from the tapped bubble's picture and shrinks back.
class ChatImageViewController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the talk screen")
    Q_PROPERTY(bool active READ isActive NOTIFY changed)
    // 1 while open, 0 while closing or closed.
    Q_PROPERTY(int State READ state NOTIFY changed)
    Q_PROPERTY(QUrl sprite READ sprite NOTIFY changed)
    // What the picture is called: its catalogue title, "写真" where it has none.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // Where the tapped picture is on screen; the opening animation starts there.
    Q_PROPERTY(QPointF position READ position NOTIFY changed)
    // The size the picture grows to, in the talk's design units.
    Q_PROPERTY(double imageSize READ imageSize CONSTANT)
public:
    static constexpr double kImageSize = 913;

    using QObject::QObject;

    bool isActive() const { return m_active; }
    int state() const { return m_state; }
    QUrl sprite() const { return m_sprite; }
    QString title() const { return m_title; }
    QPointF position() const { return m_position; }
    double imageSize() const { return kImageSize; }
    bool isClose() const { return m_isClose; }

    void open(const QUrl &sprite, QPointF position, const QString &title = {});
    Q_INVOKABLE void Close();
    // The end of the closing animation.
    Q_INVOKABLE void CloseView(double pictureWidth);

signals:
    void changed();

private:
    bool m_active = false;
    int m_state = 0;
    QUrl m_sprite;
    QString m_title;
    QPointF m_position;
    bool m_isClose = false;
};
