// The pending notifications file as the disk may hold it after a damaged write or a hand edit:
// a file that loads must save and load again to the same notifications; one that does not is
// kept aside and leaves nothing pending.
#include "fuzz/FuzzSupport.h"
#include "platform/devices/NotificationStore.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::clearScratch();
    const QString path = Fuzz::scratchPath(QStringLiteral("notifications.json"));
    if (!Fuzz::writeScratch(path, data, size))
        return 0;
    const NotificationStore store(path);
    const QList<PendingNotification> loaded = store.load(0);
    if (!QFile::exists(path)) {
        // Kept aside: nothing of it is taken.
        FUZZ_CHECK(loaded.isEmpty());
        return 0;
    }
    FUZZ_CHECK(store.save(loaded));
    FUZZ_CHECK(store.load(0) == loaded);
    FUZZ_CHECK(QFile::exists(path));
    return 0;
}
