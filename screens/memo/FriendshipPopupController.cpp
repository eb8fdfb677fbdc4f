#include "screens/memo/FriendshipPopupController.h"

#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "screens/memo/MemoKeys.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "ui/AnimationController.h"

#include <algorithm>

FriendshipPopupController::FriendshipPopupController(QObject *parent)
    : QObject(parent), m_popup(new AnimationController(this))
{
}

int FriendshipPopupController::storedHeart()
{
    return Engine::instance()->preferences().getInt(MemoKeys::Heart, 0);
}

void FriendshipPopupController::storeHeart(int percent)
{
    Engine::instance()->preferences().setInt(MemoKeys::Heart, percent);
}

void FriendshipPopupController::SetFriendShip(int percent)
{
    m_percent = percent;
    const int heart = std::clamp(percent / 10, 0, 10);
    m_heartIndex = heart < 1 ? -1 : heart - 1;
    m_numberIndex = std::clamp(percent / 5, 0, 20);
    emit shownChanged();
}

void FriendshipPopupController::ShowFriendship()
{
    const int heart = storedHeart();
    if (heart < kFull) {
        if (heart < kFull - kStep)
            CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
        else
            CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayRelease);
        openPopup();
        storeHeart(std::min(heart + kStep, kFull));
    }
    SetFriendShip(storedHeart());
}

void FriendshipPopupController::showFirst()
{
    storeHeart(kFull / 2);
    SetFriendShip(kFull / 2);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    openPopup();
}

void FriendshipPopupController::openPopup()
{
    Preferences &prefs = Engine::instance()->preferences();
    if (!prefs.hasKey(MemoKeys::FirstFSPoint)) {
        prefs.setInt(MemoKeys::FirstFSPoint, 1);
        m_amount = QStringLiteral("+50%");
        m_title = QStringLiteral("はじめてくれてありがとう♪\nなかよし度がアップしました");
        m_line = QStringLiteral("メモ帳い〜っぱい\n使ってくれると\nピルナうれしいな♪");
    } else {
        m_amount = QStringLiteral("+5%");
        m_title = QStringLiteral("なかよし度がアップしました");
        m_line =
            QStringLiteral("ないしょのお話かいてくれて\nありがとう♪またピルナに\nあなたのこと教えてね！");
    }
    m_animationState = 1;
    emit textsChanged();
    m_popup->Open();
}

void FriendshipPopupController::ClosePopup()
{
    if (!m_popup->isActive() || m_popup->isClosing())
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    m_animationState = 0;
    emit textsChanged();
    m_popup->Close();
    emit popupClosed();
}
