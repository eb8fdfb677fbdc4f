#pragma once

#include <QString>

#include <functional>
#include <optional>

// The operator's count of published notices, compared with the count the user last saw.
namespace NoticeAPI {

// Unread notices for a published total: the difference with the total last seen (negative when
// notices were withdrawn, which shows the badge too), or the whole total when none was seen.
int unread(int total, std::optional<int> seen);

// The published total from the body of a count answer; nothing for a failed or malformed one.
std::optional<int> totalOf(bool isDone, const QString &body);

// Asks the server for the count; on a good answer calls back (unread, total), else not at all.
void GetAllNotice(std::function<void(int num, int total)> result);

} // namespace NoticeAPI
