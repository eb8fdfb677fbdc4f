/*
 * Drives the memo screen: it connects the list model, the editor, the picker, the password panel,
 * the popups and the friendship gauge. Stored memos are read into the model at opening; a chosen
 * one is loaded into the editor as the working memo, and saveMemo() writes it to the database
 * first and to the model after. Delayed steps run as routines on the frame loop, with m_clickable
 * holding off further taps meanwhile. Once m_state is -1 the screen is leaving, and
 * CloseAnimationEnded() stores the row order. A closed gauge popup leads to the unlock check.
 */
#include "screens/memo/MemoController.h"

#include "net/chat/SocketIOManager.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "screens/memo/FriendshipPopupController.h"
#include "screens/memo/MemoBackgroundAPI.h"
#include "screens/memo/MemoBackgroundController.h"
#include "screens/memo/MemoHeaderArt.h"
#include "screens/memo/MemoKeys.h"
#include "screens/memo/MemoListModel.h"
#include "screens/memo/MemoLock.h"
#include "screens/memo/PopupCreateController.h"
#include "screens/memo/SortPannelController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "store/ResultTable.h"
#include "store/RowReaders.h"
#include "ui/AnimationController.h"
#include "ui/ClosePopUpSetter.h"

namespace {

void play(void (CorvelSoundEffectPlayer::*effect)())
{
    CorvelSoundEffectPlayer::Play(effect);
}

Preferences &prefs()
{
    return Engine::instance()->preferences();
}

// A panel stays active while its closing animation runs. Handlers test this, so a second tap
// during the animation does nothing.
bool shown(const AnimationController *panel)
{
    return panel->isActive() && !panel->isClosing();
}

} // namespace

// m_sort takes m_model and m_picker takes m_editor. C++ initialises members in the order of their
// declaration, not of this list, so the model and the editor have to be declared first.
MemoController::MemoController(QObject *parent)
    : QObject(parent), m_model(new MemoListModel(this)), m_editor(new PopupCreateController(this)),
      m_gauge(new FriendshipPopupController(this)), m_sort(new SortPannelController(m_model, this)),
      m_art(new MemoHeaderArt(this)), m_picker(new MemoBackgroundController(m_editor, this)),
      m_scene(new AnimationController(this)), m_passwordPanel(new AnimationController(this)),
      m_listDeletePopup(new AnimationController(this)), m_deletePopup(new AnimationController(this)),
      m_titlePopup(new AnimationController(this)), m_discardPopup(new AnimationController(this)),
      m_tutorialPanel(new AnimationController(this)), m_newBackgroundPopup(new ClosePopUpSetter(this)),
      m_unlockPopup(new AnimationController(this)), m_allUnlockedPopup(new AnimationController(this))
{
    // The model gets its pictures and colours through this callback and needs no knowledge of
    // MemoBackgroundAPI.
    m_model->setLookUp([this](int backgroundId) {
        const Look look = lookOf(backgroundId);
        return MemoListModel::Look{look.listImage, look.color};
    });
    // A panel that listCovered() reads has to be in this list, or coveredChanged is not sent when
    // it opens or closes. m_sort is connected separately below.
    for (AnimationController *panel :
         {m_editor->panel(), m_passwordPanel, m_listDeletePopup, m_deletePopup, m_titlePopup, m_discardPopup,
          m_tutorialPanel, static_cast<AnimationController *>(m_newBackgroundPopup), m_unlockPopup,
          m_allUnlockedPopup, m_gauge->popup(), m_picker->panel()}) {
        connect(panel, &AnimationController::activeChanged, this, &MemoController::coveredChanged);
        connect(panel, &AnimationController::closeChanged, this, &MemoController::coveredChanged);
    }
    connect(m_sort, &SortPannelController::activeChanged, this, &MemoController::coveredChanged);
    connect(m_sort, &SortPannelController::started, this, [this](int row) {
        CloseAllSlides();
        const TMemo &memo = m_model->at(row);
        const Look look = lookOf(memo.background_id);
        m_sort->setLook(memo.title, !memo.password.isEmpty(), look.color, look.listImage);
    });
    connect(m_gauge, &FriendshipPopupController::popupClosed, this, &MemoController::UnlockMemoBackground);
    if (MemoBackgroundAPI *api = MemoBackgroundAPI::instance())
        connect(api, &MemoBackgroundAPI::changed, this, [this] {
            m_model->refreshLooks();
            // Applies the same background id again, so the open editor picks up what has changed
            // in the set.
            m_editor->UpdateBackground(m_editor->working().background_id);
        });
}

