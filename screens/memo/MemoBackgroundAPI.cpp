#include "screens/memo/MemoBackgroundAPI.h"

#include "assets/PictureResponse.h"
#include "assets/PictureStore.h"
#include "net/http/PictureDecoder.h"
#include "net/http/PictureFile.h"
#include "net/http/RequestHelper.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "screens/memo/MemoBgList.h"
#include "store/identity/Me.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>

namespace {

// The list and thumbnail pictures of the scene, for QML.
class MemoBgPictures final : public QQuickAsyncImageProvider
{
public:
    std::shared_ptr<PictureStore> store = std::make_shared<PictureStore>(PictureBudget{16 << 20, 16 << 20});

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override
    {
        return PictureResponse::start(
            [store = store, key = id.toInt(), requestedSize] { return store->picture(key, requestedSize); });
    }
};

std::shared_ptr<PictureStore> picturesOf(QQmlEngine &engine)
{
    auto *known = dynamic_cast<MemoBgPictures *>(engine.imageProvider(MemoBackgroundAPI::kProviderName));
    if (!known) {
        known = new MemoBgPictures;
        engine.addImageProvider(MemoBackgroundAPI::kProviderName, known);
    }
    return known->store;
}

using Arrival = std::pair<bool, DownloadedPicture>;

Async<Arrival> fetch(const QString &address, const QSize &box)
{
    Async<Arrival> arrival;
    RequestHelper::Instance()->CallRequestDownloadPicture(
        address, box, [arrival](bool isDone, const DownloadedPicture &picture) {
            arrival.resolve(Arrival{isDone, picture});
        });
    return arrival;
}

} // namespace

MemoBackgroundAPI::MemoBackgroundAPI(QObject *parent) : QObject(parent)
{
    s_instance = this;
}

MemoBackgroundAPI::~MemoBackgroundAPI()
{
    forgetPictures();
}

void MemoBackgroundAPI::forgetPictures()
{
    if (m_pictures)
        for (const int key : std::exchange(m_keys, {}))
            m_pictures->forget(key);
}

MemoBackgroundAPI *MemoBackgroundAPI::instance()
{
    return s_instance;
}

void MemoBackgroundAPI::componentComplete()
{
    Engine::instance()->frames().start(
        [](MemoBackgroundAPI *self) -> Routine {
            co_await wait(kStartDelaySeconds);
            self->GetAllBackground();
        }(this),
        this);
}

QString MemoBackgroundAPI::cachePath(const QString &imageAddress)
{
    const QString name = MemoBgList::cacheName(imageAddress);
    return name.isEmpty() ? QString()
                          : QDir(Engine::instance()->dataFolder()).filePath(QStringLiteral("data/") + name);
}

void MemoBackgroundAPI::GetAllBackground()
{
    if (!RequestHelper::HasInstance())
        return;
    RequestHelper *http = RequestHelper::Instance();
    const QString uuid = Me::HasInstance() ? Me::Instance()->getUuId() : QString();
    const QString url = AppConfig::url(AppConfig::API_MEMO_BG) + QStringLiteral("?uuid=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(uuid));
    http->GET_Request(url, [self = QPointer<MemoBackgroundAPI>(this), http](bool isDone) {
        if (!self || !isDone || AppConfig::isMaintance() || AppConfig::isUpdate())
            return;
        const std::optional<QList<TMemoBg>> list = MemoBgList::parse(http->text.toUtf8());
        if (!list) {
            qCWarning(lumoraLog, "memo background: REQUEST FAIL");
            return;
        }
        self->useList(*list);
    });
}

void MemoBackgroundAPI::useList(const QList<TMemoBg> &backgrounds)
{
    ++m_generation;
    forgetPictures();
    m_set.MemoBgs = backgrounds;
    emit changed();
    for (int index = 0; index < m_set.MemoBgs.size(); ++index) {
        DownloadMemoBackground(index);
        DownloadMemoListBackground(index);
        DownloadMemoThumbImage(index);
    }
}

TMemoBg *MemoBackgroundAPI::current(int generation, int index)
{
    if (generation != m_generation || index < 0 || index >= m_set.MemoBgs.size())
        return nullptr;
    return &m_set.MemoBgs[index];
}

void MemoBackgroundAPI::DownloadMemoBackground(int index)
{
    if (TMemoBg *bg = current(m_generation, index))
        Engine::instance()->frames().start(downloadFull(m_generation, index, bg->image), this);
}

void MemoBackgroundAPI::DownloadMemoListBackground(int index)
{
    if (TMemoBg *bg = current(m_generation, index))
        Engine::instance()->frames().start(downloadSmall(m_generation, index, Kind::List, bg->list_image),
                                           this);
}

void MemoBackgroundAPI::DownloadMemoThumbImage(int index)
{
    if (TMemoBg *bg = current(m_generation, index))
        Engine::instance()->frames().start(downloadSmall(m_generation, index, Kind::Thumb, bg->thumb_image),
                                           this);
}

Routine MemoBackgroundAPI::downloadFull(int generation, int index, QString address)
{
    const QString path = cachePath(address);
    if (path.isEmpty()) {
        qCWarning(lumoraLog, "memo background: no usable picture for background %d", index);
        co_return;
    }
    if (QFileInfo::exists(path)) {
        co_await nextFrame();
        if (PictureFile::isCachedPicture(path)) {
            if (TMemoBg *bg = current(generation, index)) {
                bg->Bg_sprite = QUrl::fromLocalFile(path);
                emit changed();
            }
            co_return;
        }
        qCWarning(lumoraLog, "memo background: the cached %s is no picture; it is downloaded again",
                  qPrintable(path));
    }
    if (!RequestHelper::HasInstance())
        co_return;
    const Arrival arrived = co_await fetch(address, PictureDecoder::kScreenBox);
    if (!arrived.first || arrived.second.image.isNull()) {
        qCWarning(lumoraLog, "memo background: %s did not arrive", qPrintable(address));
        co_return;
    }
    QString error;
    QUrl picture;
    // A picture that cannot be kept is still not drawn from memory: the editor reads files only.
    if (PictureFile::writePng(path, arrived.second, &error))
        picture = QUrl::fromLocalFile(path);
    else
        qCWarning(lumoraLog, "Error: %s", qPrintable(error));
    if (TMemoBg *bg = current(generation, index); bg && !picture.isEmpty()) {
        bg->Bg_sprite = picture;
        emit changed();
    }
}

Routine MemoBackgroundAPI::downloadSmall(int generation, int index, Kind kind, QString address)
{
    if (address.isEmpty() || !RequestHelper::HasInstance())
        co_return;
    const QSize box = kind == Kind::List ? kListBox : kThumbBox;
    const Arrival arrived = co_await fetch(address, box);
    if (!arrived.first || arrived.second.image.isNull()) {
        qCWarning(lumoraLog, "memo background: %s did not arrive", qPrintable(address));
        co_return;
    }
    TMemoBg *bg = current(generation, index);
    if (!bg)
        co_return;
    if (!m_pictures)
        m_pictures = picturesOf(Engine::instance()->qml());
    const int key = ++m_nextKey;
    if (!m_pictures->keep(key, arrived.second)) {
        qCWarning(lumoraLog, "memo background: %s is past the picture budget", qPrintable(address));
        co_return;
    }
    m_keys.append(key);
    const QUrl drawn(QStringLiteral("image://%1/%2").arg(kProviderName).arg(key));
    (kind == Kind::List ? bg->List_sprite : bg->Thumb_sprite) = drawn;
    emit changed();
}
