#pragma once

#include <QString>

// The server's two special answers: an API answer whose "message" is "maintenance" or
// "update-version" raises the app-wide flag of that name and clears the other; any other answer
// clears both.
namespace AnswerCheck {

enum class Announcement
{
    None,
    Maintenance,
    Update
};

// The announcement in an answer body; None for a body that is not a JSON object or has no such
// message.
Announcement read(const QString &body);
// Reads the body and sets the flags of AppConfig to match.
Announcement apply(const QString &body);
// Opens the popup of the announcement, if any and if the popup manager exists.
void openPopup(Announcement announcement);

} // namespace AnswerCheck
