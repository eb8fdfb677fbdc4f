/*
 * Turns the server's JSON answer into background records and derives cache file names from picture
 * addresses. parse() first checks the envelope, where a defect rejects the whole answer, then
 * reads the entries one by one, where a defect costs just that entry or its picture. Nothing here
 * keeps state.
 */
#include "screens/memo/MemoBgList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

constexpr qsizetype kMaxText = 2048;
constexpr qsizetype kMaxName = 96;

QString textOf(const QJsonObject &object, const char *key)
{
    // A missing member is undefined, not a string, so it reads as "" just like a number or null
    // does.
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().left(kMaxText) : QString();
}

bool usableAddress(const QString &text)
{
    // An empty text is an invalid QUrl, so it fails here as well.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}

bool isSafe(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c == u'.';
}

} // namespace

namespace MemoBgList {

std::optional<QList<TMemoBg>> parse(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    // The member must be present and a real boolean: a missing "error" or a 0 counts as failure.
    const QJsonValue failed = root.value(QLatin1String("error"));
    if (!failed.isBool() || failed.toBool())
        return std::nullopt;
    // toObject() gives an empty object for anything else, so a missing or odd "data" ends at the
    // array test below. An empty array passes and yields an empty list, not a failure.
    const QJsonValue list =
        root.value(QLatin1String("data")).toObject().value(QLatin1String("memo_background"));
    if (!list.isArray())
        return std::nullopt;
    QList<TMemoBg> backgrounds;
    for (const QJsonValue &entry : list.toArray()) {
        // Counts the kept backgrounds; skipped entries do not use up the limit.
        if (backgrounds.size() >= kMaxBackgrounds)
            break;
        const QJsonObject o = entry.toObject();
        TMemoBg bg;
        bg.memo_background_id = textOf(o, "memo_background_id");
        bg.image = textOf(o, "image");
        bg.list_image = textOf(o, "list_image");
        bg.thumb_image = textOf(o, "thumb_image");
        bg.color = textOf(o, "color");
        bg.public_date = textOf(o, "public_date");
        bg.end_date = textOf(o, "end_date");
        bg.lock_memo_background = textOf(o, "lock_memo_background");
        bg.limited = textOf(o, "limited");
        bg.description = textOf(o, "description");
        // Also drops entries that are not objects or whose id is a number, since both leave the id
        // empty.
        if (bg.memo_background_id.isEmpty())
            continue;
        // A picture from elsewhere is not fetched; the background stays, without it.
        for (QString *address : {&bg.image, &bg.list_image, &bg.thumb_image})
            if (!usableAddress(*address))
                address->clear();
        backgrounds.append(bg);
    }
    return backgrounds;
}

QString cacheName(const QString &imageAddress)
{
    // path() leaves out the query and decodes percent escapes, so an encoded slash separates here
    // too: "/a/b%2Fc d.png" gives "c d.png", and in the end "c_d".
    QString name = QUrl(imageAddress).path().section(u'/', -1).section(u'\\', -1);
    if (name.endsWith(QLatin1String(".png")))
        name.chop(4);
    for (QChar &c : name)
        if (!isSafe(c))
            c = u'_';
    name.truncate(kMaxName);
    // Tested after the extension is cut, because "..png" becomes "." and ".png" becomes empty.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

} // namespace MemoBgList