MemoController::~MemoController() = default;

// A database set on this object comes before the shared one. The result can be null, which callers
// have to check.
DatabaseHelper *MemoController::database() const
{
    if (m_db)
        return m_db;
    return SocketIOManager::HasInstance() ? SocketIOManager::Instance()->DatabaseHelper.get() : nullptr;
}

// QML calls this once the properties of the component are set, so openScreen() does not run on a
// half-configured object.
void MemoController::componentComplete()
{
    openScreen();
}

// Tests isActive() and not shown(), so the list stays covered until a closing animation has ended.
bool MemoController::listCovered() const
{
    for (const AnimationController *panel :
         {m_editor->panel(), m_passwordPanel, m_listDeletePopup, m_gauge->popup(), m_unlockPopup,
          m_allUnlockedPopup, static_cast<AnimationController *>(m_newBackgroundPopup), m_tutorialPanel})
        if (panel->isActive())
            return true;
    return m_sort->active();
}

QList<TMemo> MemoController::storedMemos() const
{
    QList<TMemo> memos;
    DatabaseHelper *db = database();
    if (!db)
        return memos;
    const ResultTable rows = db->GetAllMemo();
    // Prepending reverses the rows: those read as A, B, C are listed as C, B, A. Without a
    // database the list is empty.
    for (const ResultRow &row : rows)
        memos.prepend(readMemo(row));
    return memos;
}

void MemoController::openScreen()
{
    if (!prefs().hasKey(MemoKeys::MemoTutorial))
        m_tutorialPanel->Open();
    MemoBackgroundAPI *api = MemoBackgroundAPI::instance();
    if (prefs().getInt(MemoKeys::Firts) == 1) {
        checkNewBackgrounds();
    } else {
        // On the first opening the present backgrounds are recorded as known, so that the next
        // opening does not report them as new. The gauge starts half full.
        if (api)
            api->set().SaveListBGCurrent();
        FriendshipPopupController::storeHeart(FriendshipPopupController::kFull / 2);
        prefs().setInt(MemoKeys::Firts, 1);
    }
    // Read after the check above, which may have set the stored value back to 0.
    m_gauge->SetFriendShip(FriendshipPopupController::storedHeart());
    m_model->reset(storedMemos());
    m_art->start();
}

void MemoController::checkNewBackgrounds()
{
    MemoBackgroundAPI *api = MemoBackgroundAPI::instance();
    // Cleared before the early return, so marks from a previous opening do not remain.
    m_picker->setNewIds({});
    if (!api)
        return;
    const MemoBgSet::NewOnes found = api->set().checkNew();
    m_picker->setNewIds(found.ids);
    if (!found.show)
        return;
    // A full gauge stays full once nothing is left to unlock. A new locked background gives it a
    // purpose again, so it restarts from 0.
    if (found.anyLocked && FriendshipPopupController::storedHeart() == FriendshipPopupController::kFull)
        FriendshipPopupController::storeHeart(0);
    m_newBackgroundPopup->PopUpOpen(
        QStringLiteral("あたらしいきせかえ"),
        found.limitedText.isEmpty()
            ? QStringLiteral("あたらしいきせかえが届いたよ♪\nメモ帳をかわいくしてね！")
            : found.limitedText);
}

