// Cost of reading a talk line (decoding, token order, catalogue and clip lookups) against the
// two decoding passes alone done plainly (every entity replaced, then unescaped), which any
// reading of a line pays. The lines are a replay log of the store's size in a realistic mix,
// read against a catalogue of the server's size.
#include "platform/text/StringUtil.h"
#include "talk/markup/TalkEntities.h"
#include "talk/markup/TalkMarkup.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

namespace {

// Each timed pass has to walk the whole log exactly once, because nsPerLine divides by this count:
// one sample covers kPasses * kLines = 50 * 200 = 10,000 line reads.
constexpr int kLines = 200;
constexpr int kRounds = 15;
constexpr int kPasses = 50;
// Only printed beside the ratio; a run that misses it still exits with 0.
constexpr double kGoal = 2.0;

TContentRecord record(int id, const QString &fileName, const QString &title = {})
{
    TContentRecord r;
    r.item_id = QString::number(id);
    r.file_name = fileName;
    r.title = title;
    return r;
}

TDataClass catalogue()
{
    TDataClass items;
    // The id ranges must stay in step with replayLog: stamps take 1 to 12, images 101 to 106,
    // voices 201 to 206 and calls 301 to 303, so [stamp:7] and [image:104] name records that
    // exist. No record has the id 0 of [telephone:0].
    for (int i = 1; i <= 12; ++i)
        items.stamp.append(record(i, QStringLiteral("https://127.0.0.1:3001/content/stamps/stamp_%1.png")
                                         .arg(i, 2, 10, QLatin1Char('0'))));
    for (int i = 1; i <= 6; ++i)
        items.image.append(
            record(100 + i, QStringLiteral("https://127.0.0.1:3001/content/pictures/picture_%1.png").arg(i)));
    // file_name here is a bare clip name, not a URL. Record 203 carries voice_03, which media()
    // also uses as a clip name, so changing the padding in one place breaks the match in the
    // other.
    for (int i = 1; i <= 6; ++i)
        items.free_talk.append(record(200 + i, QStringLiteral("voice_%1").arg(i, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("こんにちは")));
    for (int i = 1; i <= 3; ++i)
        items.telephone.append(record(300 + i, QStringLiteral("call_%1").arg(i, 2, 10, QLatin1Char('0'))));
    return items;
}

AppMedia media()
{
    AppMedia m;
    // Only composes a path under /m/; nothing is opened here, so the files need not exist.
    const auto clip = [](const QString &name) {
        return SoundClip{name, QUrl::fromLocalFile(QStringLiteral("/m/") + name), 12};
    };
    for (const char *name : {"call_standard", "call_01", "call_02", "call_03"})
        m.CallClip.append(clip(QLatin1String(name)));
    for (const char *name : {"call_new_year", "call_christmas", "call_birthday"})
        m.EventsCallClip.append(clip(QLatin1String(name)));
    for (int i = 1; i <= 6; ++i)
        m.VoiceClip.append(clip(QStringLiteral("voice_%1").arg(i, 2, 10, QLatin1Char('0'))));
    return m;
}

QStringList replayLog()
{
    const QStringList mix = {
        QStringLiteral("今日はいい天気だね&#x2F;おでかけしよう♪"),
        QStringLiteral("[stamp:7]"),
        QStringLiteral("[image:104]"),
        QStringLiteral("[telephone:0]"),
        QStringLiteral("[receivedcall:302]"),
        QStringLiteral("[voice:203]"),
        QStringLiteral("[window:clear-day]"),
        QStringLiteral("[weather_now:rain,雨だから傘をもっていってね]"),
        QStringLiteral("&amp;lt;ふふ&amp;gt; そうなんだ～"),
        QStringLiteral("おやすみなさい、またあしたね"),
    };
    QStringList lines;
    // The ten templates repeat in turn, so 200 lines hold 20 of each. A kLines that is not a
    // multiple of ten would tilt the mix towards the first templates.
    for (int i = 0; i < kLines; ++i)
        lines.append(mix.at(i % mix.size()));
    return lines;
}

double nsPerLine(const std::function<qsizetype()> &pass)
{
    QList<double> samples;
    // Volatile writes are observable, so the compiler has to produce the sizes the passes return
    // instead of dropping the work.
    volatile qsizetype sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPasses; ++i)
            sink = sink + pass();
        samples.append(double(timer.nsecsElapsed()) / (kPasses * kLines));
    }
    std::sort(samples.begin(), samples.end());
    // With 15 sorted samples this is index 7, the exact middle, so a few rounds disturbed by other
    // processes do not move the result.
    return samples.at(samples.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const TDataClass items = catalogue();
    const AppMedia clips = media();
    const TalkMarkup markup(items, clips);
    const QStringList lines = replayLog();

    const double baseline = nsPerLine([&] {
        qsizetype n = 0;
        for (const QString &line : lines) {
            QString text = line;
            // The two arrays are read as pairs by index, and each replacement runs over the result
            // of the one before. text is a working copy because the same lines are read again in
            // each pass.
            for (std::size_t i = 0; i < TalkEntities::error_string.size(); ++i)
                text.replace(TalkEntities::error_string[i], TalkEntities::special_string[i]);
            n += StringUtil::unescape(text).size();
        }
        return n;
    });
    const double replay = nsPerLine([&] {
        qsizetype n = 0;
        for (const QString &line : lines)
            n += markup.read(line, TalkPath::Replay).bubbleText().size();
        return n;
    });
    const double live = nsPerLine([&] {
        qsizetype n = 0;
        for (const QString &line : lines)
            n += markup.read(line, TalkPath::Live).bubbleText().size();
        return n;
    });
    std::printf("markup_decode_baseline: %.0f ns/line\n", baseline);
    // Both reads are divided by the same baseline: 900 ns against 500 ns prints a ratio of 1.80,
    // within the goal of 2.0.
    std::printf("markup_read_replay: %.0f ns/line ratio %.2f goal <= %.1f\n", replay, replay / baseline,
                kGoal);
    std::printf("markup_read_live: %.0f ns/line ratio %.2f goal <= %.1f\n", live, live / baseline, kGoal);
    return 0;
}
