// One line of the desktop's local push channel as any local writer may send it: no message, or
// an object of at most the bounded number of text entries.
#include "fuzz/FuzzSupport.h"
#include "platform/devices/PushMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray line = Fuzz::bytes(data, size);
    if (const std::optional<QVariantMap> message = PushMessage::parse(line)) {
        FUZZ_CHECK(line.size() <= PushMessage::kMaxBytes);
        FUZZ_CHECK(message->size() <= PushMessage::kMaxEntries);
        for (const QVariant &value : *message)
            FUZZ_CHECK(value.typeId() == QMetaType::QString);
    }
    return 0;
}
