#pragma once

#include "platform/Routine.h"
#include "platform/SingletonComponent.h"
#include "ui/AnimationController.h"
#include "ui/LoadingController.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The app-wide popups (network, time-out, maintenance, update, weather, location, location
// request, debug) and the loading overlay. Every part of the app opens and closes them only
// through the operations here; the drawings live in ErrorPopUps.qml and follow the states.
class ErrorPopUpManager : public QQuickItem, public SingletonComponent<ErrorPopUpManager>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AnimationController *PopUpNetworkError READ networkError CONSTANT)
    Q_PROPERTY(AnimationController *PopUpTimeOutError READ timeOutError CONSTANT)
    Q_PROPERTY(AnimationController *PopupMaintance READ maintance CONSTANT)
    Q_PROPERTY(AnimationController *PopupUpdate READ update CONSTANT)
    Q_PROPERTY(AnimationController *PopUpLocation READ location CONSTANT)
    Q_PROPERTY(AnimationController *PopupWeather READ weather CONSTANT)
    Q_PROPERTY(AnimationController *PopupRequest READ request CONSTANT)
    Q_PROPERTY(AnimationController *DebugPopup READ debugPopup CONSTANT)
    Q_PROPERTY(LoadingController *Loading READ loading CONSTANT)
    // The debug popup's text.
    Q_PROPERTY(QString DebugText READ debugText NOTIFY debugTextChanged)
public:
    // Makes every controller at once, so the CONSTANT properties are already set when the drawings
    // bind to them.
    explicit ErrorPopUpManager(QQuickItem *parent = nullptr);
    ~ErrorPopUpManager() override;

    // Joins the layer over every scene and makes the drawings; the composition root calls it
    // once the first scene has drawn.
    void start();

    AnimationController *networkError() const { return m_network; }
    AnimationController *timeOutError() const { return m_timeOut; }
    AnimationController *maintance() const { return m_maintance; }
    AnimationController *update() const { return m_update; }
    AnimationController *location() const { return m_location; }
    AnimationController *weather() const { return m_weather; }
    AnimationController *request() const { return m_request; }
    AnimationController *debugPopup() const { return m_debug; }
    LoadingController *loading() const { return m_loading; }
    QString debugText() const { return m_debugText; }

    Q_INVOKABLE void PopUpNetworkOpen();
    Q_INVOKABLE void PopUpNetworkHidden();
    // Besides closing the popup, this starts the app over from the splash scene.
    Q_INVOKABLE void PopUpNetworkClose();
    Q_INVOKABLE void PopUpTimeOutOpen();
    Q_INVOKABLE void PopUpTimeOutClose();
    Q_INVOKABLE void PopUpTimeOutDestroy();
    // Schedules the manager itself for deletion, so callers must not keep a pointer to it past
    // this call.
    Q_INVOKABLE void RestartApp();
    Q_INVOKABLE void PopupMaintanceOpen();
    Q_INVOKABLE void PopupMaintanceClose();
    Q_INVOKABLE void MaintanceEnd();
    Q_INVOKABLE void PopupUpdateOpen();
    Q_INVOKABLE void PopupUpdateClose();
    Q_INVOKABLE void PopUpWeatherOpen();
    Q_INVOKABLE void PopUpWeatherHidden();
    Q_INVOKABLE void PopUpLocationOpen();
    // Also unloads the weather scene if it is loaded.
    Q_INVOKABLE void PopUpLocationHidden();
    Q_INVOKABLE void PopUpLocationMove();
    Q_INVOKABLE void PopUpLocationRequest();
    Q_INVOKABLE void PopUpLocationRequestClose();
    Q_INVOKABLE void OpenLocationSetting();
    Q_INVOKABLE void ShowDebug(const QString &text);
    Q_INVOKABLE void CloseDebug();

    // Each call adds one task and needs its own CloseLoading: after two calls, one CloseLoading
    // leaves a count of 1 and the overlay stays until the second, or until its time limit.
    Q_INVOKABLE void ShowLoading();
    Q_INVOKABLE void CloseLoading();
    Q_INVOKABLE void ForceCloseLoading();

    // What a start over makes anew.
    enum class StartOver
    {
        Everything,
        IdentityAndChat
    };

signals:
    void debugTextChanged();
    // The composition root rebuilds the services; the old ones go once the caller has returned.
    void startOverWanted(ErrorPopUpManager::StartOver what);

private:
    Routine alertNextFrame();
    Routine popCloseNextFrame();
    Routine closeAndStartOver(AnimationController *popup, bool openStore);
    Routine startOverWithoutIdentity();
    void watchNetwork();
    // Shows the popup with the alert; false when it was shown already.
    bool openWithAlert(AnimationController *popup);
    void openAppSettings();
    void fitToParent();
    void makeDrawings();

    AnimationController *m_network;
    AnimationController *m_timeOut;
    AnimationController *m_maintance;
    AnimationController *m_update;
    AnimationController *m_location;
    AnimationController *m_weather;
    AnimationController *m_request;
    AnimationController *m_debug;
    LoadingController *m_loading;
    QPointer<QObject> m_drawings;
    // Kept after CloseDebug, so showing the same text again emits no change signal.
    QString m_debugText;
};
