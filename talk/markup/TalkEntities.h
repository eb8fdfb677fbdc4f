#pragma once

#include <array>
#include <QString>

// The entities a talk line may carry in place of a character, in the order they are decoded.
// "&amp;" comes first, so an entity whose ampersand is itself encoded decodes all the way.
class TalkEntities
{
public:
    static const std::array<QString, 7> error_string;
    static const std::array<QString, 7> special_string;

    // Every entity of the table replaced, in table order: the text of a plain bubble.
    static QString decode(const QString &line);
};
