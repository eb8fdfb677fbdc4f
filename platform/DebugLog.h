#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lumoraLog)

// Debug lines: written only while AppConfig::isDebug() is set. Lines that must always reach the
// platform log go through qCInfo(lumoraLog) and friends directly.
class DebugLog
{
public:
    static void Show(const QString &text);
    static void ShowError(const QString &text);
    static void ShowWarning(const QString &text);
    // Placeholders {0}, {1}, ... are replaced by the values in order.
    static void ShowFormat(const QString &format, const QStringList &values);
    static void ShowErrorFormat(const QString &format, const QStringList &values);

    static QString format(const QString &format, const QStringList &values);
};
