#pragma once

#include <iterator>

#include <QList>
#include <QString>
#include <QUrl>

// The six talk backgrounds by background id, as the talk's pictures and "background_id" number
// them.
namespace BackgroundChoices {

struct Choice
{
    // The choice's name in the table.
    const char *name;
    // Its name as the user reads it.
    const char *label;
};

inline constexpr Choice kChoices[] = {
    {"room", "おへや"},  {"angel", "てんし"},  {"flower", "おはな"}, {"summershell", "なつのかいがら"},
    {"zukin", "ずきん"}, {"ichigo", "いちご"},
};
inline constexpr int kCount = int(std::size(kChoices));

// A stored id as a background: what is out of the table (a damaged or foreign preference file)
// is the first background, as a fresh install has it.
inline int valid(int id)
{
    return id >= 0 && id < kCount ? id : 0;
}

// The chooser's own preview of the background.
inline QUrl preview(int id)
{
    return QUrl(QStringLiteral("qrc:/Lumora/screens/background/previews/bg_%1.svg")
                    .arg(QLatin1String(kChoices[valid(id)].name)));
}

} // namespace BackgroundChoices
