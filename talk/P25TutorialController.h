#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class LumoTalkController;

// The talk screen's one-time notice that brings the user to the memo screen. Opening the talk
// also starts the device's location service, so that the window's weather finds a position; the
// notice's buttons stop it again. The notice shows once per installation: the first time it is
// shown, "UpdateP3" is stored. While one of her greetings plays, her call shows or the user
// types, it waits; while it shows, her calls wait.
class P25TutorialController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The talk screen: its memo screen, and its greetings, which the notice waits for.
    Q_PROPERTY(LumoTalkController *talk READ talk WRITE setTalk NOTIFY talkChanged)
    // The notice is on screen.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    using QObject::QObject;

    LumoTalkController *talk() const;
    void setTalk(LumoTalkController *talk);
    bool shown() const { return m_shown; }

    // "メモを見てみる": the memo screen opens.
    Q_INVOKABLE void OKButtonClick();
    // "あとで".
    Q_INVOKABLE void NoButtonClick();
    // The notice's card has gone from the screen: her calls ring again.
    Q_INVOKABLE void NoticeGone();

    void classBegin() override {}
    // The talk screen opens; the decision waits until the whole scene is made, its greeting
    // started.
    void componentComplete() override;

signals:
    void talkChanged();
    void shownChanged();

private:
    void open();
    void close();
    void update();
    bool talkIsFree() const;

    QPointer<LumoTalkController> m_talk;
    // Not yet shown in this installation.
    bool m_due = false;
    bool m_shown = false;
};
