#pragma once

#include "net/http/PictureDecoder.h"

#include <functional>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QUrl>

// The talk as the operator's remote messages see it. The talk screen may use the notices, not
// the reverse, so it implements this and the remote messages reach it through their QObject
// property with qobject_cast.
class RemoteMessageTalk
{
public:
    virtual ~RemoteMessageTalk() = default;

    // The replayed log is in: a message posted now comes after it, and is not replayed twice.
    virtual bool remoteMessagesMayPost() const = 0;
    // Calls slot, in receiver's context, whenever remoteMessagesMayPost() may have changed.
    virtual QMetaObject::Connection whenRemoteMessagesMayPostChanges(QObject *receiver,
                                                                     std::function<void()> slot) = 0;
    // Her lines at the time text: split at ",", each shown and stored.
    virtual void postRemoteLines(const QString &value, const QString &time) = 0;
    // Her picture bubble drawing the picture downloaded from address; nothing is stored. False
    // when the picture cannot be kept for drawing.
    virtual bool postRemotePicture(const QUrl &address, const DownloadedPicture &picture,
                                   const QString &time) = 0;
    // One line of hers into the message log, not shown.
    virtual void storeRemoteLine(const QString &line, const QString &time) = 0;
};

#define RemoteMessageTalk_iid "Lumora.RemoteMessageTalk"
Q_DECLARE_INTERFACE(RemoteMessageTalk, RemoteMessageTalk_iid)
