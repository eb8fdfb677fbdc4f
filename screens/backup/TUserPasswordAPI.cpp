#include "screens/backup/TUserPasswordAPI.h"

#include "account/DirectFormPost.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "store/identity/Me.h"

namespace {

const char *nameOf(int operation)
{
    static const char *const names[] = {"Request", "Setting", "Confirm", "Takeover"};
    return names[operation];
}

} // namespace

TUserPasswordAPI::TUserPasswordAPI(QObject *parent) : QObject(parent), m_post(new DirectFormPost(this)) {}

TUserPasswordAPI::~TUserPasswordAPI() = default;

void TUserPasswordAPI::Request(CallBack callback)
{
    post(Operation::Request, {}, {}, std::move(callback));
}

void TUserPasswordAPI::Setting(const QString &userPasswd, CallBack callback)
{
    post(Operation::Setting, {}, userPasswd, std::move(callback));
}

void TUserPasswordAPI::Confirm(const QString &passwd, const QString &userPasswd, CallBack callback)
{
    post(Operation::Confirm, passwd, userPasswd, std::move(callback));
}

void TUserPasswordAPI::Takeover(const QString &passwd, const QString &userPasswd, CallBack callback)
{
    post(Operation::Takeover, passwd, userPasswd, std::move(callback));
}

void TUserPasswordAPI::post(Operation operation, const QString &passwd, const QString &userPasswd,
                            CallBack callback)
{
    FormFields form;
    form.add(QStringLiteral("uuid"), Me::HasInstance() ? Me::Instance()->getUuId() : QString());
    form.addIfSet(QStringLiteral("passwd"), passwd);
    form.addIfSet(QStringLiteral("user_passwd"), userPasswd);
    if (operation == Operation::Setting)
        form.add(QStringLiteral("setting"), QStringLiteral("1"));
    if (operation == Operation::Confirm)
        form.add(QStringLiteral("confirm"), QStringLiteral("1"));
    if (operation == Operation::Takeover)
        form.add(QStringLiteral("takeover"), QStringLiteral("1"));
    const QString url = AppConfig::url(AppConfig::API_USER_PASSWD);
    m_post->post(url, form, [operation, url, callback](bool ok, const QString &error, const QString &body) {
        const char *name = nameOf(int(operation));
        if (!ok) {
            // The form carries the codes: only the operation and the address are told.
            DebugLog::Show(QStringLiteral("TUserPasswordAPI: ") + QLatin1String(name) + QStringLiteral(" (") +
                           error + QStringLiteral(") URL: ") + url);
            callback(false, std::nullopt);
            return;
        }
        DebugLog::Show(QStringLiteral("TUserPasswordAPI Success: ") + QLatin1String(name));
        const std::optional<Restore> restore = Restore::read(body.toUtf8());
        if (!restore) {
            qCWarning(lumoraLog, "take-over: the %s answer is not a take-over answer", name);
            callback(false, std::nullopt);
            return;
        }
        if (operation != Operation::Takeover) {
            callback(true, restore);
            return;
        }
        if (restore->t_user.isEmpty() || !Me::HasInstance()) {
            callback(false, std::nullopt);
            return;
        }
        Me::Instance()->TakeOverByJson(restore->t_user.first());
        callback(true, std::nullopt);
    });
}
