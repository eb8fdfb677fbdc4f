#pragma once

#include <QString>

// The placeholders of character lines: the user's name, and the mark of a line that needs the
// user's favourite food.
class TalkPlaceholders
{
public:
    static inline const QString NAME = QStringLiteral("【名前】");
    static inline const QString FOOD = QStringLiteral("【好きな食べ物】");
    static inline const QString NO_NAME = QStringLiteral("名無し");

    // As many characters as the nickname field takes (ProfilePage's maximumLength).
    static constexpr int kMaxNameLength = 10;

    // The nickname the character calls the user by; "名無し" until one was stored. A longer stored
    // one is cut to what the field could have written.
    static QString userName();
    // The name cut to kMaxNameLength characters, never inside a surrogate pair.
    static QString cutName(const QString &name);
    // Every "【名前】さん" with the user's name followed by "さん".
    static QString fillNameSan(const QString &line);
    static bool needsFood(const QString &line) { return line.contains(FOOD); }
};
