#include "app/AppServices.h"

#include "platform/config/AppConfig.h"
#include "net/http/AnswerCheck.h"
#include "platform/Engine.h"
#include "planner/alarms/IOSForegroundManage.h"
#include "platform/Scenes.h"

#include <QUrl>

AppServices::AppServices(Engine &engine, const ServerConfig &servers, bool debug, QObject *parent)
    : QObject(parent), m_config(std::make_unique<AppConfig>(servers, debug)),
      m_alarms(std::make_unique<IOSForegroundManage>())
{
    connect(m_config.get(), &AppConfig::answerToCheck, this,
            [](const QString &text) { AnswerCheck::openPopup(AnswerCheck::apply(text)); });
    registerScenes(engine);
}

AppServices::~AppServices() = default;

void AppServices::registerScenes(Engine &engine)
{
    const auto scene = [&engine](const char *name, const char *file) {
        engine.scenes().registerScene(QLatin1String(name), QUrl(QLatin1String(file)));
    };
    scene("Splash", "qrc:/Lumora/Splash.qml");
    scene("Title", "qrc:/Lumora/Title.qml");
    scene("Tutorial", "qrc:/Lumora/Tutorial.qml");
    scene("MainTalk", "qrc:/Lumora/talk/MainTalk.qml");
    scene("UserSetting", "qrc:/Lumora/screens/settings/UserSetting.qml");
}
