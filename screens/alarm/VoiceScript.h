#pragma once

#include "platform/Routine.h"
#include "sound/SoundClip.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AudioSource;
class VoiceChooserController;

// One row of the voice chooser: a voice line that plays its sample once when chosen, its title
// running sideways like a ticker while the sample plays. Each row has its own player, which is
// stopped whenever the row stops playing, so nothing plays on after a preview.
class VoiceScript : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of the voice chooser")
public:
    enum Look
    {
        NotChosen,
        Chosen,
        Playing
    };
    Q_ENUM(Look)

private:
    // The voice index 0 to 5.
    Q_PROPERTY(int value READ value CONSTANT)
    // The voice line.
    Q_PROPERTY(QString title READ title CONSTANT)
    // The row's toggle is on.
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY changed)
    // The sample plays and the title runs.
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    // The title's colour and icon: not chosen, chosen, or playing.
    Q_PROPERTY(Look look READ look NOTIFY changed)
    // The mark that the title goes on past its box.
    Q_PROPERTY(bool outpointShown READ outpointShown NOTIFY changed)
    // Where the title stands in its run, 0 (its start) to 1.
    Q_PROPERTY(double scroll READ scroll NOTIFY scrollChanged)

public:
    // The ticker's step each frame, in units of the whole run.
    static constexpr double speed = 0.0015;

    VoiceScript(int value, const QString &title, const SoundClip &clip, VoiceChooserController *controller);
    ~VoiceScript() override;

    int value() const { return m_value; }
    QString title() const { return m_title; }
    bool isSelected() const { return m_selected; }
    bool isPlaying() const { return m_playing; }
    Look look() const { return m_look; }
    bool outpointShown() const { return m_outpoint; }
    double scroll() const { return m_scroll; }
    bool canPlay() const { return m_canPlay; }
    const AudioSource &source() const { return *MusicSource; }

    // The toggle turned: on plays the sample (when the panel allows it), off stops it.
    void setSelected(bool on);
    // The panel opens (true) or closes (false).
    void setCanPlay(bool canPlay) { m_canPlay = canPlay; }
    // Plays the chosen row's sample again.
    void replay();
    // The sample is over: the title rests at its start in the look of its toggle.
    void endAnimation();
    // Another row was chosen: the title stops running and goes back to its start.
    void ResetClick();
    // Stops the sample at once and rests the title (the panel closes).
    void stopPreview();
    // The title's own width and its box's width, as drawn.
    Q_INVOKABLE void CheckTextWidth(double textWidth, double parentWidth);

    SoundClip MusicClip;

signals:
    void changed();
    void scrollChanged();

private:
    Routine playback();
    void setPlaying(bool playing);
    void setLook(Look look);
    void setOutpoint(bool shown);
    void setScroll(double scroll);
    // The chosen look, the mark shown where the title is cut.
    void chosenLook();

    int m_value;
    QString m_title;
    AudioSource *MusicSource;
    RoutineHandle m_playback;
    double textWidth = 0;
    double parentWidth = 0;
    bool m_selected = false;
    bool m_canPlay = false;
    bool m_playing = false;
    Look m_look = NotChosen;
    bool m_outpoint = false;
    double m_scroll = 0;
};
