#include "AssetsPool.h"

#include "Chara.h"
#include "DataManager.h"
#include "DebugLog.h"
#include "Engine.h"
#include "FrameLoop.h"
#include "RequestHelper.h"
#include "StampImageProvider.h"
#include "StampPool.h"

#include <QQmlEngine>

namespace {

// The character's catalogue; empty while there is no character.
const TDataClass &catalogue()
{
    static const TDataClass none;
    const Chara *chara = Chara::Instance();
    return chara ? chara->Items : none;
}

} // namespace

AssetsPool::AssetsPool(QObject *parent) : QObject(parent), media(AppMedia::load(AppMedia::defaultFolder()))
{
}

AssetsPool::~AssetsPool() = default;

AssetsPool *AssetsPool::instance()
{
    return s_instance;
}

void AssetsPool::componentComplete()
{
    s_instance = this;
    if (QQmlEngine *qml = qmlEngine(this)) {
        m_provider = static_cast<StampImageProvider *>(qml->imageProvider(StampImageProvider::NAME));
        if (!m_provider) {
            m_provider = new StampImageProvider;
            qml->addImageProvider(StampImageProvider::NAME, m_provider);
        }
    }
    // A talk scene opened again in the same run finds the catalogue's answer already in: it
    // takes the run's pool and replays its log, once the rest of the scene is complete. The
    // run's pool is there, perhaps empty, once any answer came, a failed fetch included; the
    // catalogue is not asked for again.
    const DataManager *shared = DataManager::Instance();
    const Chara *chara = Chara::Instance();
    if ((chara && chara->isSetData()) || (shared && shared->Stamp)) {
        Engine::instance()->frames().start([](AssetsPool *pool) -> Routine {
            co_await nextFrame();
            pool->getStampNew();
        }(this), this);
    }
}

void AssetsPool::getStampNew()
{
    DataManager *shared = DataManager::Instance();
    if (shared && shared->Stamp && !shared->Stamp->isEmpty()) {
        usePool(shared->Stamp);
        emit poolReady();
        return;
    }
    const TDataClass &items = catalogue();
    const qsizetype stamps = items.stamp.size();
    usePool(std::make_shared<StampPool>(stamps + items.image.size()));
    for (qsizetype p = 0; p < Stamp->size(); ++p) {
        const TContentRecord &record = p < stamps ? items.stamp.at(p) : items.image.at(p - stamps);
        _downloadImageNew(int(p), record.file_name);
    }
    // Also with an empty catalogue: the log is there to be read either way.
    emit poolReady();
    if (shared && (!shared->Stamp || shared->Stamp->isEmpty()))
        shared->Stamp = Stamp;
}

void AssetsPool::_downloadImageNew(int position, const QString &address)
{
    // The catalogue names web addresses; anything else (a local file, say) is not fetched.
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        qCWarning(lumoraLog, "assets: picture %d has no web address: %s", position, qPrintable(address));
        return;
    }
    std::weak_ptr<StampPool> target = Stamp;
    RequestHelper::Instance()->CallRequestDownloadImage(address, [target, position, address](bool isDone, const Sprite &sprite) {
        const std::shared_ptr<StampPool> pool = target.lock();
        if (!pool)
            return;
        if (!isDone || sprite.image.isNull()) {
            qCWarning(lumoraLog, "assets: picture %d from %s did not arrive", position, qPrintable(address));
            return;
        }
        pool->setPicture(position, sprite.image);
    });
}

QUrl AssetsPool::stampSource(int position) const
{
    if (!Stamp || Stamp->picture(position).isNull())
        return {};
    return QUrl(QStringLiteral("image://%1/%2").arg(StampImageProvider::NAME).arg(position));
}

int AssetsPool::stampCount() const
{
    return Stamp ? int(Stamp->size()) : 0;
}

void AssetsPool::usePool(std::shared_ptr<StampPool> pool)
{
    if (Stamp)
        disconnect(Stamp.get(), nullptr, this, nullptr);
    Stamp = std::move(pool);
    if (m_provider)
        m_provider->setPool(Stamp);
    connect(Stamp.get(), &StampPool::pictureArrived, this, &AssetsPool::pictureArrived);
    emit stampsRebuilt();
}
