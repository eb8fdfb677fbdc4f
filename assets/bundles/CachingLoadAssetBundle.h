#pragma once

#include "assets/bundles/AssetBundle.h"
#include "assets/bundles/BundleCache.h"

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// Loads one asset bundle by address and version through the download cache and hands it to a
// callback, then lets it go; what stays is the cached file.
class CachingLoadAssetBundle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using Callback = std::function<void(bool success, const std::shared_ptr<AssetBundle> &bundle)>;

    explicit CachingLoadAssetBundle(QObject *parent = nullptr);

    // (false, null) at once while the same address and version is in its callback; otherwise the
    // cached copy of that version, downloaded first when there is none.
    void LoadAssetBundle(const QString &address, const QString &assetName, int version, Callback callback);

    // base + "assets/event/" + id + "/" + the category.
    static QString GetEventTalkBgUrl(const QString &id);
    static QString GetOpenEventDataUrl(const QString &id);

    const BundleCache &cache() const { return m_cache; }

    // The bundles whose callback is running, by address followed by the version.
    static inline QHash<QString, std::shared_ptr<AssetBundle>> DictLoadedAssets;

private:
    BundleCache m_cache;
};
