#pragma once

// A small catalogue and its clips for reading talk lines: three stamps, two pictures, two voice
// lines (one without a clip), and calls including one whose id starts with a blank. Shared by the
// markup tests and the markup's fuzz target.
#include "assets/catalogue/TDataClass.h"
#include "sound/AppMedia.h"

namespace MarkupFixture {

inline TContentRecord record(const char *id, const char *fileName, const char *title = "")
{
    TContentRecord r;
    r.item_id = QString::fromUtf8(id);
    r.file_name = QString::fromUtf8(fileName);
    r.title = QString::fromUtf8(title);
    return r;
}

inline SoundClip clip(const char *name, double length)
{
    return SoundClip{QString::fromLatin1(name),
                     QUrl::fromLocalFile(QStringLiteral("/media/%1.wav").arg(QLatin1String(name))), length};
}

inline TDataClass catalogue()
{
    TDataClass items;
    items.stamp = {record("1", "https://a/s1.png"), record("2", "https://a/s2.png"),
                   record("3", "https://a/s3.png")};
    items.image = {record("101", "https://a/p1.png"), record("102", "https://a/p2.png")};
    items.free_talk = {record("201", "voice_01", "えへへ、うれしいな♪"),
                       record("202", "voice_missing", "clip missing")};
    items.telephone = {record("301", "call_01"), record(" 0", "call_02"), record("302", "call_unknown")};
    return items;
}

inline AppMedia media()
{
    AppMedia m;
    m.CallClip = {clip("call_standard", 18.4), clip("call_01", 12.0), clip("call_02", 75.9)};
    m.EventsCallClip = {clip("event_new_year", 14), clip("event_christmas", 15), clip("event_birthday", 16)};
    m.VoiceClip = {clip("voice_01", 2.5)};
    return m;
}

} // namespace MarkupFixture
