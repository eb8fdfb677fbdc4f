/*
 * Hides the parent item or loads the MainTalk scene; a parent that is no QQuickItem is left alone.
 */
#include "ui/PopupController.h"

#include "platform/Engine.h"
#include "platform/Scenes.h"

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
