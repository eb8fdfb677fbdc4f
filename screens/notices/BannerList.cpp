/*
 * Turns the banner answer's data into one instruction for each slot. read() goes through the list
 * by index and judges the first entry found at each place. A missing position hides the slot,
 * while a position of another slot, a time outside the window or an unusable member leaves it
 * unchanged. Only a banner that passes all these checks is shown.
 */
#include "screens/notices/BannerList.h"

#include "platform/DateText.h"
#include "platform/DebugLog.h"

#include <QJsonArray>

namespace BannerList {

namespace {

// A text member, or nothing when it is absent, null, not a text or longer than most.
std::optional<QString> textOf(const QJsonObject &banner, const char *key, int most)
{
    const QJsonValue value = banner.value(QLatin1String(key));
    if (!value.isString() || value.toString().size() > most)
        return std::nullopt;
    return value.toString();
}

// A whole number given as a number or as its text.
std::optional<int> numberOf(const QJsonValue &value)
{
    // 3.0 gives 3 and 3.5 gives nothing. The range is tested first because converting a double
    // that does not fit an int is undefined.
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max() &&
            number == double(int(number)))
            return int(number);
        return std::nullopt;
    }
    bool ok = false;
    // The text "3" gives 3; a boolean or null reads as an empty text, fails to convert and gives
    // nothing.
    const int number = value.toString().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

bool absent(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

bool inWindow(const QJsonObject &banner, const QDateTime &now)
{
    // The window counts only when both ends are given; a banner with just a begin_time is shown at
    // any time.
    if (absent(banner.value(QLatin1String("begin_time"))) || absent(banner.value(QLatin1String("end_time"))))
        return true;
    const std::optional<QString> beginText = textOf(banner, "begin_time", kMaxName);
    const std::optional<QString> endText = textOf(banner, "end_time", kMaxName);
    // A default QDateTime is invalid, so a missing or overlong text ends in the same refusal as an
    // unreadable date.
    const QDateTime from = beginText ? DateText::parse(*beginText) : QDateTime();
    const QDateTime to = endText ? DateText::parse(*endText) : QDateTime();
    if (!from.isValid() || !to.isValid()) {
        qCWarning(lumoraLog, "banners: a display window is not a date and time; the banner waits");
        return false;
    }
    // Both ends inclusive, to the second.
    QDateTime second = now;
    // The milliseconds are dropped: with an end of 18:00:00, a time of 18:00:00.400 would
    // otherwise already be too late.
    second.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return from <= second && second <= to;
}

// The banner's members; members the answer leaves out read as empty, one past its size refuses
// the banner.
std::optional<TBanner> bannerOf(const QJsonObject &banner)
{
    // An absent member is an empty text and acceptable; no value at all means a wrong type or too
    // long a text.
    const auto member = [&banner](const char *key, int most) -> std::optional<QString> {
        if (absent(banner.value(QLatin1String(key))))
            return QString();
        return textOf(banner, key, most);
    };
    const std::optional<QString> url = member("url", kMaxAddress);
    const std::optional<QString> picture = member("file_name", kMaxAddress);
    const std::optional<QString> redirect = member("redirect", kMaxName);
    const std::optional<QString> newsId = member("news_id", kMaxName);
    if (!url || !picture || !redirect || !newsId)
        return std::nullopt;
    // Filled by position, so the order must match TBanner's fields; swapping two of the texts
    // would still compile. An unreadable just_once is not equal to 1 and becomes false.
    return TBanner{*url,
                   *picture,
                   *redirect,
                   *newsId,
                   numberOf(banner.value(QLatin1String("banner_group_id"))),
                   numberOf(banner.value(QLatin1String("just_once"))) == 1};
}

} // namespace

std::array<Slot, kSlots> read(const QJsonObject &data, const QStringList &slotNames, const QDateTime &now)
{
    std::array<Slot, kSlots> asked;
    const QJsonArray list = data.value(QLatin1String("banner")).toArray();
    for (int i = 0; i < kSlots; ++i) {
        // A short list, an empty inner list or a wrong type all read as an empty object here. That
        // object has no position, so data without "banner" hides all the slots.
        const QJsonObject banner = list.at(i).toArray().at(0).toObject();
        const QJsonValue position = banner.value(QLatin1String("position"));
        if (absent(position)) {
            asked[i].action = Action::Hide;
            continue;
        }
        // A position of 2 or "2" gives "Banner2".
        const QString name = QStringLiteral("Banner") + position.toVariant().toString().left(kMaxName);
        // A "Banner2" entry at index 0 is not moved to the second slot; the first slot just keeps
        // its default, Keep.
        if (name != slotNames.value(i) || !inWindow(banner, now))
            continue;
        if (const std::optional<TBanner> taken = bannerOf(banner)) {
            asked[i] = {Action::Show, *taken};
        } else {
            qCWarning(lumoraLog, "banners: %s is refused: a member is not a text of a sound size",
                      qPrintable(name));
        }
    }
    return asked;
}

} // namespace BannerList
