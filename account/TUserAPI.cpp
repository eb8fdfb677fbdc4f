#include "account/TUserAPI.h"

#include "net/http/RequestHelper.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/devices/AppInfo.h"
#include "platform/devices/PushService.h"
#include "platform/Engine.h"
#include "platform/json/JsonMapper.h"
#include "store/identity/Me.h"
#include "store/identity/TUser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

QString userUrl()
{
    return AppConfig::url(AppConfig::API_USER);
}

// Element 0 of an answer that is a JSON array of user records.
std::optional<TUser> firstUser(const QJsonArray &users)
{
    // first() must not be called on an empty array, so the emptiness test comes first.
    if (users.isEmpty() || !users.first().isObject())
        return std::nullopt;
    TUser user;
    JsonMapper::fromJson(users.first().toObject(), user);
    return user;
}

// The registration answer for the log, with the take-over code left out.
QString withoutTakeOverCode(const QString &text)
{
    // Qt's JSON objects and arrays are values, so these are copies. A change has to be written
    // back level by level: record into users, users into data, data into answer.
    QJsonObject answer = QJsonDocument::fromJson(text.toUtf8()).object();
    QJsonObject data = answer.value(QLatin1String("data")).toObject();
    QJsonArray users = data.value(QLatin1String("user")).toArray();
    for (qsizetype i = 0; i < users.size(); ++i) {
        QJsonObject record = users.at(i).toObject();
        if (record.contains(QLatin1String("passwd"))) {
            record.insert(QLatin1String("passwd"), QStringLiteral("***"));
            users.replace(i, record);
        }
    }
    // These inserts also run when the keys were absent, so an answer without users is logged as
    // {"data":{"user":[]}}.
    data.insert(QLatin1String("user"), users);
    answer.insert(QLatin1String("data"), data);
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// The plain answers of a profile post while the server is closed or wants an update; the post
// ends there, without a callback.
bool isAnnouncement(const QString &body)
{
    // "mente" and "update" must be the whole body, while "custom:" may stand anywhere in it and is
    // cut from the logged text: "custom:Back at noon" logs "Back at noon".
    if (body == QLatin1String("mente")) {
        DebugLog::Show(QStringLiteral("NowMaintenance"));
        return true;
    }
    if (body == QLatin1String("update")) {
        DebugLog::Show(QStringLiteral("AppUpdate"));
        return true;
    }
    if (body.contains(QLatin1String("custom:"))) {
        DebugLog::Show(QString(body).remove(QLatin1String("custom:")));
        return true;
    }
    return false;
}

// Copies the record of a profile or record post's answer into Me. An answer without a record
// reports false: the post reached no account.
void takeUser(bool ok, const QString &error, const QString &body, const QString &url, bool takeover,
              const TUserAPI::CallBackUserUpdate &callback)
{
    if (!ok) {
        DebugLog::Show(QStringLiteral("RequestProductsProgress: ") + error + QStringLiteral(" URL: ") + url);
        callback(false);
        return;
    }
    // The record is expected in a bare array here, not under data.user as in the registration. A
    // body that is no JSON array gives an empty one and so ends in the failure below.
    const auto user = firstUser(QJsonDocument::fromJson(body.toUtf8()).array());
    // A take-over makes the record this device's identity, so it must name a uuid. An ordinary
    // update is accepted without one.
    if (!user || (takeover && user->uuid.isEmpty())) {
        qCWarning(lumoraLog, "account: the answer holds no user record to take");
        callback(false);
        return;
    }
    if (takeover)
        Me::Instance()->TakeOverByJson(*user);
    else
        Me::Instance()->setByJson(*user);
    // Runs after Me has the record, so the callback can read the new values from Me.
    callback(true);
}

} // namespace

TUserAPI::TUserAPI(QObject *parent) : QObject(parent) {}

void TUserAPI::Registeruser()
{
    // The request layer is made with the other services and has started before the identity,
    // so the status request is the first of the run.
    sendRegistration();
}