MemoController::Look MemoController::lookOf(int backgroundId) const
{
    Look look{{}, {}, QColor(0x5A, 0x46, 0x50)};
    const MemoBackgroundAPI *api = MemoBackgroundAPI::instance();
    if (!api || api->set().isEmpty())
        return look;
    // Not null here, because the set is not empty: an unknown id falls back to the first
    // background.
    const TMemoBg *bg = api->set().GetMemoBgByID(QString::number(backgroundId));
    look.listImage = bg->List_sprite;
    look.image = bg->Bg_sprite;
    look.color = bg->GetColor();
    return look;
}

// step is taken by value, so it lives in the coroutine frame across the wait. A guarded caller
// sets m_clickable to false before starting this, and it becomes true again after the step has
// run.
Routine MemoController::later(std::function<void()> step, bool guarded)
{
    co_await wait(kActionDelay);
    step();
    if (guarded)
        m_clickable = true;
}

// True means that the tap was spent on closing an open slide, and the caller should do nothing
// else with it.
bool MemoController::closeSlides()
{
    if (m_model->slideOpen() < 0)
        return false;
    CloseAllSlides();
    return true;
}

void MemoController::CloseAllSlides()
{
    m_model->setSlideOpen(-1);
}

// The model holds one open row, so opening another replaces it. If row 2 opens while row 0 is
// open, the close that row 0 then reports is ignored, since the open row is already 2.
void MemoController::OnChangeSlide(int row, bool open)
{
    if (open)
        m_model->setSlideOpen(row);
    else if (m_model->slideOpen() == row)
        m_model->setSlideOpen(-1);
}

void MemoController::OnAddButtonClick()
{
    // closeSlides() stands first because the tests short-circuit: an open slide is closed even
    // while m_clickable is false.
    if (closeSlides() || !m_clickable || m_state == -1)
        return;
    m_clickable = false;
    play(&CorvelSoundEffectPlayer::PlayClick);
    Engine::instance()->frames().start(later(
                                           [this] {
                                               // The working memo starts blank; saveMemo() inserts
                                               // a memo whose memo_id is -1 and updates any other.
                                               m_editor->UpdateDataMemo(TMemo());
                                               m_editor->setEditing(true);
                                               m_editor->panel()->Open();
                                           },
                                           true),
                                       this);
}

void MemoController::OnCloseButtonClick()
{
    if (closeSlides() || m_state == -1)
        return;
    play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    m_state = -1;
    emit stateChanged();
}

// Goes from the top layer down, because the password panel and the picker can lie over the editor.
// One press closes one layer, and the screen is left when none of them is shown.
void MemoController::EscapePressed()
{
    if (shown(m_passwordPanel))
        InpurtPasswordCancel();
    else if (shown(m_picker->panel()))
        m_picker->Close();
    else if (shown(m_editor->panel()))
        ExitCreatEdit();
    else
        OnCloseButtonClick();
}

void MemoController::saveOrder()
{
    DatabaseHelper *db = database();
    // The order is written once per controller. The mark is set after the database test, so a call
    // without a database does not use up the one write.
    if (m_orderSaved || !db)
        return;
    m_orderSaved = true;
    // The position in the list becomes the sort id: the top memo gets 0, the next one 1.
    const QList<TMemo> &memos = m_model->memos();
    for (int index = 0; index < memos.size(); ++index)
        db->UpdateSortId(memos[index], index);
}

// The order is stored before the scene goes.
void MemoController::CloseAnimationEnded()
{
    saveOrder();
    m_scene->CloseCurrentScene();
}

void MemoController::OnItemClick(int row)
{
    if (closeSlides() || row < 0 || row >= m_model->count() || m_state == -1 || m_sort->active())
        return;
    m_editor->setEditing(false);
    // The memo is loaded before the password is asked, because InpurtPassword() checks the digits
    // against the password of the working memo.
    m_editor->UpdateDataMemo(m_model->at(row));
    play(&CorvelSoundEffectPlayer::PlayClick);
    if (m_editor->locked())
        openPassword(false);
    else
        m_editor->panel()->Open();
}

