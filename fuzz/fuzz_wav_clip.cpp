// A WAV clip file: the length read from its chunks, and the "mm:ss" a call bubble shows of it.
#include "fuzz/FuzzSupport.h"
#include "sound/SoundClip.h"
#include "talk/markup/TalkMarkup.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::scratchPath(QStringLiteral("clip.wav"));
    if (!Fuzz::writeScratch(path, data, size))
        return 0;
    const SoundClip clip = SoundClip::fromWavFile(QStringLiteral("call"), path);
    if (clip.isNull())
        return 0;
    FUZZ_CHECK(std::isfinite(clip.length) && clip.length >= 0);
    FUZZ_CHECK(TalkMarkup::lengthText(clip.length).contains(u':'));
    return 0;
}
