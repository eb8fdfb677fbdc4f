/*
 * Reads one talk line into a TalkLine, which says what kind of line it is and holds the data its
 * token carries. read decodes the entities, lets recognise choose the token, then fills the fields
 * for that token from the catalogue, the media clips or the token's own text. displayText keeps
 * the line for showing as written, while tokenText is the form that is searched.
 * TalkLine::bubbleText later picks the bubble's words from these fields.
 */
#include "talk/markup/TalkMarkup.h"

#include "planner/RemindToken.h"
#include "platform/text/StringUtil.h"
#include "talk/markup/TalkEntities.h"
#include "talk/markup/TalkUtil.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace {

const QString &prefixOf(TalkToken token)
{
    // Indexed by the enum's numeric value, so the order must follow TalkToken. Text has an empty
    // prefix, which every string contains, so Text must stay out of the lists in recognise.
    static const QString prefixes[] = {
        QStringLiteral("[stamp:"),
        QStringLiteral("[image:"),
        QStringLiteral("[remote:"),
        QStringLiteral("[telephone:"),
        QStringLiteral("[misscall:"),
        QStringLiteral("[receivedcall:"),
        QStringLiteral("[remind:"),
        QStringLiteral("[window:"),
        QStringLiteral("[weather_now:"),
        QStringLiteral("[voice:"),
        QString(),
    };
    return prefixes[static_cast<int>(token)];
}

// The token text without its prefix and without any "]".
QString payloadOf(TalkToken token, const QString &tokenText)
{
    QString payload = tokenText;
    payload.remove(prefixOf(token));
    payload.remove(QLatin1Char(']'));
    return payload;
}

QString scheduleOf(const QString &tokenText)
{
    const QString &prefix = prefixOf(TalkToken::Remind);
    // Starts after the prefix and drops only the last bracket, so a "]" within the schedule
    // survives, unlike in payloadOf.
    QString schedule = tokenText.mid(tokenText.indexOf(prefix) + prefix.size());
    if (schedule.endsWith(QLatin1Char(']')))
        schedule.chop(1);
    return schedule;
}

std::optional<SoundClip> entry(const QList<SoundClip> &clips, qsizetype index)
{
    // The clip lists can be shorter than the index asked for; the caller then gets no clip.
    if (index < clips.size())
        return clips.at(index);
    return std::nullopt;
}

} // namespace

bool TalkLine::onUserSide(bool isMe) const
{
    // The sender flag alone does not decide: pictures, calls, reminders and weather stay on her
    // side even when isMe is set.
    return isMe && (token == TalkToken::Stamp || token == TalkToken::Voice || token == TalkToken::Text);
}

QString TalkLine::bubbleText() const
{
    switch (token) {
    case TalkToken::Telephone:
    case TalkToken::MissCall:
        return TalkMarkup::MISSED_CALL;
    case TalkToken::ReceivedCall:
        // The length shown is that of the clip, so without one the text is empty.
        return clip ? TalkMarkup::lengthText(clip->length) : QString();
    case TalkToken::WeatherNow:
        return weatherText;
    case TalkToken::Voice:
        // Without its record a voice line has no words of its own; it shows as written.
        return voice ? voice->title : displayText;
    case TalkToken::Text:
        return displayText;
    default:
        return {};
    }
}

TalkToken TalkMarkup::recognise(const QString &tokenText, TalkPath path)
{
    using T = TalkToken;
    // The two paths know different tokens: "[misscall:" is recognised only live, "[remote:" and
    // "[receivedcall:" only on replay.
    static const QList<TalkToken> live = {T::Stamp,  T::Image,      T::Telephone, T::MissCall,
                                          T::Window, T::WeatherNow, T::Remind,    T::Voice};
    static const QList<TalkToken> replay = {T::Stamp,     T::Image,        T::Remote,
                                            T::Telephone, T::ReceivedCall, T::Remind,
                                            T::Window,    T::WeatherNow,   T::Voice};
    // The order of the list decides, not the position in the line: "[voice:3][stamp:1]" is a
    // stamp. A prefix counts anywhere in the text.
    for (TalkToken token : path == TalkPath::Live ? live : replay) {
        if (tokenText.contains(prefixOf(token)))
            return token;
    }
    return T::Text;
}

WindowPicture TalkMarkup::windowPicture(const QString &code)
{
    static const QStringList sunny = {QStringLiteral("clear-day"), QStringLiteral("clear-night")};
    static const QStringList snowy = {QStringLiteral("snow"), QStringLiteral("sleet"),
                                      QStringLiteral("hail")};
    static const QStringList rainy = {QStringLiteral("rain"), QStringLiteral("fog"),
                                      QStringLiteral("thunderstorm")};
    if (sunny.contains(code))
        return WindowPicture::Sunny;
    if (snowy.contains(code))
        return WindowPicture::Snowy;
    if (rainy.contains(code))
        return WindowPicture::Rainy;
    // Any code not listed above, an empty one included, gives the cloudy picture.
    return WindowPicture::Cloudy;
}