void MemoController::onDeleteClick(int row)
{
    if (row < 0 || row >= m_model->count())
        return;
    play(&CorvelSoundEffectPlayer::PlayPopOpen);
    // Keeps a copy and not the row number, since PressYesPopupDelete() looks the row up again by
    // id.
    m_deleting = m_model->at(row);
    m_listDeletePopup->Open();
}

void MemoController::DeleteFromEditor()
{
    if (!shown(m_editor->panel()))
        return;
    play(&CorvelSoundEffectPlayer::PlayPopOpen);
    // An unsaved memo has id -1; confirming then removes nothing from the database and just closes
    // the editor.
    m_deleting = m_editor->working();
    m_deletePopup->Open();
}

void MemoController::PressYesPopupDelete()
{
    DatabaseHelper *db = database();
    // The row leaves the list when the database has removed the memo, so after a failure the list
    // still shows it.
    if (m_deleting.memo_id != -1 && db && db->RemoveMemo(m_deleting.memo_id)) {
        const int row = m_model->rowOf(m_deleting.memo_id);
        m_model->remove(row);
    }
    m_deleting = TMemo();
    if (shown(m_listDeletePopup))
        closePanel(m_listDeletePopup);
    if (shown(m_deletePopup))
        closePanel(m_deletePopup);
    // The editor is shown when the deletion came from there. Its changes no longer matter, so it
    // closes without the discard question.
    if (shown(m_editor->panel())) {
        m_editor->setEditing(false);
        m_editor->panel()->Close();
    }
}

void MemoController::PressNoPopupDelete()
{
    // Forgets the memo, so a later confirmation cannot act on it.
    m_deleting = TMemo();
    if (shown(m_listDeletePopup))
        closePanel(m_listDeletePopup);
    if (shown(m_deletePopup))
        closePanel(m_deletePopup);
}

void MemoController::openPanel(AnimationController *panel)
{
    play(&CorvelSoundEffectPlayer::PlayPopOpen);
    panel->Open();
}

void MemoController::closePanel(AnimationController *panel)
{
    play(&CorvelSoundEffectPlayer::PlayPopClose);
    panel->Close();
}

void MemoController::clearDigits()
{
    // Written over before it goes, so no copy of the code lingers in this object.
    m_digits.fill(u'0');
    m_digits.clear();
    emit passwordChanged();
}

// With setting true the digits become a new code for the working memo; otherwise they are checked
// against its present one. The entry starts empty either way.
void MemoController::openPassword(bool setting)
{
    m_settingCode = setting;
    clearDigits();
    m_passwordPanel->Open();
}

void MemoController::InpurtPassword(int digit)
{
    // Checks the digit and the length too, so u'0' + digit stays within '0' to '9' and the code
    // cannot grow beyond kCodeLength.
    if (!shown(m_passwordPanel) || digit < 0 || digit > 9 || m_digits.size() >= MemoLock::kCodeLength)
        return;
    m_digits.append(QChar(u'0' + digit));
    emit passwordChanged();
    // The last digit triggers the action at once; there is no confirming step.
    if (m_digits.size() < MemoLock::kCodeLength) {
        play(&CorvelSoundEffectPlayer::PlayClick);
        return;
    }
    if (m_settingCode) {
        play(&CorvelSoundEffectPlayer::PlayClick);
        // The editor receives the hash and not the digits, which are cleared right after.
        m_editor->setPassword(MemoLock::hash(m_digits));
        clearDigits();
        m_passwordPanel->Close();
        return;
    }
    if (MemoLock::opens(m_editor->working().password, m_digits)) {
        play(&CorvelSoundEffectPlayer::PlayClick);
        clearDigits();
        m_passwordPanel->Close();
        m_editor->panel()->Open();
    } else {
        // After a miss the panel stays open with an empty entry for another try.
        play(&CorvelSoundEffectPlayer::PlayPassMiss);
        clearDigits();
    }
}

