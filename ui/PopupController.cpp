/*
 * Hides its parent if that is a QQuickItem, otherwise does nothing; also loads the talk scene.
 */
#include "PopupController.h"

#include "Engine.h"
#include "Scenes.h"

#include <QQuickItem>

void PopupController::ClosePopup()
{
    if (auto *item = qobject_cast<QQuickItem *>(parent()))
        item->setVisible(false);
}

void PopupController::LoadSceneChat()
{
    Engine::instance()->scenes().load(QStringLiteral("MainTalk"));
}
