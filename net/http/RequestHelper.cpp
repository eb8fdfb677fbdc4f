/*
 * Carries HTTP traffic: text requests to the API, and downloads of pictures and sounds. Text
 * requests other than DELETE end in send(), which leaves the answer in the shared text member and
 * then calls back, so a callback must read text before another answer replaces it. Downloads share
 * one queue with a cap on how many run at once, and get their bytes directly. Pictures are then
 * decoded on worker threads, while sounds are written to disk and loaded from there.
 */
#include "net/http/RequestHelper.h"

#include "net/http/AnswerCheck.h"
#include "net/http/BoundedTransfer.h"
#include "net/http/FormFields.h"
#include "net/status/DataManager.h"
#include "net/status/StatusAppAPI.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QByteArray kForm = QByteArrayLiteral("application/x-www-form-urlencoded");
const QByteArray kJson = QByteArrayLiteral("application/json; charset=utf-8");

// The file name a downloaded sound is kept under: the address's last path part with anything
// but letters, digits, "-", "_" and "." taken out, so no address can reach outside the folder.
QString safeBaseName(const QUrl &url)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString name = url.fileName().remove(unsafe);
    // Dots go last because removing another character can expose one: "!.a.wav" becomes ".a.wav",
    // then "a.wav".
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("clip") : name;
}

} // namespace

RequestHelper::RequestHelper(QObject *parent) : QObject(parent)
{
    Register(this);
}

RequestHelper::~RequestHelper()
{
    Unregister(this);
}

void RequestHelper::start()
{
    StatusAppAPI::GetStatusApp(*this);
}

// Serves the text requests only; downloads call BoundedTransfer::request() directly and carry none
// of these headers.
QNetworkRequest RequestHelper::apiRequest(const QString &url, const QByteArray &contentType) const
{
    DebugLog::Show(QStringLiteral("tavrin ") + url);
    QNetworkRequest request = BoundedTransfer::request(QUrl(url));
    request.setRawHeader("Content-Type", contentType);
    request.setRawHeader("os", AppConfig::GetOS().toUtf8());
    request.setRawHeader("Version", AppConfig::GetVersion().toUtf8());
    return request;
}

// The callback's flag tells that the server answered, not that it agreed: a complete 404 or 500
// answer gives true, a timeout or dropped connection false. On failure text keeps the previous
// answer, so a callback must look at the flag first.
void RequestHelper::send(QNetworkReply *reply, Check check, CallBackURL callback)
{
    // The request's redirect policy waits for an approval that watch() gives; without this call a
    // redirected transfer would not go on, and no size cap or deadline would apply.
    BoundedTransfer::watch(reply, BoundedTransfer::limits().api);
    connect(reply, &QNetworkReply::finished, this, [this, reply, check, callback = std::move(callback)] {
        reply->deleteLater();
        if (!BoundedTransfer::answered(reply)) {
            qCWarning(lumoraLog, "http: %s failed: %s", qPrintable(reply->url().toString()),
                      qPrintable(reply->errorString()));
            callback(false);
            return;
        }
        text = QString::fromUtf8(reply->readAll());
        // Done before the callback, which so finds the flags of AppConfig already matching this
        // answer.
        if (check == Check::Answer)
            GetTextIsMaintance(text);
        callback(true);
    });
}

void RequestHelper::GET_Request(const QString &url, CallBackURL callback)
{
    send(m_network.get(apiRequest(url, kForm)), Check::Answer, std::move(callback));
}

// The answer is not searched for an announcement, so the flags of AppConfig stay as they were and
// no popup opens.
void RequestHelper::GET_Request_Status(const QString &url, CallBackURL callback)
{
    send(m_network.get(apiRequest(url, kForm)), Check::None,
         [this, callback = std::move(callback)](bool isDone) {
             if (isDone)
                 DebugLog::Show(QStringLiteral("Status: ") + text);
             callback(isDone);
         });
}

