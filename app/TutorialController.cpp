/*
 * Leafs through the tutorial pages and leaves the tutorial, either for the talk scene or by
 * closing its window. Touch points are compared in evaluateSwipe, which allows one page turn per
 * touch. Swipes and page buttons both end in turnTo, which adds the slide sound, while the direct
 * page calls set the page silently.
 */
#include "app/TutorialController.h"

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Scenes.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "talk/TalkBubbleModel.h"

#include <QtMath>

TutorialController::TutorialController(QObject *parent) : QObject(parent) {}

void TutorialController::StartTutorial()
{
    if (!m_windowShown) {
        m_windowShown = true;
        emit windowShownChanged();
    }
}

void TutorialController::nextPage()
{
    // With max_state at 4, a call on page 4 does nothing and plays no sound.
    if (m_state < max_state)
        turnTo(m_state + 1);
}

void TutorialController::previousPage()
{
    if (m_state > 0)
        turnTo(m_state - 1);
}

void TutorialController::StopTutorial()
{
    Engine::instance()->frames().start(leave(true), this);
}

void TutorialController::CloseTutorial()
{
    Engine::instance()->frames().start(leave(false), this);
}

QString TutorialController::keepNameWhole(const QString &text)
{
    // Japanese text may break between any two kana; a word joiner between her letters forbids
    // it there and draws nothing.
    static const QString joined = [] {
        // Joiners go between letters only: a name of three letters gets two, with none at either
        // end. The static keeps the result, so it is built once.
        QString letters;
        for (const QChar letter : TalkBubbleModel::kHerName) {
            if (!letters.isEmpty())
                letters += QChar(0x2060);
            letters += letter;
        }
        return letters;
    }();
    return QString(text).replace(TalkBubbleModel::kHerName, joined);
}

Routine TutorialController::leave(bool toTalk)
{
    co_await wait(0.2);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayStartSE);
    if (toTalk) {
        Engine::instance()->scenes().load(QStringLiteral("MainTalk"));
    } else if (m_windowShown) {
        m_windowShown = false;
        emit windowShownChanged();
    }
}

void TutorialController::touchBegan(QPointF point)
{
    // Both points start at the finger, so the first move is measured from where the touch began.
    fingerDown = fingerUp = point;
    start = false;
}

void TutorialController::touchMoved(QPointF point)
{
    if (detectSwipeOnlyAfterRelease)
        return;
    fingerDown = point;
    evaluateSwipe();
}

void TutorialController::touchEnded(QPointF point)
{
    fingerDown = point;
}

void TutorialController::evaluateSwipe()
{
    const double dx = fingerDown.x() - fingerUp.x();
    const double dy = fingerDown.y() - fingerUp.y();
    // With a threshold of 20, a move from (100, 50) to (75, 60) gives dx -25 and dy 10 and turns
    // to the next page. A dx of exactly 20, or one no larger than dy, does not count.
    if (qAbs(dx) <= SWIPE_THRESHOLD || qAbs(dx) <= qAbs(dy))
        return;
    if (!start) {
        if (dx > 0)
            previousPage();
        else
            nextPage();
    }
    // Set even when there was no page to turn to, so a swipe past the end uses up its touch. Only
    // touchBegan clears it.
    start = true;
    fingerUp = fingerDown;
}

void TutorialController::turnTo(int page)
{
    setState(page);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayScheduleSlide);
}

void TutorialController::setState(int page)
{
    if (page != m_state) {
        m_state = page;
        emit stateChanged();
    }
}
