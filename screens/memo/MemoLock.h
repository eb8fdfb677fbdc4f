#pragma once

#include <QString>

// The memo lock's code as it is kept in t_memo.password: never the digits themselves, but one
// self-describing text "pbkdf2-sha256$<iterations>$<salt>$<key>" (salt and key in base64), so
// the cost can be raised later without breaking stored memos. A value of exactly four digits
// was written by an older install and still opens its memo; it is replaced at the next save.
namespace MemoLock {

inline constexpr int kIterations = 60000;
inline constexpr int kCodeLength = 4;

// Whether the text is four decimal digits.
bool isCode(const QString &text);
// The stored form of a four-digit code.
QString hash(const QString &code);
// Whether the typed code opens a memo whose password column holds stored.
bool opens(const QString &stored, const QString &typed);
// An old plain value that the next save turns into its hash.
bool isLegacy(const QString &stored);
// What the next save writes for the stored value: a legacy code hashed, anything else as it is.
QString upgraded(const QString &stored);

} // namespace MemoLock
