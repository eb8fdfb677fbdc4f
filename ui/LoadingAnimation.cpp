/*
 * Reacts to the end of the opening animation and of its fade by clearing one flag each;
 * EndAnimation() also closes the loading and decides about the banners from a stored preference.
 */
#include "ui/LoadingAnimation.h"

#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/PrefKeys.h"
#include "ui/ErrorPopUpManager.h"

void LoadingAnimation::EndAnimation()
{
    if (ErrorPopUpManager::HasInstance())
        ErrorPopUpManager::Instance()->CloseLoading();
    if (m_active) {
        // Cleared before the signal, so handlers already read false.
        m_active = false;
        emit activeChanged();
    }
    Preferences &prefs = Engine::instance()->preferences();
    // The very first launch greets first; the banners wait for the next start.
    if (prefs.getInt(PrefKeys::IsFirstTime, 0) != 1)
        prefs.setInt(PrefKeys::IsFirstTime, 1);
    else
        emit bannerReady();
}

void LoadingAnimation::EndFade()
{
    if (m_background) {
        m_background = false;
        emit backgroundShownChanged();
    }
}
