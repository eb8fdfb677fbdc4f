/*
 * Writes lines to the app's logging category while debug mode is on, and fills numbered
 * placeholders. The format variants test the mode before building the text, so no formatting is
 * done when it is off, and then hand over to the plain ones.
 */
#include "platform/DebugLog.h"

#include "platform/config/AppConfig.h"

#include <QRegularExpression>

Q_LOGGING_CATEGORY(lumoraLog, "lumora")

void DebugLog::Show(const QString &text)
{
    if (AppConfig::isDebug())
        qCInfo(lumoraLog).noquote() << text;
}

void DebugLog::ShowError(const QString &text)
{
    if (AppConfig::isDebug())
        qCCritical(lumoraLog).noquote() << text;
}

void DebugLog::ShowWarning(const QString &text)
{
    if (AppConfig::isDebug())
        qCWarning(lumoraLog).noquote() << text;
}

void DebugLog::ShowFormat(const QString &fmt, const QStringList &values)
{
    if (AppConfig::isDebug())
        Show(format(fmt, values));
}

void DebugLog::ShowErrorFormat(const QString &fmt, const QStringList &values)
{
    if (AppConfig::isDebug())
        ShowError(format(fmt, values));
}

QString DebugLog::format(const QString &fmt, const QStringList &values)
{
    // One pass, so a value that itself holds "{1}" stays as it is.
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\d+)\\}"));
    QString out;
    // End of the last placeholder handled; the text from here to the next match is copied
    // unchanged.
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(fmt); it.hasNext();) {
        const auto match = it.next();
        const int index = match.captured(1).toInt();
        out += QStringView(fmt).mid(last, match.capturedStart() - last);
        // A number beyond the list keeps its placeholder: "{0} of {2}" with the values a and b
        // gives "a of {2}".
        out += index < values.size() ? values[index] : match.captured();
        last = match.capturedEnd();
    }
    out += QStringView(fmt).mid(last);
    return out;
}
