// One memo background answer as a broken or hostile server may send it, read as the talk scene
// reads it: a failure, or backgrounds each with an id, pictures only from https addresses, and
// a cache name for its full picture that is one plain file name inside the cache folder.
#include "fuzz/FuzzSupport.h"
#include "screens/memo/MemoBgList.h"

namespace {

void checkCacheName(const QString &address)
{
    const QString name = MemoBgList::cacheName(address);
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    FUZZ_CHECK(name != QLatin1String(".") && name != QLatin1String(".."));
    FUZZ_CHECK(name.size() <= 96);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = Fuzz::bytes(data, size);
    if (const std::optional<QList<TMemoBg>> list = MemoBgList::parse(body)) {
        FUZZ_CHECK(list->size() <= MemoBgList::kMaxBackgrounds);
        for (const TMemoBg &bg : *list) {
            FUZZ_CHECK(!bg.memo_background_id.isEmpty());
            for (const QString &address : {bg.image, bg.list_image, bg.thumb_image})
                FUZZ_CHECK(address.isEmpty() ||
                           address.startsWith(QLatin1String("https:"), Qt::CaseInsensitive));
            FUZZ_CHECK(bg.GetColor().isValid());
            checkCacheName(bg.image);
        }
    }
    checkCacheName(Fuzz::text(data, size).left(512));
    return 0;
}
