/*
 * Measures UTF-16 text in one- and two-byte units and cuts it to a byte limit, all of it resting
 * on the classification in IsChar2Byte.
 */
#include "platform/text/StringExtensions.h"

bool StringExtensions::IsChar2Byte(QChar c)
{
    const char16_t u = c.unicode();
    const bool oneByte = u <= 0x0080 || (u >= 0xF8F0 && u <= 0xF8F3) || (u >= 0xFF61 && u <= 0xFF9F);
    return !oneByte;
}

int StringExtensions::GetByteCount(const QString &s)
{
    int bytes = 0;
    for (const QChar c : s)
        bytes += IsChar2Byte(c) ? 2 : 1;
    return bytes;
}

// Adds whole characters while the total stays within n. For "aあb" and n = 3 the costs are 1, 2 and
// 1: b would make 4, so "aあ" is returned. A surrogate pair costs 4, two per half.
QString StringExtensions::SubstringInByte(const QString &s, int n)
{
    int bytes = 0;
    qsizetype length = 0;
    while (length < s.size()) {
        // A surrogate pair is taken whole or not at all, so the cut never leaves half a character.
        const qsizetype units =
            s[length].isHighSurrogate() && length + 1 < s.size() && s[length + 1].isLowSurrogate() ? 2 : 1;
        int cost = 0;
        for (qsizetype i = length; i < length + units; ++i)
            cost += IsChar2Byte(s[i]) ? 2 : 1;
        if (bytes + cost > n)
            break;
        bytes += cost;
        length += units;
    }
    return s.left(length);
}

QString StringExtensions::SafeSubstringInByte(const QString &s, int n)
{
    return GetByteCount(s) <= n ? s : SubstringInByte(s, n);
}
