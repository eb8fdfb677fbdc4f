/*
 * Gathers the user's profile and device details into one map of strings. keep() reads the stored
 * values, has record() build the map, and puts it on the shared DataManager in place of the one
 * before.
 */
#include "screens/settings/HeaderWebView.h"

#include "net/status/DataManager.h"
#include "platform/devices/AppInfo.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"

namespace HeaderWebView {

namespace {
QString base64(const QString &text)
{
    // Base64 is pure ASCII, so fromLatin1() loses nothing, even for a Japanese name.
    return QString::fromLatin1(text.toUtf8().toBase64());
}
} // namespace

QVariantMap record(const QString &uuid, const QString &name, const QString &birthday, const AppInfo &app)
{
    // The division drops the remainder: 1,572,864 free bytes give "1". A negative figure is raised
    // to 0 first.
    constexpr qint64 kMegabyte = 1024 * 1024;
    return {
        {QStringLiteral("uuid"), uuid},
        {QStringLiteral("user_name"), base64(name)},
        {QStringLiteral("birth_day"), base64(birthday)},
        {QStringLiteral("name_device"), app.deviceName()},
        {QStringLiteral("version"), app.systemName()},
        {QStringLiteral("app_version"), app.version()},
        {QStringLiteral("storage"), QString::number(qMax<qint64>(app.freeStorage(), 0) / kMegabyte)},
    };
}

void keep()
{
    DataManager *shared = DataManager::Instance();
    if (!shared)
        return;
    const Engine &engine = *Engine::instance();
    const Preferences &prefs = engine.preferences();
    // HasInstance() is asked before Instance(); without an identity the record still goes out,
    // with an empty uuid.
    const QString uuid = Me::HasInstance() ? Me::Instance()->getUuId() : QString();
    shared->headerWebView = record(uuid, prefs.getString(PrefKeys::UserName),
                                   prefs.getString(PrefKeys::UserBirthday), engine.appInfo());
}

} // namespace HeaderWebView
