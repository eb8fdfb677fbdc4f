#pragma once

#include "assets/catalogue/TDataClass.h"
#include "platform/Routine.h"
#include "platform/SingletonComponent.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class CharaAPI;
class SocketIOClient;

// The character: holds her content catalogue for the rest of the run. The first one, made with
// the splash's long-lived services, asks for it at once, so the talk finds it in when it opens,
// and hands the pictures to the open talk scene's asset pool. A fetch that fails is asked again
// when the network or the chat link comes back and when the app returns to the foreground, one
// at a time and no sooner than a back-off after the last failure. It lives across scenes, and a later copy
// removes itself.
class Chara : public QObject, public SingletonComponent<Chara>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The catalogue has arrived.
    Q_PROPERTY(bool isSetData READ isSetData NOTIFY dataSet)

public:
    // The most records of each list of a catalogue; the rest are left out with a log line, so a
    // huge catalogue cannot flood the downloads, the picture pool or the stamp picker.
    static constexpr qsizetype kMaxRecords = 500;
    // The back-off after the first failed fetch; it doubles with each failure up to the most.
    static constexpr double kFirstBackOffSeconds = 2;
    static constexpr double kMostBackOffSeconds = 60;

    explicit Chara(QObject *parent = nullptr);
    ~Chara() override;

    // The composition root makes the service at start-up and starts it once the first scene
    // has drawn.
    void start();

    bool isSetData() const { return m_isSetData; }
    // Takes the catalogue of an answer, each list capped at kMaxRecords.
    void setCatalogue(TDataClass items);
    // Asks the asset pool to build the picture pool from Items.
    void setAssets();
    // Asks again after a failed fetch, once the back-off allows; the network's or the chat
    // link's return and the foreground call it.
    void askAgain();

    TDataClass Items;

signals:
    void dataSet();

private:
    void ask();
    Routine askAfter(double seconds);
    void followChatLink();
    double now() const;

    CharaAPI *m_api = nullptr;
    bool m_isSetData = false;
    bool m_asking = false;
    int m_failures = 0;
    double m_lastFailure = 0;
    RoutineHandle m_waitingToAsk;
    QPointer<SocketIOClient> m_chatLink;
};