void MemoController::InpurtPasswordDelete()
{
    if (!shown(m_passwordPanel))
        return;
    play(&CorvelSoundEffectPlayer::PlayPassCancel);
    if (!m_digits.isEmpty()) {
        m_digits.chop(1);
        emit passwordChanged();
    }
}

// When opening a locked memo, this leaves the editor closed. When setting a code, the editor stays
// open under the panel and no code is set.
void MemoController::InpurtPasswordCancel()
{
    if (!shown(m_passwordPanel))
        return;
    play(&CorvelSoundEffectPlayer::PlayPassCancel);
    clearDigits();
    m_passwordPanel->Close();
}

void MemoController::LogButton()
{
    if (!m_clickable || !shown(m_editor->panel()))
        return;
    m_clickable = false;
    play(&CorvelSoundEffectPlayer::PlayClick);
    Engine::instance()->frames().start(later(
                                           [this] {
                                               m_editor->setEditing(true);
                                               // The button works as a switch: a locked memo loses
                                               // its code at once, an unlocked one gets the panel
                                               // to enter a code.
                                               if (m_editor->locked())
                                                   m_editor->setPassword(QString());
                                               else
                                                   openPassword(true);
                                           },
                                           true),
                                       this);
}

void MemoController::ExitCreatEdit()
{
    if (!shown(m_editor->panel()))
        return;
    // Unsaved changes lead to a question, and PressYesDiscard() then closes the editor. Without
    // changes it closes directly.
    if (m_editor->isEditing()) {
        openPanel(m_discardPopup);
        return;
    }
    play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    m_editor->panel()->Close();
}

void MemoController::PressYesDiscard()
{
    if (!shown(m_discardPopup))
        return;
    closePanel(m_discardPopup);
    // The list was not touched by the edits, so dropping them needs no undo there.
    m_editor->setEditing(false);
    m_editor->panel()->Close();
}

void MemoController::PressNoDiscard()
{
    if (shown(m_discardPopup))
        closePanel(m_discardPopup);
}

void MemoController::CloseTitlePopup()
{
    if (shown(m_titlePopup))
        closePanel(m_titlePopup);
}

void MemoController::OpenPicker()
{
    if (!m_clickable || !shown(m_editor->panel()))
        return;
    m_clickable = false;
    play(&CorvelSoundEffectPlayer::PlayPopOpen);
    Engine::instance()->frames().start(later([this] { m_picker->Open(); }, true), this);
}

// Takes its own copy, so the id, times and password set here do not reach the caller. The editor
// gets the completed memo at the end, after a successful write.
void MemoController::saveMemo(TMemo memo)
{
    const QString now = DateText::format(Engine::instance()->clock().localNow(), DateText::kMoment);
    DatabaseHelper *db = database();
    // An old plain code is stored hashed from now on.
    memo.password = MemoLock::upgraded(memo.password);
    if (memo.memo_id == -1) {
        emit scrollToTop();
        memo.created_time = now;
        memo.updated_time = now;
        const std::optional<int> id = db ? db->InsertMemo(memo) : std::nullopt;
        // Covers a missing database, an insert without a result and a negative id alike.
        if (!id || *id < 0) {
            // Not stored: the editor stays open with the text, nothing is lost.
            qCWarning(lumoraLog, "memo: not saved");
            return;
        }
        memo.memo_id = *id;
        m_model->insertTop(memo);
    } else {
        memo.updated_time = now;
        // The database goes first; if it fails, the list keeps the old memo and the editor stays
        // open.
        if (!db || !db->UpdateMemo(memo)) {
            qCWarning(lumoraLog, "memo: not saved");
            return;
        }
        m_model->replace(m_model->rowOf(memo.memo_id), memo);
    }
    // Hands the id to the working memo, so that saving it again updates the row and does not
    // insert a second one.
    m_editor->UpdateDataMemo(memo);
    m_editor->setEditing(false);
    m_editor->panel()->Close();
}

