/*
 * Holds the picture viewer's state through a close in two steps: Close sets State to 0 but stays
 * active while the picture shrinks, and CloseView ends it.
 */
#include "talk/ChatImageViewController.h"

#include "platform/DebugLog.h"
#include "sound/CorvelSoundEffectPlayer.h"

void ChatImageViewController::open(const QUrl &sprite, QPointF position, const QString &title)
{
    m_sprite = sprite;
    m_title = title.isEmpty() ? QStringLiteral("写真") : title;
    m_position = position;
    // A CloseView arriving late from an earlier closing now does nothing, so it cannot hide the
    // new picture.
    m_isClose = false;
    m_active = true;
    m_state = 1;
    emit changed();
}

void ChatImageViewController::Close()
{
    // Escape held down, or the button pressed again while the picture shrinks, closes it once.
    if (!m_active || m_isClose)
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    m_isClose = true;
    m_state = 0;
    emit changed();
}

void ChatImageViewController::CloseView(double pictureWidth)
{
    if (!m_isClose)
        return;
    DebugLog::Show(QStringLiteral("close image ") + QString::number(pictureWidth));
    m_active = false;
    emit changed();
}
