/*
 * Switches the parent item between its original visual parent and the scenes' over layer, changing
 * the visual parent only, so object ownership stays put.
 */
#include "platform/OverScenes.h"

#include "platform/Engine.h"
#include "platform/Scenes.h"

void OverScenes::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    place();
    emit activeChanged();
}

void OverScenes::componentComplete()
{
    m_complete = true;
    if (auto *item = qobject_cast<QQuickItem *>(parent()))
        m_home = item->parentItem();
    // An `active` set during loading takes effect here, once the home is known.
    place();
}

void OverScenes::place()
{
    auto *item = qobject_cast<QQuickItem *>(parent());
    if (!m_complete || !item || !m_home)
        return;
    QQuickItem *over = Engine::instance()->scenes().overLayer();
    item->setParentItem(m_active && over ? over : m_home.data());
}
