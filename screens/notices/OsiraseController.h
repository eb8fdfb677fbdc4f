#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class SampleWebView;

Q_MOC_INCLUDE("screens/notices/SampleWebView.h")

// The notices screen over the talk: the news page in the in-app web view, loaded once the
// screen has finished opening, on one notice when one was asked for.
class OsiraseController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The page.
    Q_PROPERTY(SampleWebView *web READ web CONSTANT)
    // The screen's place: 0 open, -1 closing.
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    explicit OsiraseController(QObject *parent = nullptr);

    // The news page, or one notice of it.
    static QString newsAddress(const QString &newsId);

    SampleWebView *web() const { return m_web; }
    int state() const { return m_state; }

    // The screen has finished opening: the page loads.
    Q_INVOKABLE void OpenAnimationEnded();
    // The close button: the page closes, and with it the screen.
    Q_INVOKABLE void CloseOsirase();
    // The close animation has ended: the talk is left.
    Q_INVOKABLE void CloseAnimationEnded();

signals:
    void stateChanged();

private:
    void pageClosed(int state);

    SampleWebView *m_web;
    int m_state = 0;
};
