/*
 * Keeps the app's flags and server addresses in one object, which static functions reach through a
 * file-level pointer. They can be called with no instance alive: the flags then read false, the
 * setters and the answer check do nothing, and servers() gives completed defaults.
 */
#include "platform/config/AppConfig.h"

#include "platform/DateText.h"
#include "platform/devices/AppInfo.h"
#include "platform/Engine.h"

#include <QDateTime>
#include <QDebug>

namespace {
AppConfig *s_instance = nullptr;
}

AppConfig::AppConfig(ServerConfig servers, bool debug, QObject *parent)
    : QObject(parent), m_servers(std::move(servers)), m_debug(debug)
{
    m_servers.complete();
    // Checked before the pointer is taken, as the destructor clears it without asking whose it is.
    if (s_instance)
        qFatal("AppConfig: a second instance while one is alive");
    s_instance = this;
}

AppConfig::~AppConfig()
{
    s_instance = nullptr;
}

AppConfig *AppConfig::instance()
{
    return s_instance;
}

bool AppConfig::isMaintance()
{
    return s_instance && s_instance->m_maintance;
}

bool AppConfig::isUpdate()
{
    return s_instance && s_instance->m_update;
}

bool AppConfig::isDebug()
{
    return s_instance && s_instance->m_debug;
}

void AppConfig::setMaintance(bool on)
{
    // Setting the value it already has emits nothing, so flagsChanged always means a real change.
    if (s_instance && s_instance->m_maintance != on) {
        s_instance->m_maintance = on;
        emit s_instance->flagsChanged();
    }
}

void AppConfig::setUpdate(bool on)
{
    if (s_instance && s_instance->m_update != on) {
        s_instance->m_update = on;
        emit s_instance->flagsChanged();
    }
}

QString AppConfig::GetVersion()
{
    return Engine::instance() ? Engine::instance()->appInfo().version() : QStringLiteral(LUMORA_VERSION);
}

QDateTime AppConfig::GetDateTimeFormat(const QString &text)
{
    return DateText::parse(text);
}

void AppConfig::CheckMaintanceOrUpdate(const QString &text)
{
    if (s_instance)
        emit s_instance->answerToCheck(text);
}

const ServerConfig &AppConfig::servers()
{
    // Built once on first use, so this reference stays valid for the run; one into an instance
    // ends with that instance.
    static const ServerConfig defaults = [] {
        ServerConfig c;
        c.complete();
        return c;
    }();
    return s_instance ? s_instance->m_servers : defaults;
}

QString AppConfig::url(const QString &path)
{
    return servers().SV_URL + path;
}
