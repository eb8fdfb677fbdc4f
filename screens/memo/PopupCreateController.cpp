/*
 * Holds two clones of the open memo: one that the fields, the lock and the background change, and
 * one kept from the moment of opening for comparison. Text and lock changes are announced through
 * memoChanged and the background's look through backgroundChanged, so the view reads its state
 * back from here. Saving checks the title, waits in a routine, then hands a snapshot to the memo
 * controller.
 */
#include "screens/memo/PopupCreateController.h"

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "screens/memo/MemoController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "ui/AnimationController.h"

#include <algorithm>

PopupCreateController::PopupCreateController(MemoController *memo)
    : QObject(memo), m_memo(memo), m_panel(new AnimationController(this))
{
}

void PopupCreateController::setEditing(bool editing)
{
    if (editing != m_isEditing) {
        m_isEditing = editing;
        emit editingChanged();
    }
}

void PopupCreateController::UpdateDataMemo(const TMemo &memo)
{
    m_working = memo.Clone();
    m_opened = memo.Clone();
    emit memoChanged();
    UpdateBackground(m_working.background_id);
}

// With an opened title of 55 characters the limit is 55; with one of 10 it is 40.
void PopupCreateController::EndInput(const QString &title, const QString &content)
{
    // A longer title kept from before is not cut; only what is typed is held to the limit.
    const QString cut = title.left(std::max<qsizetype>(kTitleLength, m_opened.title.size()));
    // Texts equal to the working copy stop here, so handing back unchanged fields does not mark
    // the memo as edited.
    if (cut == m_working.title && content == m_working.content)
        return;
    m_working.title = cut;
    m_working.content = content;
    setEditing(true);
    emit memoChanged();
}

void PopupCreateController::InsertDataMemo()
{
    if (m_working.title.isEmpty()) {
        CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
        m_memo->titlePopup()->Open();
        return;
    }
    // A second tap during the delay would otherwise store the memo twice.
    if (m_saving.isRunning())
        return;
    m_saving = Engine::instance()->frames().start(save(), this);
}

Routine PopupCreateController::save()
{
    // Copied before the wait, so what is typed during the delay is not part of this save.
    const TMemo memo = m_working;
    // A secret memo, new or changed, pleases her.
    if (!memo.password.isEmpty() && (memo.memo_id == -1 || !TMemo::Compare(m_opened, memo)))
        m_memo->raiseGaugeLater();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    co_await wait(MemoController::kActionDelay);
    m_memo->saveMemo(memo);
}

void PopupCreateController::setPassword(const QString &stored)
{
    m_working.password = stored;
    UpdatePasswordMemo();
}

void PopupCreateController::UpdatePasswordMemo()
{
    emit memoChanged();
}

void PopupCreateController::setBackground(int backgroundId)
{
    m_working.background_id = backgroundId;
    UpdateBackground(backgroundId);
}

void PopupCreateController::UpdateBackground(int backgroundId)
{
    const MemoController::Look look = m_memo->lookOf(backgroundId);
    // Two ids with the same picture and colour cause no signal.
    if (look.image == m_backgroundImage && look.color == m_textColor)
        return;
    m_backgroundImage = look.image;
    m_textColor = look.color;
    emit backgroundChanged();
}
