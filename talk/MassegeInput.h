#pragma once

#include "sound/SoundClip.h"
#include "store/TSchedule.h"
#include "talk/RemindMessage.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

// The nine bubble templates of the talk.
enum class BubbleTemplate
{
    LumoraTalk,
    MeTalk,
    LumoraStamp,
    MeStamp,
    LumoraRemind,
    LumoraCall,
    LumoraImage,
    LumoraWindow,
    LumoraWeather
};

// Where a call bubble's call is: its panel rings or plays it, or it is over (missed or answered).
enum class CallPhase
{
    Over,
    Ringing,
    Talking
};

// One bubble of the talk: the inputs the talk screen fills, and the texts and picture its
// update operation copies them into for drawing.
struct MassegeInput
{
    BubbleTemplate kind = BubbleTemplate::LumoraTalk;

    QString InputMessage;
    QString InputTime;
    TSchedule InputSchedule;
    QUrl InputSprite;
    int idStamps = -1; // picture pool position; -1 for a picture from elsewhere
    // The catalogue id of a stamp or picture bubble: its pool position is found again from it
    // when the catalogue comes after the bubble.
    QString itemId;
    int idMissCall = 0;
    QString weather;
    SoundClip CallVoice;
    // A call bubble says "missed" only once its call has not been taken.
    CallPhase callPhase = CallPhase::Over;
    QDateTime ClickTime;
    // What is drawn.
    QString MessageText;
    QString TimeText;
    QUrl StampSprite;
    QString ScheduleTime;
    QString ScheduleTimeEnd;
    int sealIndex = 10;
    // A reminder card's layout.
    RemindMessage remindLayout;
    bool hidden = false;
    // A line of the user's that has not reached the server yet: drawn with the waiting mark.
    bool waiting = false;

    void UpdataMessageData();
    void UpdateStampData();
    void UpdateImageData() { UpdateStampData(); }
    void UpdateCallData();
    void UpdateWindowData();
    void UpdateWeatherData();
    void UpdateRemindData(const QDateTime &now);

    bool isMissedCall() const;
    // Drawn as missed: missed, and its call no longer rings or plays.
    bool showsMissedCall() const { return isMissedCall() && callPhase == CallPhase::Over; }
    bool onUserSide() const { return kind == BubbleTemplate::MeTalk || kind == BubbleTemplate::MeStamp; }

    // The seal picture index of a seal name; every unknown name, and none, is 10.
    static int getSeal(const QString &name);
    // An event name of 20 or more characters keeps its first 19 and "...".
    static QString cardTitle(const QString &eventName);
};
