#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// The picture tutorial between the first profile and the talk: pages leafed through by
// horizontal swipes (one page per touch) or buttons, ending in the talk.
class TutorialController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The page shown, 0 first.
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    // The last page.
    Q_PROPERTY(int max_state MEMBER max_state NOTIFY settingsChanged)
    // The horizontal distance in pixels that makes a swipe.
    Q_PROPERTY(double SWIPE_THRESHOLD MEMBER SWIPE_THRESHOLD NOTIFY settingsChanged)
    // Moves during a touch are not evaluated.
    Q_PROPERTY(bool detectSwipeOnlyAfterRelease MEMBER detectSwipeOnlyAfterRelease NOTIFY settingsChanged)
    // The tutorial window is shown.
    Q_PROPERTY(bool windowShown READ windowShown NOTIFY windowShownChanged)
public:
    explicit TutorialController(QObject *parent = nullptr);

    int state() const { return m_state; }
    bool windowShown() const { return m_windowShown; }

    int max_state = 4;
    double SWIPE_THRESHOLD = 20;
    bool detectSwipeOnlyAfterRelease = false;

    Q_INVOKABLE void StartTutorial();
    Q_INVOKABLE void Tutorial1() { setState(1); }
    Q_INVOKABLE void Tutorial2() { setState(2); }
    Q_INVOKABLE void Tutorial3() { setState(3); }
    Q_INVOKABLE void Tutorial4() { setState(4); }
    // One page on or back, as the page buttons ask; nothing past either end.
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    // The tutorial ends: the talk.
    Q_INVOKABLE void StopTutorial();
    Q_INVOKABLE void CloseTutorial();
    // A page's text as drawn: her name, wherever it stands, is never broken across lines.
    Q_INVOKABLE static QString keepNameWhole(const QString &text);

    // The touch of the swipe paging, in the panel's pixels.
    Q_INVOKABLE void touchBegan(QPointF point);
    Q_INVOKABLE void touchMoved(QPointF point);
    Q_INVOKABLE void touchEnded(QPointF point);

signals:
    void stateChanged();
    void settingsChanged();
    void windowShownChanged();

private:
    void evaluateSwipe();
    // A page change with the slide sound.
    void turnTo(int page);
    void setState(int page);
    Routine leave(bool toTalk);

    int m_state = 0;
    bool m_windowShown = false;
    QPointF fingerDown;
    QPointF fingerUp;
    bool start = false;
};
