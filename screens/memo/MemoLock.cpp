/*
 * Turns a memo's code into a salted PBKDF2 text and checks typed codes against it. hash() writes
 * the text; opens() splits it, derives a key from the typed digits with the stored salt and
 * iteration count, and compares the two keys. Legacy values are told apart by their form alone and
 * compared directly.
 */
#include "screens/memo/MemoLock.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
// opens() refuses a key of any other length, so a change here would shut every memo hashed before
// it.
constexpr int kKeyBytes = 32;
// Stored values name their own cost; one far beyond ours is refused rather than run.
constexpr int kMaxIterations = 10'000'000;

QByteArray derive(const QString &code, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt, iterations,
                                              kKeyBytes);
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Gathers the differing bits of all bytes; it stays 0 only if every pair is equal.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

namespace MemoLock {

bool isCode(const QString &text)
{
    if (text.size() != kCodeLength)
        return false;
    // Compares with the ASCII digits, so full-width ones are refused.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString hash(const QString &code)
{
    // A new salt at each call, so hashing the same code twice gives different texts.
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(code, salt, kIterations).toBase64())}
        .join(u'$');
}

bool opens(const QString &stored, const QString &typed)
{
    if (!isCode(typed))
        return false;
    if (isLegacy(stored))
        return stored == typed;
    const QStringList parts = stored.split(u'$');
    // Base64 has no dollar sign, so a well-formed value splits into exactly four parts; an empty
    // one gives a single part and opens nothing.
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // ok is also false for a number too large for an int.
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || key.size() != kKeyBytes)
        return false;
    return sameBytes(derive(typed, salt, iterations), key);
}

bool isLegacy(const QString &stored)
{
    return isCode(stored);
}

QString upgraded(const QString &stored)
{
    // A hashed value is never four characters long, so a second pass leaves it as it is.
    return isLegacy(stored) ? hash(stored) : stored;
}

} // namespace MemoLock
