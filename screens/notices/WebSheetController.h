#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class SampleWebView;

Q_MOC_INCLUDE("screens/notices/SampleWebView.h")

// A screen over the talk that holds one in-app page: the page loads once the screen has finished
// opening, and the screen sinks away when the page or the close button closes it.
class WebSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the screens that hold a page")
    // The page.
    Q_PROPERTY(SampleWebView *web READ web CONSTANT)
    // The screen's place: 0 open, -1 closing.
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    SampleWebView *web() const { return m_web; }
    int state() const { return m_state; }

    // The screen has finished opening: the page loads.
    Q_INVOKABLE void OpenAnimationEnded();
    // The close button: the page closes, and with it the screen.
    Q_INVOKABLE void Close();
    // The close animation has ended: the talk is left.
    Q_INVOKABLE void CloseAnimationEnded();

signals:
    void stateChanged();

protected:
    WebSheetController(const QString &sceneName, QObject *parent);
    // The address of the page, asked for once the screen is up.
    virtual QString pageAddress() = 0;

private:
    void pageClosed(int state);

    QString m_sceneName;
    SampleWebView *m_web;
    int m_state = 0;
};
