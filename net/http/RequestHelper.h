#pragma once

#include "net/http/PictureDecoder.h"
#include "net/http/Sprite.h"
#include "platform/config/TransferLimits.h"
#include "platform/SingletonComponent.h"
#include "sound/SoundClip.h"

#include <deque>
#include <functional>
#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QtQml/qqmlregistration.h>

class QNetworkReply;
class QNetworkRequest;

// The app's HTTP layer: starts a request, keeps the answer body in `text`, recognises the
// server's maintenance and update answers, and calls the caller back exactly once on the main
// thread. When it first wakes it asks for the maintenance status, the first request of a run.
// Every request is bounded in size and time; downloads wait in a queue with a few in flight, and
// pictures are decoded off the main thread at the size asked for.
class RequestHelper : public QObject, public SingletonComponent<RequestHelper>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using Fields = QList<QPair<QString, QString>>;
    using CallBackURL = std::function<void(bool isDone)>;
    // A failed download hands on a null image (and a sprite of a null image).
    using CallBackDownloadImage = std::function<void(bool isDone, const Sprite &sprite)>;
    using CallBackDownloadAudioClip = std::function<void(bool isDone, const SoundClip &clip)>;
    using CallBackDownloadImageTexture = std::function<void(bool isDone, const QImage &texture)>;
    using CallBackDownloadImageTextureSprites =
        std::function<void(bool isDone, const QImage &texture, const Sprite &sprite)>;
    using CallBackDownloadPicture = std::function<void(bool isDone, const DownloadedPicture &picture)>;

    explicit RequestHelper(QObject *parent = nullptr);
    ~RequestHelper() override;

    // The body of the most recent answer; callbacks read it before they wait for anything.
    QString text;

    void GET_Request(const QString &url, CallBackURL callback);
    // Without the answer check; the body is logged.
    void GET_Request_Status(const QString &url, CallBackURL callback);
    // fields go out as an URL-encoded form in their order.
    void POST_Request(const QString &url, const Fields &fields, CallBackURL callback);
    void POST_Request_NotAuthor(const QString &url, const Fields &fields, CallBackURL callback);
    // The body is the field "affiliate" (or `key`), sent as JSON.
    void POST_JSON_Request(const QString &url, const Fields &fields, CallBackURL callback);
    void POST_JSON_Request_Key(const QString &url, const Fields &fields, const QString &key,
                               CallBackURL callback);
    void PUT_Request(const QString &url, const QString &data, CallBackURL callback);
    // Calls back true whenever the request completed; the body is not read.
    void DELETE_Request(const QString &url, CallBackURL callback);

    // The picture comes decoded within box, with its file to decode it again at another size.
    void CallRequestDownloadPicture(const QString &url, const QSize &box, CallBackDownloadPicture callback);
    // These three decode within about a screen (PictureDecoder::kScreenBox).
    void CallRequestDownloadImage(const QString &url, CallBackDownloadImage callback);
    void CallRequestDownloadImageTextureSprite(const QString &url,
                                               CallBackDownloadImageTextureSprites callback);
    void CallRequestDownloadImageTexture(const QString &url, CallBackDownloadImageTexture callback);
    // The sound is kept as a file in the data folder, named after the address's file name.
    void CallRequestDownloadAudioClip(const QString &url, CallBackDownloadAudioClip callback);

    // The answer check: sets the flags from the body and opens the matching popup, except in the
    // splash scene while DataManager's isRecallMe is clear (the title acts on the flags there).
    static void GetTextIsMaintance(const QString &body);

    // The composition root makes the service at start-up and starts it once the first scene
    // has drawn.
    void start();

signals:
    // The maintenance-status request of the start finished (isDone) or failed; the body is in text.
    void statusAnswered(bool isDone);

private:
    enum class Check
    {
        Answer,
        None
    };
    using DownloadDone = std::function<void(bool isDone, const QByteArray &body)>;
    struct Download
    {
        QUrl url;
        TransferLimit limit;
        DownloadDone done;
    };

    QNetworkRequest apiRequest(const QString &url, const QByteArray &contentType) const;
    void send(QNetworkReply *reply, Check check, CallBackURL callback);
    void postJson(const QString &url, const Fields &fields, const QString &key, CallBackURL callback);
    // A plain GET without the common headers, queued; calls back with the body, or false.
    void download(const QString &url, const TransferLimit &limit, DownloadDone done);
    // Starts waiting downloads while fewer than the limit are in flight.
    void startWaiting();
    // A download decoded within about a screen; a null image when it failed.
    void downloadImage(const QString &url, std::function<void(const QImage &image)> done);

    QNetworkAccessManager m_network;
    std::deque<Download> m_waiting;
    int m_inFlight = 0;
};
