#pragma once

#include "platform/Routine.h"
#include "sound/SoundClip.h"
#include "talk/MassegeInput.h"
#include "ui/AnimationController.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class LumoTalkController;

// The character's telephone call drawn over the talk. A call rings for 7 seconds; taken, it plays
// its recording and the panel closes 2 seconds after the recording ends or is hung up; not taken,
// the ringing fades and the panel closes a second later. Taking a returned call turns its
// missed-call log row into an answered call; its bubble follows the call and, once the call
// ends, shows how long it lasted.
class CallPanelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the talk screen")
    // The panel is shown; its "close" plays the closing animation, whose end hides it.
    Q_PROPERTY(AnimationController *CallPanel READ callPanel CONSTANT)
    // What the panel shows now.
    Q_PROPERTY(CallState state READ state NOTIFY stateChanged)
    // The panel rings and waits to be taken.
    Q_PROPERTY(bool isCalling READ isCalling NOTIFY stateChanged)
    // A call is taken and its recording plays.
    Q_PROPERTY(bool isTalking READ isTalking NOTIFY stateChanged)
    // Seconds the take-call button's push lasts before the call shows as in progress.
    Q_PROPERTY(double takeSeconds READ takeSeconds CONSTANT)
public:
    // Ringing, then either Missed (7 s without an answer) or Taking (the button's push) and
    // InCall (the recording plays), then Ending (the recording stopped). The panel closes at the
    // end of Missed and of Ending, and the state is Idle again.
    enum class CallState
    {
        Idle,
        Ringing,
        Missed,
        Taking,
        InCall,
        Ending
    };
    Q_ENUM(CallState)

    static constexpr double kRingSeconds = 7.0;
    static constexpr double kMissedCloseSeconds = 1.0;
    static constexpr double kEndCloseSeconds = 2.0;
    static constexpr double kTakeSeconds = 0.45;

    explicit CallPanelController(LumoTalkController &talk);
    ~CallPanelController() override;

    // Rings with the clip, after a notices page or a settings web page has been closed.
    void CallStart(const SoundClip &clip);
    // Takes the ringing call, or hangs up the call in progress.
    Q_INVOKABLE void CallButtonPush();
    // Escape on the panel: the ringing call is declined, stays a missed call and the panel closes
    // now instead of after the ring; a call in progress is hung up as by its button.
    Q_INVOKABLE void Decline();
    // Plays the standard call's recording.
    Q_INVOKABLE void ReCallButton();

    AnimationController *callPanel() const { return m_panel; }
    CallState state() const { return m_state; }
    bool isCalling() const { return m_isCalling; }
    bool isTalking() const { return m_isTalking; }
    double takeSeconds() const { return kTakeSeconds; }

    // The log row of the missed-call line this call answers, or 0; set before CallStart.
    int message_id = 0;
    // The recording of the current call.
    SoundClip PlayVoiceClip;

signals:
    void stateChanged();

private:
    void closeWebPages();
    void playRecording();
    void voiceChanged();
    // The bubble of the missed call this call returns, if it does, shows the phase.
    void followBubble(CallPhase phase);
    // The recording stopped after `seconds` on the line: the in-call indicator stops and the
    // panel closes a little later.
    void beginEnd(double seconds);
    void stopRoutines();
    void setState(CallState state, bool calling, bool talking);
    Routine missCall();
    Routine take();
    Routine closeAfterEnd();

    LumoTalkController &m_talk;
    AnimationController *m_panel;
    CallState m_state = CallState::Idle;
    bool m_isCalling = false;
    bool m_isTalking = false;
    // This call returns a missed call: its bubble follows it.
    bool m_returnsMissedCall = false;
    // When the call was taken, on the steady time line, and the length of what it plays.
    double m_takenAt = 0;
    double m_playedLength = 0;
    RoutineHandle misscall_task;
    RoutineHandle m_taking;
    RoutineHandle m_ending;
    QMetaObject::Connection m_voiceWatch;
};
