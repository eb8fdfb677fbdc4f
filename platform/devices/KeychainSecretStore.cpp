/*
 * Keeps secrets in the platform keystore through asynchronous jobs, with a copy in memory of what
 * this run wrote. read() asks memory and the list of removed keys first and the keystore last.
 * Once fallBack() has run, no new job is started for the rest of the run.
 */
#include "platform/devices/KeychainSecretStore.h"

#include "platform/DebugLog.h"

#include <qt6keychain/keychain.h>

#include <QPointer>

namespace {

bool unavailable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::AccessDenied || error == QKeychain::AccessDeniedByUser ||
           error == QKeychain::OtherError;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, QObject *parent)
    : SecretStore(parent), m_service(std::move(service))
{
}

void KeychainSecretStore::fallBack(const QString &why)
{
    if (!m_memoryOnly)
        qCWarning(lumoraLog, "keystore: %s; secrets are kept in memory only", qPrintable(why));
    m_memoryOnly = true;
}

void KeychainSecretStore::read(const QString &key, Found found)
{
    // Memory goes before the keystore, since a write or deletion may still be under way there. A
    // removed key, or an unknown one in memory-only mode, is answered with nothing.
    if (m_memoryOnly || m_memory.contains(key) || m_removed.contains(key)) {
        const std::optional<QString> value =
            m_memory.contains(key) ? std::optional<QString>(m_memory.value(key)) : std::nullopt;
        // Queued, so the callback never runs inside read(), just as with a keystore job.
        QMetaObject::invokeMethod(
            this, [found, value] { found(value); }, Qt::QueuedConnection);
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    // Otherwise the library may store the secret as plain text in a settings file when no keystore
    // is there.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [this, job, key, found](QKeychain::Job *) {
        if (job->error() == QKeychain::NoError) {
            found(job->textData());
            return;
        }
        // A missing entry is an ordinary answer and leaves the keystore in use.
        if (job->error() != QKeychain::EntryNotFound && unavailable(job->error()))
            fallBack(job->errorString());
        found(m_memory.contains(key) ? std::optional<QString>(m_memory.value(key)) : std::nullopt);
    });
    job->start();
}

void KeychainSecretStore::write(const QString &key, const QString &value)
{
    // Stored before the job starts, so the value survives a failing write and a read right after
    // finds it.
    m_memory.insert(key, value);
    m_removed.remove(key);
    if (m_memoryOnly)
        return;
    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    job->setTextData(value);
    connect(job, &QKeychain::Job::finished, this, [this, job](QKeychain::Job *) {
        if (job->error() != QKeychain::NoError)
            fallBack(job->errorString());
    });
    job->start();
}

void KeychainSecretStore::remove(const QString &key)
{
    m_memory.remove(key);
    m_removed.insert(key, true);
    if (m_memoryOnly)
        return;
    auto *job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    job->start();
}
