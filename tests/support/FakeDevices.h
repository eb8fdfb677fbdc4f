#pragma once

#include "DeviceServices.h"

#include <QList>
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
    QString version() const override { return appVersion; }
    QString deviceName() const override { return device; }
    QString dataFolder() const override { return m_folder; }

private:
    QString m_folder;
};

class FakeBrowser final : public Browser
{
public:
    QList<QUrl> opened;
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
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
    void subscribeToTopic(const QString &topic) override { subscribed.append(topic); }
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

private:
    DeviceServices m_services;
};
