#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// An in-app page: the address with the app's headers, the page-to-app messages and the
// sounds and curtains that answer them. The web view itself exists while `open`; where no web
// view can be made, the page opens in the device's browser instead.
class SampleWebView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The address the web view loads.
    Q_PROPERTY(QUrl address READ address NOTIFY openChanged)
    // The web view exists and shows the page.
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    // The grey curtain behind the page, until the page says it has finished loading.
    Q_PROPERTY(bool grayShown READ grayShown NOTIFY curtainsChanged)
    // The curtain over the page while the page shows a popup of its own.
    Q_PROPERTY(bool popupShown READ popupShown NOTIFY curtainsChanged)
    // The page's distance from the top of the screen.
    Q_PROPERTY(int topMargin READ topMargin NOTIFY openChanged)
    // The state the hosting screen takes when the page closes: -1 closes it, 1 returns it to its
    // second level (after which it is 0).
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)
    // Where the page goes on loading: the pink background, then the user agent sent back.
    Q_PROPERTY(QString loadedScript READ loadedScript CONSTANT)
public:
    explicit SampleWebView(QObject *parent = nullptr);

    // The address to load: spaces become "%20"; only web addresses are loaded.
    static QUrl loadable(const QString &url);
    // A page shipped with the app (a plain "name.html" in assets): it and its picture and script
    // of the same name are copied into the data folder, and the copy is what loads. Empty when
    // the name is not a plain page name or the page is not there.
    static QUrl localCopy(const QString &name, const QString &assets, const QString &dataFolder);
    // The page's top margin for a screen and its safe area heights.
    static int marginFor(double screenHeight, double safeHeight);

    QUrl address() const { return m_address; }
    bool isOpen() const { return m_open; }
    bool grayShown() const { return m_gray; }
    bool popupShown() const { return m_popup; }
    int topMargin() const { return m_topMargin; }
    int state() const { return m_state; }
    void setState(int state);
    QString loadedScript() const;

    // Remembers the address and starts loading it.
    Q_INVOKABLE void showUrl(const QString &url);
    // A message from the page.
    Q_INVOKABLE void handleMessage(const QString &message);
    // Closes the page from the app's side, as its "close" message does.
    Q_INVOKABLE void close();
    // Takes the page away quietly, when the hosting screen has left it by its own way back.
    void dismiss();
    // What the web view reports of a load (its status as WebView's LoadStatus numbers); a load
    // of the app's message address is the page's message.
    Q_INVOKABLE void loadingChanged(const QUrl &url, int status, const QString &error);
    // The platform web view that shows the page, at each of its loads.
    Q_INVOKABLE void watch(QQuickItem *view);

signals:
    void openChanged();
    void curtainsChanged();
    void stateChanged();
    // The page closed with the hosting screen's state.
    void closed(int state);

private:
    Routine hidePopupLater();
    void setCurtains(bool gray, bool popup);

    QUrl m_address;
    bool m_open = false;
    bool m_gray = false;
    bool m_popup = false;
    int m_topMargin = 50;
    int m_state = -1;
    RoutineHandle m_hidePopup;
};