// Builds its own field list instead of using profileForm, so device_token and is_ios appear at
// most once here, and the token is left out while it is empty.
void TUserAPI::sendRegistration()
{
    DebugLog::Show(QStringLiteral("REGISTER NEW USER"));
    Me *me = Me::Instance();
    FormFields fields;
    fields.add(QStringLiteral("uuid"), me->getUuId());
    fields.addIfSet(QStringLiteral("device_token"), me->getDeviceToken());
    fields.add(QStringLiteral("device_name"), Engine::instance()->appInfo().deviceName());
    fields.add(QStringLiteral("app_version"), AppConfig::GetVersion());
    fields.add(QStringLiteral("is_ios"), QStringLiteral("0"));
    fields.add(QStringLiteral("entry_date"), QStringLiteral("now"));
    RequestHelper *http = RequestHelper::Instance();
    // The callback is told only whether the request is done; the answer itself is taken from the
    // request layer's text.
    http->POST_Request(userUrl(), fields.fields(), [http](bool isDone) {
        // In these cases nothing is read and Me stays as it was; no new attempt is started here.
        if (!isDone || AppConfig::isMaintance() || AppConfig::isUpdate())
            return;
        readRegistration(http->text);
    });
}

void TUserAPI::readRegistration(const QString &text)
{
    AppConfig::CheckMaintanceOrUpdate(text);
    const QJsonObject answer = QJsonDocument::fromJson(text.toUtf8()).object();
    if (answer.value(QLatin1String("error")).toBool()) {
        DebugLog::Show(QStringLiteral("REQUEST FAIL"));
        return;
    }
    DebugLog::Show(QStringLiteral("Requesy succsss:") + withoutTakeOverCode(text));
    const auto user =
        firstUser(answer.value(QLatin1String("data")).toObject().value(QLatin1String("user")).toArray());
    if (!user) {
        qCWarning(lumoraLog, "account: the registration answer holds no user record");
        return;
    }
    // The record becomes this device's identity; one without a device id would leave it none.
    if (user->uuid.isEmpty()) {
        qCWarning(lumoraLog, "account: the registration answer's record has no uuid; the identity is kept");
        return;
    }
    Me *me = Me::Instance();
    me->TakeOverByJson(*user);
    if (user->device_token.isEmpty())
        return;
    PushService &push = Engine::instance()->pushService();
    const QString topic = QStringLiteral("group_id") + QString::number(me->getGroup());
    DebugLog::Show(QStringLiteral("Subscribe topic: ") + topic);
    push.subscribeToTopic(topic);
    push.subscribeToTopic(QStringLiteral("group_test"));
}

// Starting point for the calls that change this device's own user; the caller adds the fields to
// change, and what stays empty is not sent.
ProfileValues TUserAPI::mine()
{
    ProfileValues values;
    values.uuid = Me::Instance()->getUuId();
    values.user_id = Me::Instance()->getUserId();
    return values;
}

void TUserAPI::postProfile(const ProfileValues &values, CallBackUserUpdate callback)
{
    const bool takeover = !values.takeover.isEmpty();
    const QString url = userUrl();
    m_post.post(
        url, profileForm(values, AppConfig::GetVersion()),
        [url, takeover, callback = std::move(callback)](bool ok, const QString &error, const QString &body) {
            if (ok && isAnnouncement(body))
                return;
            takeUser(ok, error, body, url, takeover, callback);
        });
}

void TUserAPI::postRecord(const FormFields &form, CallBackUserUpdate callback)
{
    const QString url = userUrl();
    m_post.post(url, form,
                [url, callback = std::move(callback)](bool ok, const QString &error, const QString &body) {
                    takeUser(ok, error, body, url, false, callback);
                });
}

// A profile post that carries just the uuid beside the fixed fields. The record is not handed to
// the callback: it is written into Me, whichever uuid was asked for.
void TUserAPI::UserGet(const QString &uuid, CallBackUserUpdate callback)
{
    ProfileValues values;
    values.uuid = uuid;
    postProfile(values, std::move(callback));
}

