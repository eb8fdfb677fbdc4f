#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// The hidden debug display: ten taps on its panel (not in the panel's first half second) show
// the user's group after the panel's first child's text, in debug builds.
class DebugMode : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The panel whose taps are counted; its first child is the text that gets the group.
    Q_PROPERTY(QQuickItem *panel READ panel WRITE setPanel NOTIFY panelChanged)
    // The user's group, 0 to 4 (the screen binds it to the identity's group).
    Q_PROPERTY(int group READ group WRITE setGroup NOTIFY groupChanged)
    // Taps counted so far.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // False once the display has been shown; taps are no longer counted.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    static constexpr int kTapsToStart = 10;
    // Taps this soon after the panel started do not count.
    static constexpr double kSettleSeconds = 0.5;

    explicit DebugMode(QObject *parent = nullptr);

    QQuickItem *panel() const { return m_panel; }
    void setPanel(QQuickItem *panel);
    int group() const { return m_group; }
    void setGroup(int group);
    int count() const { return m_count; }
    bool active() const { return m_active; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void panelChanged();
    void groupChanged();
    void countChanged();
    void activeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void countPresses();
    void watchWindow(QQuickWindow *window);
    void pressedAt(QPointF scenePosition);
    void setCount(int count);
    void showGroup();

    QPointer<QQuickItem> m_panel;
    QPointer<QQuickWindow> m_window;
    QList<QPointF> m_presses; // scene positions of the presses not counted yet
    double m_touchTime = 0;
    int m_group = 0;
    int m_count = 0;
    bool m_active = true;
};
