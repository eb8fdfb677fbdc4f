#pragma once

#include <QObject>
#include <memory>

class AppConfig;
class IOSForegroundManage;
class Engine;
struct ServerConfig;

// The long-lived services of one run, built in start-up order on top of the engine layer. The
// app makes one; tests make a fresh one per test.
class AppServices final : public QObject
{
    Q_OBJECT
public:
    AppServices(Engine &engine, const ServerConfig &servers, bool debug, QObject *parent = nullptr);
    ~AppServices() override;

    // The scenes of the app by name.
    static void registerScenes(Engine &engine);

private:
    std::unique_ptr<AppConfig> m_config;
    // The four alarms of the run.
    std::unique_ptr<IOSForegroundManage> m_alarms;
};
