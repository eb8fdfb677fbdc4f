// One talk line, arriving and replayed, read against a small catalogue and its clips: every
// token kind, the schedule inside "[remind:" mapped as the talk maps it, and the bubble's text.
#include "FuzzSupport.h"
#include "TSchedule.h"
#include "TalkMarkup.h"

namespace {

TContentRecord record(const char *id, const char *fileName, const char *title = "")
{
    TContentRecord r;
    r.item_id = QString::fromUtf8(id);
    r.file_name = QString::fromUtf8(fileName);
    r.title = QString::fromUtf8(title);
    return r;
}

SoundClip clip(const char *name, double length)
{
    return SoundClip{QString::fromLatin1(name), QUrl::fromLocalFile(QStringLiteral("/media/%1.wav").arg(QLatin1String(name))), length};
}

const TDataClass &items()
{
    static const TDataClass catalogue = [] {
        TDataClass c;
        c.stamp = {record("1", "https://a/s1.png"), record("2", "https://a/s2.png"), record("3", "https://a/s3.png")};
        c.image = {record("101", "https://a/p1.png"), record("102", "https://a/p2.png")};
        c.free_talk = {record("201", "voice_01", "えへへ"), record("202", "voice_missing", "clip missing")};
        c.telephone = {record("301", "call_01"), record(" 0", "call_02"), record("302", "call_unknown")};
        return c;
    }();
    return catalogue;
}

const AppMedia &media()
{
    static const AppMedia clips = [] {
        AppMedia m;
        m.CallClip = {clip("call_standard", 18.4), clip("call_01", 12.0), clip("call_02", 75.9)};
        m.EventsCallClip = {clip("call_new_year", 14), clip("call_christmas", 15), clip("call_birthday", 16)};
        m.VoiceClip = {clip("voice_01", 2.5)};
        return m;
    }();
    return clips;
}

void check(const TalkLine &line)
{
    const int stamps = int(items().stamp.size());
    const int pictures = stamps + int(items().image.size());
    switch (line.token) {
    case TalkToken::Stamp:
        FUZZ_CHECK(line.picturePosition >= 0 && line.picturePosition < stamps);
        break;
    case TalkToken::Image:
        FUZZ_CHECK(line.picturePosition >= stamps && line.picturePosition < pictures);
        break;
    case TalkToken::Remind: {
        FUZZ_CHECK(line.tokenText.contains(line.scheduleJson));
        // As the talk reads a reminder card back.
        TSchedule schedule;
        JsonMapper::fromJson(line.scheduleJson.toUtf8(), schedule);
        FUZZ_CHECK(Fuzz::mapsBack(schedule));
        (void)schedule.getNotifyTime();
        (void)schedule.getEndTime();
        break;
    }
    case TalkToken::Telephone:
    case TalkToken::MissCall:
    case TalkToken::ReceivedCall:
        // A call always rings, with the standard call when nothing else fits.
        FUZZ_CHECK(line.clip);
        break;
    case TalkToken::Text:
        FUZZ_CHECK(line.bubbleText() == line.displayText);
        break;
    default:
        break;
    }
    (void)line.bubbleText();
    (void)line.onUserSide(true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::text(data, size);
    const TalkMarkup markup(items(), media());
    for (TalkPath path : {TalkPath::Live, TalkPath::Replay})
        check(markup.read(text, path));
    return 0;
}
