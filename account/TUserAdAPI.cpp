#include "account/TUserAdAPI.h"

#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "store/identity/Me.h"

namespace {

QString myUserId()
{
    const Me *me = Me::Instance();
    // Without a Me the id is empty, and the form then leaves user_id out.
    return me ? me->getUserId() : QString();
}

} // namespace

TUserAdAPI::TUserAdAPI(QObject *parent) : QObject(parent) {}

void TUserAdAPI::UpdateAdvertiseId(const QString &advertisingId, CallBack callback)
{
    UserAdUpdate(myUserId(), advertisingId, QString(), std::move(callback));
}

void TUserAdAPI::UpdateIdfa(const QString &idfa, CallBack callback)
{
    UserAdUpdate(myUserId(), QString(), idfa, std::move(callback));
}

void TUserAdAPI::UserAdUpdate(const QString &userId, const QString &advertisingId, const QString &idfa,
                              CallBack callback)
{
    FormFields form;
    form.addIfSet(QStringLiteral("user_id"), userId);
    form.addIfSet(QStringLiteral("advertising_id"), advertisingId);
    form.addIfSet(QStringLiteral("idfa"), idfa);
    const QString url = AppConfig::url(AppConfig::API_USER_AD);
    m_post.post(url, form,
                [url, callback = std::move(callback)](bool ok, const QString &error, const QString &) {
                    if (!ok)
                        DebugLog::Show(QStringLiteral("UserAdUpdateProgress: ") + error +
                                       QStringLiteral(" URL: ") + url);
                    callback(ok);
                });
}
