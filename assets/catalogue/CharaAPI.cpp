/*
 * Requests the catalogue over HTTP with the user's id and passes a usable answer to Chara.
 * CharaUpdate() sends the request and returns; when the reply finishes, readAnswer() sorts out
 * maintenance, update and error answers, and only a master_data object reaches setCatalogue(). The
 * callback runs last and reports the transfer, not whether a catalogue was found.
 */
#include "assets/catalogue/CharaAPI.h"

#include "assets/catalogue/Chara.h"
#include "net/http/BoundedTransfer.h"
#include "net/http/RequestHelper.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "store/identity/Me.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

CharaAPI::CharaAPI(Chara *chara) : QObject(chara), m_chara(chara) {}

void CharaAPI::CharaUpdate(CallBack callback)
{
    const Me *me = Me::Instance();
    // Percent-encoded so that a character such as '&' in the id cannot end the query value;
    // without a Me the id is sent empty.
    const QString uuid = me ? QString::fromLatin1(QUrl::toPercentEncoding(me->getUuId())) : QString();
    QNetworkRequest request =
        BoundedTransfer::request(QUrl(AppConfig::url(AppConfig::API_DATA) + QStringLiteral("?uuid=") + uuid));
    request.setRawHeader("os", AppConfig::GetOS().toUtf8());
    request.setRawHeader("Version", AppConfig::GetVersion().toUtf8());
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    QNetworkReply *reply = m_network.get(request);
    BoundedTransfer::watch(reply, BoundedTransfer::limits().api);
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback)] {
        // Deletion waits for the event loop, so the reply can still be read below and is not
        // destroyed inside its own signal.
        reply->deleteLater();
        // An HTTP error status still brings an answer to read; only a transfer without one fails.
        if (!BoundedTransfer::answered(reply)) {
            DebugLog::ShowError(QStringLiteral("Chara update failed: ") + reply->errorString());
            callback(false);
            return;
        }
        // Must precede the callback, which announces the catalogue and builds pictures from it.
        readAnswer(QString::fromUtf8(reply->readAll()));
        callback(true);
    });
}

void CharaAPI::readAnswer(const QString &text)
{
    // Asked while the splash plays: there the flags are only recorded, as for every request of
    // the layer, and the title acts on them.
    RequestHelper::GetTextIsMaintance(text);
    if (AppConfig::isMaintance() || AppConfig::isUpdate())
        return;
    // Text that is not a JSON object becomes an empty object here and ends at the master_data
    // check.
    const QJsonObject answer = QJsonDocument::fromJson(text.toUtf8()).object();
    if (answer.value(QLatin1String("error")).toBool()) {
        DebugLog::Show(QStringLiteral("REQUEST FAIL"));
        return;
    }
    const QJsonValue masterData =
        answer.value(QLatin1String("data")).toObject().value(QLatin1String("master_data"));
    if (!masterData.isObject()) {
        qCWarning(lumoraLog, "catalogue: the answer has no master_data object");
        return;
    }
    DebugLog::Show(QStringLiteral("Requesy succsss") +
                   QString::fromUtf8(QJsonDocument(masterData.toObject()).toJson(QJsonDocument::Compact)));
    m_chara->setCatalogue(TDataClass::fromJson(masterData.toObject()));
}
