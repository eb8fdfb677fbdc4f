/*
 * Opens the banner panel once the pictures and the end of the talk's opening are both in.
 * componentComplete asks for the banners, SetData gives each slot to be shown its targets and
 * picture address, and each loaded picture raises a count. The loaded handler and OpeningEnded
 * both call showBanner, so either may come last. Closing takes two steps: closeBanner starts the
 * exit, and disableBanner removes the panel.
 */
#include "screens/notices/BannerPanelController.h"

#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "screens/notices/BannerAPI.h"
#include "screens/notices/BannerList.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/PrefKeys.h"

#include <QPointer>

#include <optional>

BannerPanelController::BannerPanelController(QObject *parent) : QObject(parent)
{
    for (int i = 1; i <= kSlots; ++i) {
        auto *slot = new BannerChild(QStringLiteral("Banner") + QString::number(i), this);
        connect(slot, &BannerChild::loaded, this, [this] {
            ++m_child;
            emit childChanged();
            showBanner();
        });
        m_banners.append(slot);
    }
}

void BannerPanelController::componentComplete()
{
    BannerAPI::GetAllBanner(
        [self = QPointer<BannerPanelController>(this)](const QJsonObject &data, const QString &text) {
            // The answer may come after the panel is gone.
            if (self)
                self->SetData(data, text);
        });
}

void BannerPanelController::SetData(const QJsonObject &jsonData, const QString &text)
{
    DebugLog::Show(QStringLiteral("banners: ") + text.left(2000));
    QStringList names;
    for (const BannerChild *slot : std::as_const(m_banners))
        names.append(slot->objectName());
    const auto asked = BannerList::read(jsonData, names, Engine::instance()->clock().localNow());
    for (int i = 0; i < kSlots; ++i) {
        BannerChild *slot = m_banners.at(i);
        const BannerList::Slot &read = asked[i];
        if (read.action == BannerList::Action::Hide)
            slot->setShown(false);
        if (read.action != BannerList::Action::Show)
            continue;
        slot->setShown(true);
        // The last shown slot with a group id decides: ids 7 and then 9 leave 9. One show-once
        // banner makes the whole panel show-once.
        if (read.banner.banner_group_id)
            m_groupId = *read.banner.banner_group_id;
        if (read.banner.just_once)
            m_justOne = true;
        slot->GetData(read.banner.url, read.banner.file_name, read.banner.redirect, read.banner.news_id);
    }
}

void BannerPanelController::showBanner()
{
    // A count of 3 keeps the panel shut; a hidden slot or a failed download adds nothing to it.
    if (m_child != kSlots || !m_finished || m_opened)
        return;
    Preferences &prefs = Engine::instance()->preferences();
    if (m_justOne) {
        // With 7 stored, group 7 stays shut, while group 8 opens and replaces the 7, so only the
        // latest group is remembered.
        if (prefs.hasKey(PrefKeys::Just1Banner) && prefs.getInt(PrefKeys::Just1Banner) == m_groupId)
            return;
        // Stored on opening, so the campaign counts as shown even if the panel is never closed.
        prefs.setInt(PrefKeys::Just1Banner, m_groupId);
    }
    m_opened = true;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    m_shown = true;
    emit shownChanged();
}

void BannerPanelController::closeBanner()
{
    // m_isClose stays set, so further taps during the exit do not repeat the sound.
    if (!m_shown || m_isClose)
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    m_isClose = true;
    emit isCloseChanged();
}

void BannerPanelController::disableBanner()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}

void BannerPanelController::OpeningEnded()
{
    if (!m_finished) {
        m_finished = true;
        emit finishedChanged();
    }
    // Called on repeated calls too; m_opened keeps the panel from opening again.
    showBanner();
}