void MemoController::raiseGaugeLater()
{
    m_gaugeRaise = Engine::instance()->frames().start(
        [](MemoController *self) -> Routine {
            co_await wait(kGaugeDelay);
            self->m_gauge->ShowFriendship();
        }(this),
        this);
}

void MemoController::TutorialDone()
{
    if (!shown(m_tutorialPanel))
        return;
    // openScreen() tests for this key, so the tutorial does not open again.
    prefs().setInt(MemoKeys::MemoTutorial, 1);
    closePanel(m_tutorialPanel);
    Engine::instance()->frames().start(tutorialGauge(), this);
}

Routine MemoController::tutorialGauge()
{
    co_await wait(kGaugeDelay);
    m_gauge->showFirst();
}

void MemoController::MoveRow(int row, int by)
{
    // For example row 2 with by -1 moves to row 1, while row 0 with by -1 gives -1 and is refused.
    const int to = row + by;
    if (row < 0 || row >= m_model->count() || to < 0 || to >= m_model->count() || listCovered())
        return;
    CloseAllSlides();
    m_model->move(row, to);
}

// Runs each time the gauge popup closes; unlockCheck() decides whether anything is due.
void MemoController::UnlockMemoBackground()
{
    Engine::instance()->frames().start(unlockCheck(), this);
}

Routine MemoController::unlockCheck()
{
    co_await wait(kActionDelay);
    // Below full there is nothing to unlock, and the routine ends without a sound or a popup.
    if (FriendshipPopupController::storedHeart() < FriendshipPopupController::kFull)
        co_return;
    play(&CorvelSoundEffectPlayer::PlayPopOpen);
    MemoBackgroundAPI *api = MemoBackgroundAPI::instance();
    // Kept as a member because CheckUnlockBackGround() needs the count later. It is taken before
    // the unlock, so it includes the background unlocked now.
    m_unlockIds = api ? api->set().GetLockedMemoBg(Engine::instance()->clock().localNow()) : QStringList();
    if (m_unlockIds.isEmpty()) {
        m_allUnlockedPopup->Open();
        co_return;
    }
    const QString id = m_unlockIds.first();
    // A non-empty list of ids means that api is not null.
    const TMemoBg *bg = api->set().GetMemoBgByID(id);
    m_unlockedThumb = bg ? bg->Thumb_sprite : QUrl();
    emit unlockChanged();
    // Stored before the popup opens, so the unlock does not depend on the popup being closed.
    MemoBgSet::UnclockMemoBg(id);
    m_unlockPopup->Open();
}

void MemoController::CheckUnlockBackGround()
{
    if (!shown(m_unlockPopup))
        return;
    closePanel(m_unlockPopup);
    // One id means that the background just unlocked was the last: the gauge stays full and the
    // closing message follows. With three ids two remain, so the gauge restarts.
    if (m_unlockIds.size() < 2) {
        Engine::instance()->frames().start(unlockedAllLater(), this);
    } else {
        // The stored value and the displayed gauge are separate and have to be reset together.
        FriendshipPopupController::storeHeart(0);
        m_gauge->SetFriendShip(0);
    }
}

Routine MemoController::unlockedAllLater()
{
    // The pause lets the unlock popup begin closing before the next one opens.
    co_await wait(kActionDelay);
    play(&CorvelSoundEffectPlayer::PlayPopOpen);
    m_allUnlockedPopup->Open();
}

void MemoController::CloseUnlockedAll()
{
    if (shown(m_allUnlockedPopup))
        closePanel(m_allUnlockedPopup);
}

void MemoController::CloseNewBackgroundPopup()
{
    if (shown(m_newBackgroundPopup))
        closePanel(m_newBackgroundPopup);
}
