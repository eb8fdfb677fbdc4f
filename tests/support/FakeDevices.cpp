#include "FakeDevices.h"

FakeDevices::FakeDevices(const QString &dataFolder)
{
    m_services.reachability = std::make_unique<FakeReachability>();
    m_services.appInfo = std::make_unique<FakeAppInfo>(dataFolder);
    m_services.browser = std::make_unique<FakeBrowser>();
    m_services.audioOutput = std::make_unique<FakeAudioOutput>();
    m_services.screenMetrics = std::make_unique<FakeScreenMetrics>();
    m_services.pushService = std::make_unique<FakePushService>();
    reachability = static_cast<FakeReachability *>(m_services.reachability.get());
    appInfo = static_cast<FakeAppInfo *>(m_services.appInfo.get());
    browser = static_cast<FakeBrowser *>(m_services.browser.get());
    audioOutput = static_cast<FakeAudioOutput *>(m_services.audioOutput.get());
    screenMetrics = static_cast<FakeScreenMetrics *>(m_services.screenMetrics.get());
    pushService = static_cast<FakePushService *>(m_services.pushService.get());
}

DeviceServices FakeDevices::take()
{
    return std::move(m_services);
}
