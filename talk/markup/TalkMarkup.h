#pragma once

#include "assets/catalogue/TDataClass.h"
#include "sound/AppMedia.h"
#include "store/TSchedule.h"

#include <QString>

#include <optional>

// The markup token a talk line holds; Text when it holds none the path recognises.
enum class TalkToken
{
    Stamp,
    Image,
    Remote,
    Telephone,
    MissCall,
    ReceivedCall,
    Remind,
    Window,
    WeatherNow,
    Voice,
    Text
};

// Lines arriving now (with sounds and calls) and lines replayed from the log test for
// different tokens.
enum class TalkPath
{
    Live,
    Replay
};

// The window pictures, in the order of AppMedia::WindowSprite.
enum class WindowPicture
{
    Sunny,
    Snowy,
    Rainy,
    Cloudy
};

// What one line shows in the talk.
struct TalkLine
{
    TalkToken token = TalkToken::Text;
    QString displayText;               // the line with the entities decoded: a plain bubble's text
    QString tokenText;                 // displayText unescaped once more: what tokens are read from
    QString itemId;                    // stamp, image, call and voice tokens
    int picturePosition = -1;          // stamp and image tokens: position in the picture pool
    QString address;                   // remote pictures
    std::optional<TSchedule> schedule; // reminders: the schedule as the token carries it
    QString weatherCode;               // window and weather tokens
    QString weatherText;               // weather tokens
    WindowPicture window = WindowPicture::Cloudy;
    std::optional<Tfree_talk> voice;
    std::optional<Ttelephone> call;
    std::optional<SoundClip> clip; // the call's recording or the voice line's clip

    // Stamps, voice lines and plain text stand on their author's side; the rest on the character's.
    bool onUserSide(bool isMe) const;
    // The text of the bubble ("" for bubbles that show only a picture or a card).
    QString bubbleText() const;
};

// Reads talk lines against the catalogue and the app's clips.
class TalkMarkup
{
public:
    TalkMarkup(const TDataClass &items, const AppMedia &media) : m_items(items), m_media(media) {}

    TalkLine read(const QString &line, TalkPath path) const;

    // The first token of the path's order that the text contains anywhere.
    static TalkToken recognise(const QString &tokenText, TalkPath path);
    static WindowPicture windowPicture(const QString &code);
    // A clip length as "mm:ss" of whole minutes and remaining whole seconds.
    static QString lengthText(double seconds);

    static inline const QString MISSED_CALL = QStringLiteral("不在着信");

private:
    std::optional<SoundClip> callClip(TalkToken token, const TalkLine &line) const;

    const TDataClass &m_items;
    const AppMedia &m_media;
};
