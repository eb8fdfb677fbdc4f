#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One banner as the panel takes it: its texts within their bounds.
struct TBanner
{
    QString url;
    QString file_name;
    QString redirect;
    QString news_id;
    std::optional<int> banner_group_id;
    bool just_once = false;
};

// What a banner answer's data asks of the panel's four slots.
namespace BannerList {

constexpr int kSlots = 4;
// Past these a banner's texts are not taken: no address or name of the app is that long.
constexpr int kMaxAddress = 2048;
constexpr int kMaxName = 64;

enum class Action
{
    Keep, // the slot stays as it is: another slot's banner, outside its window, or refused
    Hide, // the answer has no banner for the slot
    Show  // the slot shows `banner`
};

struct Slot
{
    Action action = Action::Keep;
    TBanner banner;
};

// For each slot, by its name in order ("Banner1".."Banner4"), at the local time `now`.
std::array<Slot, kSlots> read(const QJsonObject &data, const QStringList &slotNames, const QDateTime &now);

} // namespace BannerList
