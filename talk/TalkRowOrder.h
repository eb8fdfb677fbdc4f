#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Placed inside a list's row, it keeps the rows in the item tree in the order they are drawn, top
// to bottom. A screen reader reads that tree and Tab walks it, while a list makes and reuses its
// rows in whatever order it needs them (one that grows from its bottom makes its lowest row first).
class TalkRowOrder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // While set (a finger moves the list), the order waits: every change of the rows' order
    // makes the renderer take their drawings out and put them back.
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)
public:
    explicit TalkRowOrder(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override;

    // Puts the rows under `rows` that carry an order in drawn order; false when they were in it.
    static bool arrange(QQuickItem *rows);

    bool held() const { return m_held; }
    void setHeld(bool held);

signals:
    void heldChanged();

private:
    void schedule();

    QPointer<QQuickItem> m_row;
    bool m_pending = false;
    bool m_held = false;
    bool m_waiting = false;
};
