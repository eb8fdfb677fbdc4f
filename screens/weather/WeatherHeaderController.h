#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AnimationController;
class WeatherPanelController;

Q_MOC_INCLUDE("screens/weather/WeatherPanelController.h")

// The weather screen's header and footer bars and its close. The bars take the colour of the
// weather's background; past 100 units of scroll the header gathers the weather now into
// itself, the big block having gone up out of sight.
class WeatherHeaderController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The panel whose colour the bars follow.
    Q_PROPERTY(WeatherPanelController *panel READ panel WRITE setPanel NOTIFY panelChanged)
    // The bars' colour.
    Q_PROPERTY(QColor barColor READ barColor NOTIFY barColorChanged)
    // The content has moved more than kExpandAfter units up.
    Q_PROPERTY(bool isExpand READ isExpand NOTIFY isExpandChanged)
    // The screen's place: 0 open, -1 closing.
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    static constexpr double kExpandAfter = 100;

    explicit WeatherHeaderController(QObject *parent = nullptr);

    WeatherPanelController *panel() const { return m_panel; }
    void setPanel(WeatherPanelController *panel);
    QColor barColor() const { return m_color; }
    bool isExpand() const { return m_expand; }
    int state() const { return m_state; }

    // The content's scroll position changed.
    Q_INVOKABLE void scrolled(double contentY);
    // The close button: the screen plays its close, with the return sound.
    Q_INVOKABLE void CloseButton();
    // The close animation has ended: the screen goes and the talk is left.
    Q_INVOKABLE void CloseAnimationEnded();

signals:
    void panelChanged();
    void barColorChanged();
    void isExpandChanged();
    void stateChanged();

private:
    void followPanel();

    QPointer<WeatherPanelController> m_panel;
    QColor m_color;
    bool m_expand = false;
    int m_state = 0;
    AnimationController *m_scene;
};
