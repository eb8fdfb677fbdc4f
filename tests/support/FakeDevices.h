#pragma once

#include "platform/DeviceServices.h"
#include "platform/Routine.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QStringList>
#include <QUrl>

// Device services for tests: they behave like the real ones and can be steered.

class FakeReachability final : public Reachability
{
    Q_OBJECT
public:
    Kind current() const override { return m_kind; }
    void set(Kind kind)
    {
        if (kind != m_kind) {
            m_kind = kind;
            emit changed();
        }
    }

private:
    Kind m_kind = Kind::ViaLocalAreaNetwork;
};

class FakeAppInfo final : public AppInfo
{
public:
    explicit FakeAppInfo(QString folder) : m_folder(std::move(folder)) {}
    QString appVersion = QStringLiteral("1.0.0");
    QString device = QStringLiteral("test-device");
    QString system = QStringLiteral("test-os 1");
    qint64 free = 0;
    QString version() const override { return appVersion; }
    QString deviceName() const override { return device; }
    QString systemName() const override { return system; }
    qint64 freeStorage() const override { return free; }
    QString dataFolder() const override { return m_folder; }

private:
    QString m_folder;
};

class FakeBrowser final : public Browser
{
public:
    QList<QUrl> opened;
    // Whether a browser is there to take an address.
    bool answers = true;
    bool openUrl(const QUrl &url) override
    {
        if (answers)
            opened.append(url);
        return answers;
    }
};

class FakeAudioOutput final : public AudioOutput
{
public:
    bool hasDevice() const override { return false; }
    QAudioDevice device() const override { return {}; }
};

class FakeScreenMetrics final : public ScreenMetrics
{
    Q_OBJECT
public:
    QSizeF size{1080, 1920};
    QRectF area{0, 0, 1080, 1920};
    QSizeF screenSize() const override { return size; }
    QRectF safeArea() const override { return area; }
    void set(QSizeF screen, QRectF safe)
    {
        size = screen;
        area = safe;
        emit changed();
    }
};

class FakePushService final : public PushService
{
    Q_OBJECT
public:
    QStringList subscribed;
    // What the readiness check answers, on the next pass of the event loop.
    Readiness readiness = Readiness::Available;
    int readinessChecks = 0;
    int registrations = 0;
    int launchIdRequests = 0;
    int advertisingIdRequests = 0;
    void checkReadiness() override
    {
        ++readinessChecks;
        QMetaObject::invokeMethod(
            this, [this, answer = readiness] { emit readinessChecked(answer); }, Qt::QueuedConnection);
    }
    void subscribeToTopic(const QString &topic) override { subscribed.append(topic); }
    void registerDevice() override { ++registrations; }
    void requestLaunchNotificationId() override { ++launchIdRequests; }
    void requestAdvertisingId() override { ++advertisingIdRequests; }
};

// Keeps every event in the order reported.
class FakeAnalytics final : public Analytics
{
public:
    struct Event
    {
        QString name;
        QVariantMap parameters;
    };
    QList<Event> events;
    // The collection switch as last set; events are kept either way, so a test sees what was sent.
    bool collectionEnabled = false;
    int collectionSwitches = 0;
    void logEvent(const QString &name, const QVariantMap &parameters) override
    {
        events.append({name, parameters});
    }
    void setCollectionEnabled(bool enabled) override
    {
        collectionEnabled = enabled;
        ++collectionSwitches;
    }
    QStringList names() const
    {
        QStringList list;
        for (const Event &event : events)
            list.append(event.name);
        return list;
    }
};

// A drive that keeps its document in memory and answers on the next pass of the event loop,
// as a real one answers later; a test can make it fail or move its document elsewhere.
class FakeBackupDrive final : public BackupDrive
{
    Q_OBJECT
public:
    QString account = QStringLiteral("hana@example.jp");
    // What the drive keeps; null when there is none.
    QByteArray document;
    bool failBackup = false;
    QStringList calls; // "backup", "logout", "getRestore", "restore" in order
    void backup(const QByteArray &json) override;
    void logout() override { calls.append(QStringLiteral("logout")); }
    void getRestore() override;
    void restore() override;
};

// Secrets in memory, answered on the next pass of the event loop as a keystore answers.
class FakeSecretStore final : public SecretStore
{
    Q_OBJECT
public:
    QHash<QString, QString> values;
    void read(const QString &key, Found found) override;
    void write(const QString &key, const QString &value) override { values.insert(key, value); }
    void remove(const QString &key) override { values.remove(key); }
};

class FakeMusicControl final : public MusicControl
{
public:
    int stops = 0;
    void stopMusic() override { ++stops; }
};

// Records every call and keeps what would be pending, with the replacing and cancelling rules
// of the real service. Nothing is shown: a test reads what was asked and when.
class FakeLocalNotifications final : public LocalNotifications
{
    Q_OBJECT
public:
    enum class Op
    {
        Once,
        Repeating,
        Cancel,
        Replace, // cancel and once, as one change
        ShowList
    };
    struct Call
    {
        Op op;
        int id = 0;
        qint64 delayMs = 0;
        qint64 intervalMs = 0;
        NotificationContent content;
        QDateTime at; // local clock time of the call
    };
    struct Pending
    {
        QDateTime due;         // local time of the first showing
        qint64 intervalMs = 0; // 0: once
        NotificationContent content;
    };

    QList<Call> calls;
    QMap<int, Pending> pending;

    void attach(const Clock &clock, FrameLoop &) override { m_clock = &clock; }
    void scheduleOnce(int id, qint64 delayMs, const NotificationContent &content) override;
    void scheduleRepeating(int id, qint64 firstDelayMs, qint64 intervalMs,
                           const NotificationContent &content) override;
    void cancel(int id) override;
    void replaceOnce(int id, qint64 delayMs, const NotificationContent &content) override;
    void showList() override { calls.append({Op::ShowList, 0, 0, 0, {}, now()}); }

    // The calls of one kind, in order.
    QList<Call> callsOf(Op op) const;
    // The ids cancelled, in order.
    QList<int> cancelledIds() const;

private:
    QDateTime now() const;
    const Clock *m_clock = nullptr;
};

// A location service that comes up after a delay on the app's clock, with a fix, a failure or
// as stopped; the user may have switched it off.
class FakeLocationService final : public LocationService
{
    Q_OBJECT
public:
    bool enabled = true;
    // Seconds from start() until the service leaves "initializing".
    double delaySeconds = 0.5;
    // What it comes up as: running (with fix), failed or stopped.
    Status outcome = Status::Running;
    Fix fix{35.6812, 139.7671};
    int permissionRequests = 0;
    int starts = 0;

    bool isEnabledByUser() const override { return enabled; }
    void requestPermission() override { ++permissionRequests; }
    void start() override;
    void stop() override;
    Fix lastFix() const override { return fix; }

private:
    RoutineHandle m_coming;
};

// One set of fakes; the pointers stay valid while the engine that took them lives.
struct FakeDevices
{
    explicit FakeDevices(const QString &dataFolder);
    DeviceServices take();

    FakeReachability *reachability;
    FakeAppInfo *appInfo;
    FakeBrowser *browser;
    FakeAudioOutput *audioOutput;
    FakeScreenMetrics *screenMetrics;
    FakePushService *pushService;
    FakeAnalytics *analytics;
    FakeBackupDrive *backupDrive;
    FakeSecretStore *secrets;
    FakeMusicControl *musicControl;
    FakeLocalNotifications *localNotifications;
    FakeLocationService *location;

private:
    DeviceServices m_services;
};
