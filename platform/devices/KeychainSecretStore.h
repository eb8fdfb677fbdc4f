#pragma once

#include "platform/devices/SecretStore.h"

#include <QHash>

// Secrets in the platform keystore (the Secret Service on a desktop). Where no keystore answers
// they are kept in memory only, for the run: never in a file. Neither keys' values nor the
// keystore's answers are logged.
class KeychainSecretStore final : public SecretStore
{
    Q_OBJECT
public:
    // service: the namespace of the app's entries in the keystore.
    explicit KeychainSecretStore(QString service, QObject *parent = nullptr);

    void read(const QString &key, Found found) override;
    void write(const QString &key, const QString &value) override;
    void remove(const QString &key) override;

    // The keystore did not answer and the secrets stay in memory.
    bool memoryOnly() const { return m_memoryOnly; }

private:
    void fallBack(const QString &why);

    QString m_service;
    bool m_memoryOnly = false;
    // What this run wrote, so that a read finds it also where the keystore is gone.
    QHash<QString, QString> m_memory;
    QHash<QString, bool> m_removed;
};
