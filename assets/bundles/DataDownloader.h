#pragma once

#include "assets/bundles/CachingLoadAssetBundle.h"
#include "assets/bundles/DownloadAPI.h"
#include "assets/bundles/Downloads.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <deque>

// Fetches the list of asset bundles once per run and loads them into the download cache one at
// a time: the avatars, their parts, the story profiles, the music, the event talk backgrounds.
class DataDownloader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Every file of the list is done (loaded, failed or empty).
    Q_PROPERTY(bool hasFinishedDownload READ finished NOTIFY finishedChanged)
public:
    // One bundle to load, as the address table gives it.
    struct Load
    {
        QString address;
        QString assetName;
        int version = 0;
        // Counts as done without a request: an empty name, or one that is no plain name or has
        // no version (those count as failed).
        bool skip = false;
    };

    explicit DataDownloader(QObject *parent = nullptr);

    // What the component does when its scene starts.
    Q_INVOKABLE void start();
    // The download task for a list that arrived.
    void startLoading(const Downloads &list);
    // The loads of a list in their order.
    static QList<Load> loadsOf(const Downloads &list);

    bool finished() const { return hasFinishedDownload; }

    // The downloads of this run have finished.
    static inline bool isFinishDL = false;
    int needAssetBundleCount = 0;
    int totalAssetBundleCount = 0;
    bool isDownloading = false;
    bool canLoad = false;
    bool hasLoadScene = false;
    bool hasFinishedDownload = false;
    CachingLoadAssetBundle cachingLoadAssetBundle;
    DownloadAPI downloadAPI;
    Downloads downloads;

signals:
    void finishedChanged();
    // One entry is done; empty ones have no address.
    void entryDone(const QString &address, bool success);

private:
    void loadNext();
    void entryFinished(const QString &address, bool success);
    void checkFinished();

    std::deque<Load> m_waiting;
};
