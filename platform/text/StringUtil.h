#pragma once

#include <QString>

// The text encoding of talk lines (the chat link escapes, the talk unescapes) and small null
// checks shared across the app.
class StringUtil
{
public:
    // Encodes a line the user sends: the backslash becomes "＼" (never reversed), then & " ' < > / `
    // become their entities.
    static QString escape(const QString &text);
    // Decodes the entities of escape(); "＼" stays as it is.
    static QString unescape(const QString &text);

    // A missing (null) string becomes "".
    static QString checkNullToEmpty(const QString &text);
    // True when the string exists (is not null), empty or not.
    static bool checkNull(const QString &text);
    // True when the string exists and is not "".
    static bool isNotNullOrNotEmpty(const QString &text);
};
