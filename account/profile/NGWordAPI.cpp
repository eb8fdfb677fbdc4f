#include "account/profile/NGWordAPI.h"

#include "net/http/RequestHelper.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "store/identity/Me.h"
#include "store/profile/ProfileDataManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// A list longer than any the operator keeps is not one.
constexpr qsizetype kMaxWords = 5000;

} // namespace

void NGWordAPI::setDataManager(ProfileDataManager *data)
{
    if (data != m_data) {
        m_data = data;
        emit dataManagerChanged();
    }
}

std::optional<QStringList> NGWordAPI::wordsOf(bool isDone, const QString &body)
{
    if (!isDone || AppConfig::isMaintance() || AppConfig::isUpdate())
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    const QJsonObject answer = doc.object();
    if (!doc.isObject() || answer.value(QLatin1String("error")).toBool(true)) {
        DebugLog::ShowError(QStringLiteral("NG words: REQUEST FAIL"));
        return std::nullopt;
    }
    const QJsonValue text =
        answer.value(QLatin1String("data")).toObject().value(QLatin1String("ng_words")).toArray().first();
    if (!text.isString())
        return std::nullopt;
    QStringList words = text.toString().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (words.size() > kMaxWords)
        return std::nullopt;
    DebugLog::Show(QStringLiteral("NG words: REQUEST SUCCESS* ") + QString::number(words.size()) +
                   QStringLiteral(" words"));
    return words;
}

void NGWordAPI::GetAllNGWords()
{
    if (!RequestHelper::HasInstance())
        return;
    const QString uuid = Me::HasInstance() ? Me::Instance()->getUuId() : QString();
    const QString url = AppConfig::url(AppConfig::API_NG_WORDS) + QStringLiteral("?uuid=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(uuid));
    RequestHelper *requests = RequestHelper::Instance();
    requests->GET_Request(url, [requests, data = m_data](bool isDone) {
        const std::optional<QStringList> words = wordsOf(isDone, requests->text);
        if (words && data)
            data->NG_words = *words;
    });
}
