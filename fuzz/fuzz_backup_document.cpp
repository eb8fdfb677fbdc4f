// A backup document as a drive may hand it back (edited, cut off, from another version): what is
// read must write back to a document that reads the same, and a refused one says why.
#include "fuzz/FuzzSupport.h"
#include "screens/backup/BackupData.h"
#include "screens/backup/Restore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    QString why;
    const std::optional<BackupData> read = BackupDocument::read(input, &why);
    if (!read) {
        FUZZ_CHECK(!why.isEmpty());
    } else {
        FUZZ_CHECK(read->alarms.size() == 4);
        const QByteArray written = BackupDocument::write(*read);
        FUZZ_CHECK(BackupDocument::read(written) == read);
        FUZZ_CHECK(BackupDocument::write(*BackupDocument::read(written)) == written);
    }
    // The take-over answer comes from the same kind of JSON.
    const std::optional<Restore> restore = Restore::read(input);
    if (restore)
        FUZZ_CHECK(restore->t_user.size() <= 16 && restore->t_user_password.size() <= 16);
    return 0;
}
