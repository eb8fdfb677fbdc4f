#include "assets/bundles/DataDownloader.h"

#include "assets/bundles/BundleCache.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"

namespace {

QString address(const QString &path)
{
    return AppConfig::url(QStringLiteral("assets/") + path);
}

// A name from the server as it goes into an address; empty when nothing safe is left of it.
QString safe(const QString &name)
{
    return BundleCache::safeBaseName(name);
}

} // namespace

DataDownloader::DataDownloader(QObject *parent) : QObject(parent) {}

QList<DataDownloader::Load> DataDownloader::loadsOf(const Downloads &list)
{
    QList<Load> loads;
    const auto add = [&loads](const QString &name, const QString &path, int version, bool valid = true) {
        const QString base = safe(name);
        if (base != name && !base.isEmpty())
            qCWarning(lumoraLog, "downloads: the bundle name %s is not a plain name; it is left out",
                      qPrintable(name));
        // Anything that is not a plain name, or a version that is no number, is done at once.
        if (name.isEmpty() || base != name || !valid)
            loads.append({QString(), name, 0, true});
        else
            loads.append({address(path), name, version});
    };
    for (const AvatarFiles &avatar : list.avatars) {
        bool number = false;
        const int version = avatar.version.toInt(&number);
        add(avatar.file_name, QStringLiteral("item/avatar/assetbundle/") + avatar.file_name, version,
            number && version >= 0);
    }
    for (const AvatarFiles &avatar : list.avatars) {
        bool number = false;
        const int version = avatar.version.toInt(&number);
        const bool typeOk = !safe(avatar.type_name).isEmpty() && safe(avatar.type_name) == avatar.type_name;
        add(avatar.parts_file, QStringLiteral("item/parts/") + avatar.type_name + u'/' + avatar.parts_file,
            version, number && version >= 0 && typeOk);
    }
    for (const ProfileFiles &profile : list.profiles)
        add(profile.file_name, QStringLiteral("story/") + profile.file_name, 4);
    for (const BgmFiles &bgm : list.bgms)
        add(bgm.file_name, QStringLiteral("bgm/") + bgm.file_name, 1);
    for (const EventMasterIds &event : list.event_master_ids)
        add(event.event_master_id,
            QStringLiteral("event/") + event.event_master_id +
                QStringLiteral("/talk/background/assetbundle/") + event.event_master_id,
            4);
    return loads;
}

void DataDownloader::start()
{
    if (isFinishDL) {
        hasFinishedDownload = true;
        emit finishedChanged();
        return;
    }
    downloadAPI.RequestAll([this](bool success, const Downloads &list) {
        if (!success)
            return; // no retry: the next run asks again
        canLoad = true;
        downloads = list;
        startLoading(list);
    });
}

void DataDownloader::startLoading(const Downloads &list)
{
    const QList<Load> loads = loadsOf(list);
    needAssetBundleCount += int(loads.size());
    totalAssetBundleCount += int(loads.size());
    m_waiting.insert(m_waiting.end(), loads.begin(), loads.end());
    if (loads.isEmpty()) {
        checkFinished();
        return;
    }
    if (!isDownloading)
        loadNext();
}

void DataDownloader::loadNext()
{
    while (!m_waiting.empty() && !isDownloading) {
        const Load next = m_waiting.front();
        m_waiting.pop_front();
        if (next.skip) {
            // An empty name is nothing to load; any other skipped entry failed.
            entryFinished(QString(), next.assetName.isEmpty());
            continue;
        }
        isDownloading = true;
        cachingLoadAssetBundle.LoadAssetBundle(
            next.address, next.assetName, next.version,
            [this, address = next.address](bool success, const std::shared_ptr<AssetBundle> &) {
                isDownloading = false;
                entryFinished(address, success);
                // After this callback has returned, so the loader's bookkeeping is done first.
                QMetaObject::invokeMethod(this, &DataDownloader::loadNext, Qt::QueuedConnection);
            });
    }
}

void DataDownloader::entryFinished(const QString &address, bool success)
{
    --needAssetBundleCount;
    emit entryDone(address, success);
    checkFinished();
}

void DataDownloader::checkFinished()
{
    if (needAssetBundleCount > 0 || hasFinishedDownload)
        return;
    hasFinishedDownload = true;
    // The first time only: this run's downloads are done for every later downloader.
    hasLoadScene = true;
    isFinishDL = true;
    emit finishedChanged();
}
