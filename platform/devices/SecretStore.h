#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The device's keystore for secrets (the take-over code): never the preferences file. Reads
// answer later; a write is kept at least for the run.
class SecretStore : public QObject
{
    Q_OBJECT
public:
    using Found = std::function<void(const std::optional<QString> &value)>;
    using QObject::QObject;

    // The value kept under the key, or nullopt when there is none.
    virtual void read(const QString &key, Found found) = 0;
    virtual void write(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;
};
