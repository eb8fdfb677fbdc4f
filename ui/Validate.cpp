#include "ui/Validate.h"

#include "platform/DebugLog.h"

#include <QRegularExpression>

bool Validate::IsAlphabetNumeric(const QString &s)
{
    static const QRegularExpression digit(QStringLiteral("\\d"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression letter(QStringLiteral("[a-zA-Z]"));
    // The doubled backslash is a backslash character: the set holds it and the letter s.
    static const QRegularExpression mark(
        QStringLiteral("[\\\\s\\^\\.\\$\\*\\?\\|\\(\\)\\[\\]\\{\\}\\+\\-,:;_\\&\\#\\'\\\"]"));
    const bool found = s.contains(digit) || s.contains(letter) || s.contains(mark);
    // The text is a take-over code or a password: the line never carries it.
    if (found)
        DebugLog::Show(QStringLiteral("IsAlphabetNumeric --> true"));
    return found;
}
