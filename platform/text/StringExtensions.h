#pragma once

#include <QString>

// Byte counts for input limits: half-width characters count one byte, every other UTF-16 code
// unit two. Cuts never separate the two halves of a surrogate pair.
class StringExtensions
{
public:
    static bool IsChar2Byte(QChar c);
    static int GetByteCount(const QString &s);
    // The longest prefix of s whose byte count is at most n.
    static QString SubstringInByte(const QString &s, int n);
    // s itself when it is at most n bytes, else SubstringInByte(s, n).
    static QString SafeSubstringInByte(const QString &s, int n);
};
