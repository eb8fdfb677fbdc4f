/*
 * Sets both texts before opening, and its button hides the popup at once, skipping the close
 * animation.
 */
#include "ui/ClosePopUpSetter.h"

#include "sound/CorvelSoundEffectPlayer.h"

void ClosePopUpSetter::PopUpOpen(const QString &title, const QString &comment)
{
    m_title = title;
    m_comment = comment;
    emit textsChanged();
    Open();
}

void ClosePopUpSetter::PushCloseButton()
{
    HideObject();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopupClose);
}
