#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// The operator's banners for the talk's banner panel.
namespace BannerAPI {

// The data of a banner answer that may be read: the request completed, no maintenance or update
// is flagged and the answer says no error; nothing otherwise.
std::optional<QJsonObject> dataOf(bool isDone, const QString &body);

// Asks the server for the banners; on a good answer calls back with its data and its body, else
// not at all.
void GetAllBanner(std::function<void(const QJsonObject &data, const QString &text)> result);

} // namespace BannerAPI
