// One remote-message answer as a broken or hostile server may send it, read as the talk scene
// reads it: a failure, or messages each with a plain number as id, a readable send time and texts
// within their bounds; a picture is fetched only from an https address its stored line keeps.
#include "fuzz/FuzzSupport.h"
#include "platform/DateText.h"
#include "screens/notices/RemoteMessageList.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (const std::optional<QList<TRemoteMessage>> list = RemoteMessageList::parse(Fuzz::bytes(data, size))) {
        for (const TRemoteMessage &message : *list) {
            FUZZ_CHECK(digits.match(message.remote_messages_id).hasMatch());
            FUZZ_CHECK(DateText::parse(message.send_time).isValid());
            for (const QString &text : {message.top_message, message.bottom_message}) {
                FUZZ_CHECK(text.size() <= RemoteMessageList::kMaxText);
                FUZZ_CHECK(text.count(QLatin1Char(',')) < RemoteMessageList::kMaxLines);
                FUZZ_CHECK(text.isEmpty() || !text.back().isHighSurrogate());
            }
            if (RemoteMessageList::isFetchable(message.image))
                FUZZ_CHECK(message.image.startsWith(QLatin1String("https:"), Qt::CaseInsensitive) &&
                           !message.image.contains(QLatin1Char(']')));
        }
    }
    return 0;
}
