// A downloaded asset bundle and the server's list of bundles, as a broken or hostile server may
// send them: the archive's index stays inside the file and within its bounds, and the list is
// either none or within its bounds.
#include "assets/bundles/AssetBundle.h"
#include "assets/bundles/Downloads.h"
#include "fuzz/FuzzSupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = Fuzz::bytes(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    if (const std::optional<QList<AssetBundle::Entry>> entries = AssetBundle::readIndex(device)) {
        FUZZ_CHECK(!entries->isEmpty() && entries->size() <= AssetBundle::kMaxEntries);
        for (const AssetBundle::Entry &entry : *entries) {
            FUZZ_CHECK(entry.offset >= 0 && entry.size >= 0);
            FUZZ_CHECK(entry.offset + entry.size <= bytes.size());
        }
    }
    if (const std::optional<Downloads> list = Downloads::parse(bytes)) {
        FUZZ_CHECK(list->avatars.size() <= Downloads::kMaxEntries);
        FUZZ_CHECK(list->bgms.size() <= Downloads::kMaxEntries);
        FUZZ_CHECK(list->event_master_ids.size() <= Downloads::kMaxEntries);
        FUZZ_CHECK(Fuzz::mapsBack(*list));
    }
    return 0;
}
