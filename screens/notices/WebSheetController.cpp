/*
 * Ties a screen's life to its page: the page loads after the opening animation, its closing with
 * -1 sets the screen's state to -1, and the scene is unloaded after the closing animation.
 */
#include "screens/notices/WebSheetController.h"

#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "screens/notices/SampleWebView.h"

WebSheetController::WebSheetController(const QString &sceneName, QObject *parent)
    : QObject(parent), m_sceneName(sceneName), m_web(new SampleWebView(this))
{
    connect(m_web, &SampleWebView::closed, this, &WebSheetController::pageClosed);
}

void WebSheetController::OpenAnimationEnded()
{
    m_web->showUrl(pageAddress());
}

void WebSheetController::Close()
{
    if (m_state == -1)
        return;
    // An open page answers through pageClosed; with none open, it is called directly.
    if (m_web->isOpen())
        m_web->close();
    else
        pageClosed(-1);
}

void WebSheetController::pageClosed(int state)
{
    // Only -1 closes the screen, and only once.
    if (state != -1 || m_state == -1)
        return;
    m_state = -1;
    emit stateChanged();
}

void WebSheetController::CloseAnimationEnded()
{
    Engine::instance()->scenes().unload(m_sceneName);
}