void RequestHelper::POST_Request(const QString &url, const Fields &fields, CallBackURL callback)
{
    FormFields form;
    // Empty values are sent too, as "name=".
    for (const auto &[name, value] : fields)
        form.add(name, value);
    send(m_network.post(apiRequest(url, kForm), form.encoded()), Check::Answer, std::move(callback));
}

void RequestHelper::POST_Request_NotAuthor(const QString &url, const Fields &fields, CallBackURL callback)
{
    POST_Request(url, fields, std::move(callback));
}

void RequestHelper::POST_JSON_Request(const QString &url, const Fields &fields, CallBackURL callback)
{
    postJson(url, fields, QStringLiteral("affiliate"), std::move(callback));
}

void RequestHelper::POST_JSON_Request_Key(const QString &url, const Fields &fields, const QString &key,
                                          CallBackURL callback)
{
    postJson(url, fields, key, std::move(callback));
}

// The body is the value of the first field named key, unchanged; other fields are ignored. With
// a=1, affiliate={"x":2} and the key "affiliate" it is {"x":2}. When no field matches, the request
// still goes out with an empty body.
void RequestHelper::postJson(const QString &url, const Fields &fields, const QString &key,
                             CallBackURL callback)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (name == key) {
            body = value.toUtf8();
            break;
        }
    }
    // The body is JSON, so it is declared as JSON.
    send(m_network.post(apiRequest(url, kJson), body), Check::Answer, std::move(callback));
}

void RequestHelper::PUT_Request(const QString &url, const QString &data, CallBackURL callback)
{
    DebugLog::Show(QStringLiteral("PUT: ") + data);
    // Its own type replaces the form type of the common headers.
    send(m_network.put(apiRequest(url, "application/json"), data.toUtf8()), Check::Answer,
         std::move(callback));
}

// Goes around send(): the body is not read, so text keeps an earlier answer and no announcement is
// looked for.
void RequestHelper::DELETE_Request(const QString &url, CallBackURL callback)
{
    QNetworkReply *reply = m_network.deleteResource(apiRequest(url, kForm));
    BoundedTransfer::watch(reply, BoundedTransfer::limits().api);
    connect(reply, &QNetworkReply::finished, this, [reply, callback = std::move(callback)] {
        reply->deleteLater();
        callback(BoundedTransfer::answered(reply));
    });
}

void RequestHelper::download(const QString &url, const TransferLimit &limit, DownloadDone done)
{
    // Cleared at the call, even when the transfer itself has to wait its turn.
    text.clear();
    m_waiting.push_back({QUrl(url), limit, std::move(done)});
    startWaiting();
}

// Starts downloads in the order asked until the cap is reached, and runs again whenever one ends.
// With a cap of 2 and three queued, two start at once and the third when either finishes.
void RequestHelper::startWaiting()
{
    while (m_inFlight < BoundedTransfer::limits().downloadsInFlight && !m_waiting.empty()) {
        Download next = std::move(m_waiting.front());
        m_waiting.pop_front();
        QNetworkReply *reply = m_network.get(BoundedTransfer::request(next.url));
        BoundedTransfer::watch(reply, next.limit);
        ++m_inFlight;
        connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(next.done)] {
            reply->deleteLater();
            // The slot is freed before done() runs, so a download asked for inside done() can
            // already use it.
            --m_inFlight;
            // Stricter than send(): an HTTP error status fails, so a 404 page is not taken for a
            // picture or a sound.
            if (!BoundedTransfer::succeeded(reply)) {
                qCWarning(lumoraLog, "http: download of %s failed: %s", qPrintable(reply->url().toString()),
                          qPrintable(reply->errorString()));
                done(false, {});
            } else {
                done(true, reply->readAll());
            }
            startWaiting();
        });
    }
}

