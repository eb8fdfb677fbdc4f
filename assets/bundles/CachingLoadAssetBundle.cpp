/*
 * Fetches a bundle file through the cache, reads its index and lends the bundle to the callback.
 * While the callback runs, the bundle stands in a table shared by all loaders, which turns away a
 * nested request for the same address and version. With a cached file all this happens before
 * LoadAssetBundle() returns.
 */
#include "assets/bundles/CachingLoadAssetBundle.h"

#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"

CachingLoadAssetBundle::CachingLoadAssetBundle(QObject *parent)
    : QObject(parent), m_cache(BundleCache::defaultFolder())
{
}

// The cleaning keeps the id a single path part: "12/x" becomes "12x" and adds no folder to the
// address.
QString CachingLoadAssetBundle::GetEventTalkBgUrl(const QString &id)
{
    return AppConfig::url(QStringLiteral("assets/event/") + BundleCache::safeBaseName(id) +
                          QStringLiteral("/talk/background/assetbundle/"));
}

QString CachingLoadAssetBundle::GetOpenEventDataUrl(const QString &id)
{
    return AppConfig::url(QStringLiteral("assets/event/") + BundleCache::safeBaseName(id) +
                          QStringLiteral("/assetbundle/"));
}

void CachingLoadAssetBundle::LoadAssetBundle(const QString &address, const QString &assetName, int version,
                                             Callback callback)
{
    const QString key = address + QString::number(version);
    if (DictLoadedAssets.contains(key)) {
        callback(false, nullptr);
        return;
    }
    m_cache.fetch(address, version,
                  [address, assetName, version, key,
                   callback = std::move(callback)](bool ok, const QString &path, const QString &error) {
                      if (!ok) {
                          qCWarning(lumoraLog, "%s",
                                    qPrintable(QStringLiteral("LoadAssetBundle ERROR :: ") + error +
                                               QStringLiteral(" :: ") + address));
                          callback(false, nullptr);
                          return;
                      }
                      std::shared_ptr<AssetBundle> bundle = AssetBundle::open(path, address, version);
                      if (!bundle)
                          qCWarning(lumoraLog, "BUNDLE IS NULL: %s (%s)", qPrintable(address),
                                    qPrintable(assetName));
                      // The entry must be there before the callback and go after it. A caller that
                      // wants the same bundle again has to wait until its callback has returned,
                      // for instance with a queued call. Success means that the file was obtained;
                      // the bundle is null when its index could not be read.
                      DictLoadedAssets.insert(key, bundle);
                      callback(true, bundle);
                      // Released: the callback's own copy may keep it, the cache keeps the file.
                      DictLoadedAssets.remove(key);
                  });
}
