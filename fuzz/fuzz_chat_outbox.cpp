// The outbox file as the disk may hold it after a damaged write or a hand edit: a file that loads
// keeps its lines in order through the outbox's own rewrite; one that does not is kept aside and
// leaves nothing waiting.
#include "fuzz/FuzzSupport.h"
#include "net/chat/ChatOutbox.h"

#include <QFile>

namespace {
QByteArrayList written(const QList<TalkingData> &lines)
{
    QByteArrayList out;
    for (const TalkingData &line : lines)
        out.append(JsonMapper::toJson(line));
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::clearScratch();
    const QString path = Fuzz::scratchPath(ChatOutbox::kFileName);
    if (!Fuzz::writeScratch(path, data, size))
        return 0;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    ChatOutbox outbox(path, now);
    if (!QFile::exists(path)) {
        // Kept aside: nothing of it is taken.
        FUZZ_CHECK(outbox.isEmpty());
        return 0;
    }
    const QByteArrayList loaded = written(outbox.lines());
    FUZZ_CHECK(loaded.size() <= ChatOutbox::kMaxLines);
    for (const TalkingData &line : outbox.lines())
        FUZZ_CHECK(Fuzz::mapsBack(line));
    if (outbox.isEmpty())
        return 0;
    // The rewrite after a delivery holds the rest, in order.
    FUZZ_CHECK(outbox.removeFirst());
    FUZZ_CHECK(written(ChatOutbox(path, now).lines()) == loaded.mid(1));
    return 0;
}