void TUserAPI::UserUpdate(const QString &uuid, const QString &userId, const QString &deviceToken,
                          const QString &isPush, const QString &lastName, const QString &firstName,
                          const QString &passWord, const QString &takeover, const QString &birthM,
                          const QString &birthD, const QString &color, const QString &food,
                          const QString &DeviceName, const QString &EntryData, const QString &isiOS,
                          CallBackUserUpdate callback)
{
    postProfile({uuid, userId, deviceToken, DeviceName, EntryData, isiOS, isPush, lastName, firstName,
                 passWord, takeover, birthM, birthD, color, food},
                std::move(callback));
}

void TUserAPI::UserUpdate(const QString &uuid, const QString &userId, const QString &deviceToken,
                          const QString &isPush, CallBackUserUpdate callback)
{
    ProfileValues values;
    values.uuid = uuid;
    values.user_id = userId;
    values.device_token = deviceToken;
    values.is_push = isPush;
    values.device_name = QStringLiteral("Test");
    values.entry_date = QStringLiteral("now");
    values.is_ios = QStringLiteral("1");
    postProfile(values, std::move(callback));
}

// Sends this device's own uuid and user id along with the code and password. A non-empty code
// makes postProfile replace the identity with the answer's record; with an empty one the answer is
// taken as an ordinary update.
void TUserAPI::UserTakeOver(const QString &passWord, const QString &takeover, CallBackUserUpdate callback)
{
    ProfileValues values = mine();
    values.passwd = passWord;
    values.takeover = takeover;
    postProfile(values, std::move(callback));
}

void TUserAPI::UserUpdatePasswd(const QString &uuid, const QString &userId, const QString &passWord,
                                CallBackUserUpdate callback)
{
    ProfileValues values;
    values.uuid = uuid;
    values.user_id = userId;
    values.passwd = passWord;
    postProfile(values, std::move(callback));
}

void TUserAPI::UserUpdateName(const QString &uuid, const QString &userId, const QString &lastName,
                              const QString &firstName, CallBackUserUpdate callback)
{
    ProfileValues values;
    values.uuid = uuid;
    values.user_id = userId;
    values.last_name = lastName;
    values.first_name = firstName;
    postProfile(values, std::move(callback));
}

// Same update for this device's own user, with the ids read from Me.
void TUserAPI::UserUpdateName(const QString &lastName, const QString &firstName, CallBackUserUpdate callback)
{
    const ProfileValues me = mine();
    UserUpdateName(me.uuid, me.user_id, lastName, firstName, std::move(callback));
}

void TUserAPI::UserUpdateBirthDay(const QString &birthM, const QString &birthD, CallBackUserUpdate callback)
{
    ProfileValues values = mine();
    values.birth_m = birthM;
    values.birth_d = birthD;
    postProfile(values, std::move(callback));
}

// An empty colour is dropped from the form, so this call cannot send a cleared value. The same
// goes for the food and for each part of the birthday.
void TUserAPI::UserUpdateColor(const QString &color, CallBackUserUpdate callback)
{
    ProfileValues values = mine();
    values.color = color;
    postProfile(values, std::move(callback));
}

void TUserAPI::UserUpdateFood(const QString &food, CallBackUserUpdate callback)
{
    ProfileValues values = mine();
    values.food = food;
    postProfile(values, std::move(callback));
}

// Goes through postRecord with plain add, so an empty chara_id or is_tutofinish is still sent as
// an empty field. The user is named by the uuid alone.
void TUserAPI::TutoFinish(const QString &charaId, const QString &isTutoFinish, CallBackUserUpdate callback)
{
    FormFields form;
    form.add(QStringLiteral("uuid"), Me::Instance()->getUuId());
    form.add(QStringLiteral("chara_id"), charaId);
    form.add(QStringLiteral("is_tutofinish"), isTutoFinish);
    postRecord(form, std::move(callback));
}

void TUserAPI::ChangeCharaId(const QString &charaId, CallBackUserUpdate callback)
{
    FormFields form;
    form.add(QStringLiteral("uuid"), Me::Instance()->getUuId());
    form.add(QStringLiteral("chara_id"), charaId);
    postRecord(form, std::move(callback));
}