QString TalkMarkup::lengthText(double seconds)
{
    // Clamped before the cast: a length past the int range (or NaN) has no int to become.
    constexpr double kLongest = std::numeric_limits<int>::max();
    // The comparison is false for NaN and for negative lengths, so both become 0. A length of 65.9
    // becomes 65 and is shown as "01:05".
    const int whole = seconds > 0 ? int(std::floor(std::min(seconds, kLongest))) : 0;
    // Minutes are not carried into hours: 3725 seconds give "62:05".
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

TalkLine TalkMarkup::read(const QString &text, TalkPath path) const
{
    TalkLine line;
    line.displayText = TalkEntities::decode(text);
    // Only an ampersand can start an entity.
    line.tokenText = line.displayText.contains(QLatin1Char('&')) ? StringUtil::unescape(line.displayText)
                                                                 : line.displayText;
    line.token = recognise(line.tokenText, path);
    switch (line.token) {
    case TalkToken::Stamp:
        line.itemId = TalkUtil::ReplaceItemIDText(line.tokenText);
        line.picturePosition = TalkUtil::StampSearch(m_items, line.tokenText);
        break;
    case TalkToken::Image:
        line.itemId = TalkUtil::ReplaceItemIDText(line.tokenText);
        line.picturePosition = TalkUtil::ImageSearch(m_items, line.tokenText);
        break;
    case TalkToken::Remote:
        line.address = payloadOf(line.token, line.tokenText);
        break;
    case TalkToken::Telephone:
    case TalkToken::MissCall:
    case TalkToken::ReceivedCall:
        line.itemId = TalkUtil::ReplaceItemIDText(line.tokenText);
        // Must be filled before callClip runs, which reads the call from the line.
        line.call = TalkUtil::CallSearch(m_items, line.tokenText);
        line.clip = callClip(line.token, line);
        break;
    case TalkToken::Remind:
        line.schedule = RemindToken::parse(scheduleOf(line.tokenText));
        // A schedule that cannot be read is not a card: the line shows as written.
        if (!line.schedule)
            line.token = TalkToken::Text;
        break;
    case TalkToken::Window:
        line.weatherCode = payloadOf(line.token, line.tokenText);
        line.window = windowPicture(line.weatherCode);
        break;
    case TalkToken::WeatherNow: {
        // "[weather_now:rain,雨]" gives the code "rain" and the text "雨". Without a comma, value(1)
        // returns an empty string instead of reading past the list.
        const QStringList parts = payloadOf(line.token, line.tokenText).split(QLatin1Char(','));
        line.weatherCode = parts.value(0);
        line.weatherText = parts.value(1);
        break;
    }
    case TalkToken::Voice:
        line.itemId = TalkUtil::ReplaceItemIDText(line.tokenText);
        line.voice = TalkUtil::VoiceSearch(m_items, line.tokenText);
        // The clip is found by the record's file name, so a voice without a record has no clip
        // either.
        if (line.voice)
            line.clip = m_media.VoiceSearch(line.voice->file_name);
        break;
    case TalkToken::Text:
        break;
    }
    return line;
}

std::optional<SoundClip> TalkMarkup::callClip(TalkToken token, const TalkLine &line) const
{
    const QString &prefix = prefixOf(token);
    const auto is = [&](const char *id) {
        // Compares the whole line, so "[telephone:0]" matches but the same token with words around
        // it does not.
        return line.tokenText == prefix + QLatin1String(id) + QLatin1Char(']');
    };
    // The ids 0 and -1 to -3 are settled before the catalogue is asked: 0 is the standard call, -1
    // to -3 are entries 0 to 2 of EventsCallClip. If that entry does not exist, the result is
    // empty and the standard call does not step in.
    if (is("0"))
        return entry(m_media.CallClip, 0);
    if (is("-1"))
        return entry(m_media.EventsCallClip, 0);
    if (is("-2"))
        return entry(m_media.EventsCallClip, 1);
    if (is("-3"))
        return entry(m_media.EventsCallClip, 2);
    if (line.call) {
        // A known call whose clip is not found falls through to the standard call below.
        if (auto clip = m_media.CallSearch(line.call->file_name))
            return clip;
    }
    // A call the catalogue does not know still rings, with the standard call.
    return entry(m_media.CallClip, 0);
}
