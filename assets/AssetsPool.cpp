/*
 * Supplies the talk scene with the catalogue's pictures and with weather lines chosen by the
 * clock. A pool is built with its downloads already requested and kept in DataManager, so a later
 * scene takes up the same one. The scene's pool is also handed to the image provider that QML
 * reads from. Pictures that arrive later are passed on through the pool's signal.
 */
#include "assets/AssetsPool.h"

#include "assets/catalogue/Chara.h"
#include "assets/StampImageProvider.h"
#include "assets/StampPool.h"
#include "assets/weather/WeatherLines.h"
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

#include <QQmlEngine>

AssetsPool::AssetsPool(QObject *parent) : QObject(parent), media(AppMedia::load(AppMedia::defaultFolder())) {}

AssetsPool::~AssetsPool() = default;

AssetsPool *AssetsPool::instance()
{
    return s_instance;
}

void AssetsPool::componentComplete()
{
    // The last scene to complete wins. The pointer is a QPointer, so it turns null once that
    // object is deleted.
    s_instance = this;
    if (QQmlEngine *qml = qmlEngine(this)) {
        // The engine keeps the provider under its name, so a later scene finds it again. The cast
        // relies on nothing else being registered under that name.
        m_provider = static_cast<StampImageProvider *>(qml->imageProvider(StampImageProvider::NAME));
        if (!m_provider) {
            m_provider = new StampImageProvider;
            qml->addImageProvider(StampImageProvider::NAME, m_provider);
        }
    }
    // Once the rest of the scene is complete, so the talk screen hears it.
    QMetaObject::invokeMethod(this, &AssetsPool::open, Qt::QueuedConnection);
}

void AssetsPool::open()
{
    getStampNew();
    // Sent after the attempt to get a pool, whether or not there is one yet.
    emit poolReady();
}

void AssetsPool::getStampNew()
{
    DataManager *shared = DataManager::Instance();
    if (shared && shared->Stamp) {
        // The same pool again is no change, so stampsRebuilt is not sent a second time.
        if (Stamp != shared->Stamp)
            usePool(shared->Stamp);
        return;
    }
    std::shared_ptr<StampPool> pool = fillPool();
    if (!pool)
        return;
    // This must come before the move below, which empties the local pointer; usePool connects to
    // the pool and needs a real one.
    usePool(pool);
    if (shared)
        shared->Stamp = std::move(pool);
}

void AssetsPool::fillSharedPool()
{
    DataManager *shared = DataManager::Instance();
    // Without a catalogue this stores null, so a later call tries again.
    if (shared && !shared->Stamp)
        shared->Stamp = fillPool();
}

std::shared_ptr<StampPool> AssetsPool::fillPool()
{
    const Chara *chara = Chara::Instance();
    if (!chara || !chara->isSetData())
        return nullptr;
    const TDataClass &items = chara->Items;
    const qsizetype stamps = items.stamp.size();
    // Stamps come first, then images. With 12 stamps and 5 images the pool has 17 positions: 12 is
    // the first image and 16 the last.
    auto pool = std::make_shared<StampPool>(stamps + items.image.size());
    for (qsizetype p = 0; p < pool->size(); ++p) {
        const TContentRecord &record = p < stamps ? items.stamp.at(p) : items.image.at(p - stamps);
        _downloadImageNew(pool, int(p), record.file_name);
    }
    return pool;
}

void AssetsPool::_downloadImageNew(const std::shared_ptr<StampPool> &pool, int position,
                                   const QString &address)
{
    // The catalogue names web addresses; anything else (a local file, say) is not fetched.
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        qCWarning(lumoraLog, "assets: picture %d has no web address: %s", position, qPrintable(address));
        return;
    }
    if (!RequestHelper::HasInstance()) {
        qCWarning(lumoraLog, "assets: no request layer to fetch picture %d", position);
        return;
    }
    // The download must not keep the pool alive. If the last owner has let go by the time the
    // picture comes, the picture is dropped.
    std::weak_ptr<StampPool> target = pool;
    RequestHelper::Instance()->CallRequestDownloadPicture(
        address, PictureStore::kBox,
        [target, position, address](bool isDone, const DownloadedPicture &picture) {
            const std::shared_ptr<StampPool> pool = target.lock();
            if (!pool)
                return;
            if (!isDone) {
                qCWarning(lumoraLog, "assets: picture %d from %s did not arrive", position,
                          qPrintable(address));
                // The position stays without a picture, and nothing here asks for it again.
                return;
            }
            pool->setPicture(position, picture);
        });
}

QUrl AssetsPool::stampSource(int position) const
{
    if (!Stamp || !Stamp->hasPicture(position))
        return {};
    return QUrl(QStringLiteral("image://%1/%2").arg(StampImageProvider::NAME).arg(position));
}

int AssetsPool::stampCount() const
{
    return Stamp ? int(Stamp->size()) : 0;
}

void AssetsPool::usePool(std::shared_ptr<StampPool> pool)
{
    // A late picture of the old pool would otherwise be announced under a position of the new one.
    if (Stamp)
        disconnect(Stamp.get(), nullptr, this, nullptr);
    Stamp = std::move(pool);
    // The provider changes over before stampsRebuilt goes out, since listeners may ask for
    // pictures at once.
    if (m_provider)
        m_provider->setPool(Stamp);
    connect(Stamp.get(), &StampPool::pictureArrived, this, &AssetsPool::pictureArrived);
    emit stampsRebuilt();
}

QString AssetsPool::getTime() const
{
    return WeatherLines::getTime(Engine::instance()->clock().localNow().time().hour());
}

std::optional<QString> AssetsPool::getWeatherMessageNow(const QString &icon) const
{
    const int month = Engine::instance()->clock().localNow().date().month();
    // The band comes from the present hour here; in the future look-up the caller names it.
    return WeatherLines::pickOne(WeatherLines::matching(WeatherTalkNow, icon, month, getTime()));
}

std::optional<QString> AssetsPool::getWeatherMessageFuture(const QString &icon, const QString &time) const
{
    const int month = WeatherLines::futureMonth(Engine::instance()->clock().localNow().date(), time);
    return WeatherLines::pickOne(WeatherLines::matching(WeatherTalkFuture, icon, month, time));
}
