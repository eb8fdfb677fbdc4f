#pragma once

#include "platform/devices/Analytics.h"

#include <QString>

// The desktop's analytics: an event log in the data folder, one JSON line per event
// ({"time", "name", "parameters"}), appended as a whole line and flushed at once, so a crash
// loses at most the event being written. Past kRotateBytes the log moves to "events.1.jsonl"
// (replacing the older one) and a new one begins, so the folder never holds more than two logs.
class DesktopAnalytics final : public Analytics
{
public:
    static constexpr qint64 kRotateBytes = 1024 * 1024;
    // What one event may carry; longer names and values are cut, extra parameters left out.
    static constexpr int kMaxNameLength = 40;
    static constexpr int kMaxValueLength = 100;
    static constexpr int kMaxParameters = 25;

    // folder: where the logs live (made when missing).
    explicit DesktopAnalytics(QString folder);

    void logEvent(const QString &name, const QVariantMap &parameters) override;
    void setCollectionEnabled(bool enabled) override { m_enabled = enabled; }

    QString logPath() const;
    QString rotatedPath() const;
    // The line an event is written as, without its newline.
    static QByteArray line(const QString &utcTime, const QString &name, const QVariantMap &parameters);

private:
    bool rotate();

    QString m_folder;
    bool m_enabled = true;
};