// The queue slot is already free while the picture is decoded. Bytes that are no picture give
// false and a null image, but the file is still handed over; a failed download gives an empty
// picture.
void RequestHelper::CallRequestDownloadPicture(const QString &url, const QSize &box,
                                               CallBackDownloadPicture callback)
{
    download(url, BoundedTransfer::limits().picture,
             [this, url, box, callback = std::move(callback)](bool isDone, const QByteArray &body) {
                 if (!isDone) {
                     callback(false, {});
                     return;
                 }
                 auto *decoding = new QFutureWatcher<DownloadedPicture>(this);
                 // Connected before setFuture(), so that a decoding that ends quickly is not
                 // missed; the callback runs in the helper's thread, not in the pool.
                 connect(decoding, &QFutureWatcherBase::finished, this, [decoding, url, callback] {
                     decoding->deleteLater();
                     const DownloadedPicture picture = decoding->result();
                     if (picture.image.isNull())
                         qCWarning(lumoraLog, "http: %s is not a picture the app shows", qPrintable(url));
                     callback(!picture.image.isNull(), picture);
                 });
                 decoding->setFuture(QtConcurrent::run(&PictureDecoder::threads(),
                                                       &PictureDecoder::decodeDownload, body, box));
             });
}

// The success flag can be ignored, since a failed download brings a null image too; the methods
// below derive their own flag from that.
void RequestHelper::downloadImage(const QString &url, std::function<void(const QImage &)> done)
{
    CallRequestDownloadPicture(
        url, PictureDecoder::kScreenBox,
        [done = std::move(done)](bool, const DownloadedPicture &picture) { done(picture.image); });
}

void RequestHelper::CallRequestDownloadImage(const QString &url, CallBackDownloadImage callback)
{
    downloadImage(url, [callback = std::move(callback)](const QImage &image) {
        callback(!image.isNull(), image.isNull() ? Sprite{} : Sprite::wholeImage(image));
    });
}

void RequestHelper::CallRequestDownloadImageTextureSprite(const QString &url,
                                                          CallBackDownloadImageTextureSprites callback)
{
    downloadImage(url, [callback = std::move(callback)](const QImage &texture) {
        // The sprite gets a picture of its own, so a caller that changes one leaves the other.
        callback(!texture.isNull(), texture,
                 texture.isNull() ? Sprite{} : Sprite::wholeImage(texture.copy()));
    });
}

void RequestHelper::CallRequestDownloadImageTexture(const QString &url, CallBackDownloadImageTexture callback)
{
    downloadImage(url, [callback = std::move(callback)](const QImage &texture) {
        callback(!texture.isNull(), texture);
    });
}

void RequestHelper::CallRequestDownloadAudioClip(const QString &url, CallBackDownloadAudioClip callback)
{
    download(url, BoundedTransfer::limits().sound,
             [url, callback = std::move(callback)](bool isDone, const QByteArray &body) {
                 if (!isDone) {
                     callback(false, {});
                     return;
                 }
                 const QDir folder(QDir(Engine::instance()->dataFolder()).filePath(QStringLiteral("data")));
                 folder.mkpath(QStringLiteral("."));
                 const QString fileName = safeBaseName(QUrl(url));
                 const QString path = folder.filePath(fileName);
                 QSaveFile file(path);
                 // The new bytes are at path only after commit(), so the clip is loaded after it.
                 // A short write fails before the commit and leaves an earlier file untouched.
                 if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
                     qCWarning(lumoraLog, "http: cannot keep the sound of %s: %s", qPrintable(url),
                               qPrintable(file.errorString()));
                     callback(false, {});
                     return;
                 }
                 // Only the last extension is taken off: "a.b.wav" gives "a.b".
                 const SoundClip clip = SoundClip::fromWavFile(QFileInfo(fileName).completeBaseName(), path);
                 if (clip.isNull())
                     qCWarning(lumoraLog, "http: %s is not a sound the app can play", qPrintable(url));
                 callback(!clip.isNull(), clip);
             });
}

// The flags are set in any scene. The popup is held back in "Splash", unless a DataManager exists
// with isRecallMe set.
void RequestHelper::GetTextIsMaintance(const QString &body)
{
    const AnswerCheck::Announcement announcement = AnswerCheck::apply(body);
    const DataManager *shared = DataManager::Instance();
    const bool recordOnly = Engine::instance()->scenes().activeSceneName() == QLatin1String("Splash") &&
                            !(shared && shared->isRecallMe);
    if (!recordOnly)
        AnswerCheck::openPopup(announcement);
}
