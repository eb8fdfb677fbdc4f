/*
 * Turns the body of a server answer into a list of messages and judges whether a picture's address
 * may be fetched. parse checks the envelope first and gives up on the whole answer when that is
 * wrong; after that each entry is judged alone, so a bad one is logged and skipped while the rest
 * go on. An entry's id is read before its other fields because the later warnings name it. Nothing
 * is kept between calls but the compiled digit pattern.
 */
#include "screens/notices/RemoteMessageList.h"

#include "platform/DateText.h"
#include "platform/DebugLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace RemoteMessageList {

namespace {

// The id's JSON text: digits, whether the server sends it as text or as a number.
std::optional<QString> idOf(const QJsonValue &value)
{
    // Eighteen digits at most, so an id always fits a signed 64-bit integer. Leading zeros in a
    // text id are kept.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    QString text;
    // A number must be whole and below 1e15, where a double still holds each integer exactly: 42
    // becomes "42", while 4.5 or -1 leaves the text empty.
    if (value.isString())
        text = value.toString();
    else if (value.isDouble() && value.toDouble() >= 0 && value.toDouble() < 1e15 &&
             value.toDouble() == double(value.toInteger()))
        text = QString::number(value.toInteger());
    // An empty text, left by any other type, fails here too, as the pattern needs a digit.
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text;
}

// A text of sound size: at most kMaxLines lines and kMaxText units, never cut inside a character.
QString boundedText(const QJsonValue &value, const QString &id)
{
    QString text = value.isString() ? value.toString() : QString();
    // Empty parts count as lines, so 20 commas make 21 lines and the last one is dropped.
    QStringList lines = text.split(QLatin1Char(','));
    bool cut = false;
    if (lines.size() > kMaxLines) {
        lines = lines.mid(0, kMaxLines);
        text = lines.join(QLatin1Char(','));
        cut = true;
    }
    // Measured after the line cut, commas included, so dropped lines do not count towards the
    // length.
    if (text.size() > kMaxText) {
        // If the unit at index 999 is the first half of a surrogate pair, its partner at 1000
        // would be lost; the text then ends at 999 units.
        int end = kMaxText;
        if (text.at(end - 1).isHighSurrogate())
            --end;
        text.truncate(end);
        cut = true;
    }
    if (cut)
        qCWarning(lumoraLog, "remote message %s: a text past %d lines or %d characters is cut",
                  qPrintable(id), kMaxLines, kMaxText);
    return text;
}

} // namespace

std::optional<QList<TRemoteMessage>> parse(const QByteArray &body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const QJsonObject answer = doc.object();
    // A missing or non-boolean "error" reads as true, so only an explicit false passes.
    if (!doc.isObject() || answer.value(QLatin1String("error")).toBool(true)) {
        qCWarning(lumoraLog, "remote messages: REQUEST FAIL");
        return std::nullopt;
    }
    // A missing "data" yields an empty object and then an undefined value, so the array check
    // below catches both levels. An empty array passes and gives an empty list, which is not the
    // same as nullopt.
    const QJsonValue list =
        answer.value(QLatin1String("data")).toObject().value(QLatin1String("remote_messages"));
    if (!list.isArray()) {
        qCWarning(lumoraLog, "remote messages: the answer has no list of messages");
        return std::nullopt;
    }
    QList<TRemoteMessage> messages;
    for (const QJsonValue &entry : list.toArray()) {
        // An entry that is no object reads as an empty one and drops out for want of an id.
        const QJsonObject fields = entry.toObject();
        const std::optional<QString> id = idOf(fields.value(QLatin1String("remote_messages_id")));
        if (!id) {
            qCWarning(lumoraLog, "remote messages: a message without a plain number as id is left out");
            continue;
        }
        TRemoteMessage message;
        message.remote_messages_id = *id;
        // Kept as the server wrote it; the parse below only checks it.
        message.send_time = fields.value(QLatin1String("send_time")).toString();
        if (!DateText::parse(message.send_time).isValid()) {
            qCWarning(lumoraLog, "remote message %s: its send time is no date and time; left out",
                      qPrintable(*id));
            continue;
        }
        // A missing or null picture is normal and stays silent. Another type, such as a number, is
        // logged, and the message is kept with an empty address.
        const QJsonValue image = fields.value(QLatin1String("image"));
        message.image = image.toString();
        if (!image.isNull() && !image.isUndefined() && !image.isString())
            qCWarning(lumoraLog, "remote message %s: its picture is not an address; posted without it",
                      qPrintable(*id));
        message.top_message = boundedText(fields.value(QLatin1String("top_message")), *id);
        message.bottom_message = boundedText(fields.value(QLatin1String("bottom_message")), *id);
        messages.append(message);
    }
    return messages;
}

bool isFetchable(const QString &address)
{
    // The stored line drops every "]" from its address when it is replayed.
    if (address.size() > kMaxAddress || address.contains(QLatin1Char(']')))
        return false;
    // Strict mode refuses a malformed address, such as one with a raw space, instead of repairing
    // it. The scheme compares in lower case because QUrl normalises it.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace RemoteMessageList
