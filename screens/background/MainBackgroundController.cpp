#include "screens/background/MainBackgroundController.h"

#include "assets/AssetsPool.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "screens/background/BackgroundChoices.h"
#include "sound/AppMedia.h"
#include "store/PrefKeys.h"

void MainBackgroundController::componentComplete()
{
    const int id =
        BackgroundChoices::valid(Engine::instance()->preferences().getInt(PrefKeys::BackgroundId, 0));
    // The talk scene's pool when one is open; the pictures that ship with the app otherwise.
    const QList<QUrl> pictures = AssetsPool::instance()
                                     ? AssetsPool::instance()->backgroundSprite()
                                     : AppMedia::load(AppMedia::defaultFolder()).BackgroundSprite;
    const QUrl source = pictures.value(id);
    if (source != m_source) {
        m_source = source;
        emit sourceChanged();
    }
}
