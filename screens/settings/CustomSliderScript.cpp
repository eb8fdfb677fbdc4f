/*
 * Keeps one on/off state; a value equal to the current one is ignored, so neither signal is
 * emitted without a real change.
 */
#include "screens/settings/CustomSliderScript.h"

#include "sound/CorvelSoundEffectPlayer.h"

void CustomSliderScript::StartView(bool on)
{
    if (on != m_on) {
        m_on = on;
        emit changed();
    }
}

void CustomSliderScript::setOn(bool on)
{
    if (on == m_on)
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlaySwitch);
    m_on = on;
    emit changed();
    emit switched(on);
}
