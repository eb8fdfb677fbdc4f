// A downloaded picture, through the decoding every download goes through: it comes at the size
// planned from its header, at least a pixel on each side, within the box, or not at all.
#include "fuzz/FuzzSupport.h"
#include "net/http/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QSize box = PictureDecoder::kScreenBox;
    const DownloadedPicture picture = PictureDecoder::decodeDownload(Fuzz::bytes(data, size), box);
    if (!picture.fullSize.isValid()) {
        FUZZ_CHECK(picture.image.isNull());
        return 0;
    }
    if (picture.image.isNull())
        return 0;
    FUZZ_CHECK(picture.image.size() == PictureDecoder::decodedSize(picture.fullSize, {}, box));
    FUZZ_CHECK(picture.image.width() <= box.width() && picture.image.height() <= box.height());
    // Asked at a screen's size for one of its sides, as QML asks.
    for (const QSize requested : {QSize(100, 100), QSize(0, 40), QSize(3000, 0)}) {
        const QSize planned = PictureDecoder::decodedSize(picture.fullSize, requested, box);
        FUZZ_CHECK(planned.width() >= 1 && planned.height() >= 1);
        FUZZ_CHECK(planned.width() <= box.width() && planned.height() <= box.height());
        const QImage scaled = PictureDecoder::decode(picture.file, requested, box);
        FUZZ_CHECK(scaled.isNull() || scaled.size() == planned);
    }
    return 0;
}
