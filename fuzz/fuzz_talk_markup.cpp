// One talk line, arriving and replayed, read against the markup tests' catalogue and clips: every
// token kind, the schedule inside "[remind:" mapped as the talk maps it, and the bubble's text.
#include "fuzz/FuzzSupport.h"
#include "store/TSchedule.h"
#include "talk/markup/TalkMarkup.h"
#include "tests/markup/MarkupFixture.h"

namespace {

const TDataClass &items()
{
    static const TDataClass catalogue = MarkupFixture::catalogue();
    return catalogue;
}

const AppMedia &media()
{
    static const AppMedia clips = MarkupFixture::media();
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
        FUZZ_CHECK(line.schedule.has_value());
        // As the talk reads a reminder card back.
        const TSchedule schedule = line.schedule.value_or(TSchedule());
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
