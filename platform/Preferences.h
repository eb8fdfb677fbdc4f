#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

// The app's key-value store: one int, float or string per key, kept as prefs.json in the data
// folder ({"key": {"type": "int" | "float" | "string", "value": ...}}). Writes are flushed on
// save(), shortly after any change, and when the store goes away; every flush replaces the file
// atomically, so a crash never leaves it broken or empty.
class Preferences final : public QObject
{
    Q_OBJECT
public:
    enum class Type
    {
        Int,
        Float,
        String
    };

    // A larger file is set aside unread, as an unreadable one is.
    static constexpr qint64 kMaxFileBytes = 1 << 20;

    explicit Preferences(const QString &filePath, QObject *parent = nullptr);
    ~Preferences() override;

    bool hasKey(const QString &key) const;
    int getInt(const QString &key, int fallback = 0) const;
    float getFloat(const QString &key, float fallback = 0.0f) const;
    QString getString(const QString &key, const QString &fallback = QString()) const;

    void setInt(const QString &key, int value);
    // Only finite values are kept; infinity and NaN leave the key as it was.
    void setFloat(const QString &key, float value);
    void setString(const QString &key, const QString &value);
    void remove(const QString &key);

    // Writes every pending change to disk now; false when the file could not be written.
    bool save();

    QString filePath() const { return m_path; }

signals:
    // The value of the key was set or removed.
    void changed(const QString &key);

private:
    struct Entry
    {
        Type type;
        QVariant value;
    };

    void load();
    void set(const QString &key, Type type, const QVariant &value);
    void scheduleFlush();

    QString m_path;
    QHash<QString, Entry> m_entries;
    QStringList m_order;
    bool m_dirty = false;
    bool m_flushScheduled = false;
};
