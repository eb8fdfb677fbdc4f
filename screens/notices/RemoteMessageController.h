#pragma once

#include "screens/notices/RemoteMessageAPI.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The talk scene's remote messages: asked for once the talk's log is replayed and again each
// time the app returns to the front; their waits stop while it is in the background.
class RemoteMessageController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The talk the messages go into (a RemoteMessageTalk); without one nothing is asked for.
    Q_PROPERTY(QObject *talk READ talkObject WRITE setTalk NOTIFY talkChanged)
public:
    explicit RemoteMessageController(QObject *parent = nullptr);
    ~RemoteMessageController() override;

    Q_INVOKABLE void callRemoteMessageAPI();

    RemoteMessageAPI &api() { return *m_api; }
    QObject *talkObject() const { return m_talk; }
    void setTalk(QObject *talk);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void talkChanged();

private:
    void activate();
    void deactivate();

    RemoteMessageAPI *m_api;
    QPointer<QObject> m_talk;
    QMetaObject::Connection m_mayPost;
    bool m_complete = false;
    bool m_active = false;
};
