/*
 * Fakes of the device services that record what they are asked and answer as a test has set them
 * up. Backup and secret answers come from a zero-length timer, so the asking call has returned
 * before they arrive; the location fake waits on the engine's frame loop instead. FakeDevices
 * builds the set, keeps typed pointers to it and passes the ownership on through take().
 */
#include "tests/support/FakeDevices.h"

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"

#include <QTimer>

// Pending holds one entry per id, so scheduling an id again overwrites the earlier one. Interval 0
// marks a single showing: a delay of 5000 asked at 10:00:00 is due at 10:00:05.
void FakeLocalNotifications::scheduleOnce(int id, qint64 delayMs, const NotificationContent &content)
{
    calls.append({Op::Once, id, delayMs, 0, content, now()});
    pending.insert(id, {now().addMSecs(delayMs), 0, content});
}

void FakeLocalNotifications::scheduleRepeating(int id, qint64 firstDelayMs, qint64 intervalMs,
                                               const NotificationContent &content)
{
    calls.append({Op::Repeating, id, firstDelayMs, intervalMs, content, now()});
    // The due time stays that of the first showing; nothing here moves it on.
    pending.insert(id, {now().addMSecs(firstDelayMs), intervalMs, content});
}

void FakeLocalNotifications::cancel(int id)
{
    calls.append({Op::Cancel, id, 0, 0, {}, now()});
    pending.remove(id);
}

void FakeLocalNotifications::replaceOnce(int id, qint64 delayMs, const NotificationContent &content)
{
    // Logged as one Replace, so cancelledIds() does not list the id for it.
    calls.append({Op::Replace, id, delayMs, 0, content, now()});
    pending.insert(id, {now().addMSecs(delayMs), 0, content});
}

QList<FakeLocalNotifications::Call> FakeLocalNotifications::callsOf(Op op) const
{
    QList<Call> found;
    for (const Call &call : calls) {
        if (call.op == op)
            found.append(call);
    }
    return found;
}

QList<int> FakeLocalNotifications::cancelledIds() const
{
    QList<int> ids;
    for (const Call &call : callsOf(Op::Cancel))
        ids.append(call.id);
    return ids;
}

QDateTime FakeLocalNotifications::now() const
{
    // Before attach() there is no clock, and call and due times are invalid.
    return m_clock ? m_clock->localNow() : QDateTime();
}

void FakeLocationService::start()
{
    ++starts;
    m_coming.stop();
    setStatus(Status::Initializing);
    // The lambda captures nothing and takes the object as a parameter: parameters are copied into
    // the coroutine's frame, while captures would end with the lambda, before the wait is over.
    // The outcome is read after the wait, so a test may still change it meanwhile.
    m_coming = Engine::instance()->frames().start(
        [](FakeLocationService *self) -> Routine {
            co_await wait(self->delaySeconds);
            self->setStatus(self->outcome);
        }(this),
        this);
}

void FakeLocationService::stop()
{
    // The pending routine ends first, so that its outcome does not overwrite Stopped later.
    m_coming.stop();
    setStatus(Status::Stopped);
}

void FakeBackupDrive::backup(const QByteArray &json)
{
    calls.append(QStringLiteral("backup"));
    // failBackup is read when the timer fires, not at the call; a failed backup leaves the earlier
    // document in place.
    QTimer::singleShot(0, this, [this, json] {
        emit accountShown(account);
        if (failBackup) {
            emit progress(50);
            emit backupFailed();
            return;
        }
        emit progress(50);
        document = json;
        emit storedSize(QString::number(json.size()));
        emit progress(100);
        emit backupDone();
    });
}

void FakeBackupDrive::getRestore()
{
    calls.append(QStringLiteral("getRestore"));
    QTimer::singleShot(0, this, [this] {
        emit accountShown(account);
        emit storedSize(document.isNull() ? QString() : QString::number(document.size()));
    });
}

void FakeBackupDrive::restore()
{
    calls.append(QStringLiteral("restore"));
    QTimer::singleShot(0, this, [this] {
        if (document.isNull())
            emit restoreFailed();
        else
            emit restoreDocument(document);
    });
}

void FakeSecretStore::read(const QString &key, Found found)
{
    // Looked up at the call, so a write made before the answer arrives does not change it. A
    // missing key gives nullopt, unlike a stored empty value.
    const std::optional<QString> value =
        values.contains(key) ? std::optional<QString>(values.value(key)) : std::nullopt;
    QTimer::singleShot(0, this, [found, value] { found(value); });
}

FakeDevices::FakeDevices(const QString &dataFolder)
{
    m_services.reachability = std::make_unique<FakeReachability>();
    m_services.appInfo = std::make_unique<FakeAppInfo>(dataFolder);
    m_services.browser = std::make_unique<FakeBrowser>();
    m_services.audioOutput = std::make_unique<FakeAudioOutput>();
    m_services.screenMetrics = std::make_unique<FakeScreenMetrics>();
    m_services.pushService = std::make_unique<FakePushService>();
    m_services.analytics = std::make_unique<FakeAnalytics>();
    m_services.backupDrive = std::make_unique<FakeBackupDrive>();
    m_services.secrets = std::make_unique<FakeSecretStore>();
    m_services.musicControl = std::make_unique<FakeMusicControl>();
    m_services.localNotifications = std::make_unique<FakeLocalNotifications>();
    m_services.location = std::make_unique<FakeLocationService>();
    // These stay valid after take(), since moving a unique_ptr leaves its object where it is.
    reachability = static_cast<FakeReachability *>(m_services.reachability.get());
    appInfo = static_cast<FakeAppInfo *>(m_services.appInfo.get());
    browser = static_cast<FakeBrowser *>(m_services.browser.get());
    audioOutput = static_cast<FakeAudioOutput *>(m_services.audioOutput.get());
    screenMetrics = static_cast<FakeScreenMetrics *>(m_services.screenMetrics.get());
    pushService = static_cast<FakePushService *>(m_services.pushService.get());
    analytics = static_cast<FakeAnalytics *>(m_services.analytics.get());
    backupDrive = static_cast<FakeBackupDrive *>(m_services.backupDrive.get());
    secrets = static_cast<FakeSecretStore *>(m_services.secrets.get());
    musicControl = static_cast<FakeMusicControl *>(m_services.musicControl.get());
    localNotifications = static_cast<FakeLocalNotifications *>(m_services.localNotifications.get());
    location = static_cast<FakeLocationService *>(m_services.location.get());
}

DeviceServices FakeDevices::take()
{
    return std::move(m_services);
}
