/*
 * Runs the background chooser from the stored id to the newly stored one. A cell's turn comes in
 * as a signal, the group is set again through show, and updateBackground reads the chosen id back
 * from the cells. Apply and Close share one busy flag, so whichever comes first shuts out the
 * other and further turns. Both end in sink, and the scene is closed when CloseAnimationEnded is
 * called.
 */
#include "screens/background/BackgroundSettingController.h"

#include "platform/AnalyticsReporter.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "screens/background/BackgroundChoices.h"
#include "screens/background/BackgroundItemController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/PrefKeys.h"
#include "ui/AnimationController.h"

BackgroundSettingController::BackgroundSettingController(QObject *parent)
    : QObject(parent), m_scene(new AnimationController(this))
{
    // Cells are added in id order, so an id is also its position in m_items, which previewLabel
    // relies on.
    for (int id = 0; id < BackgroundChoices::kCount; ++id) {
        const BackgroundChoices::Choice &choice = BackgroundChoices::kChoices[id];
        auto *cell =
            new BackgroundItemController(id, QLatin1String(choice.name), QString::fromUtf8(choice.label),
                                         BackgroundChoices::preview(id), this);
        connect(cell, &BackgroundItemController::turned, this, [this, cell](bool on) { turn(cell, on); });
        m_items.append(cell);
    }
}

BackgroundSettingController::~BackgroundSettingController() = default;

void BackgroundSettingController::classBegin()
{
    const int stored = Engine::instance()->preferences().getInt(PrefKeys::BackgroundId, 0);
    // An id outside the table becomes 0 before it is used, so one cell is always found to show as
    // on.
    setBgId(BackgroundChoices::valid(stored));
    for (BackgroundItemController *cell : m_items)
        cell->show(cell->index() == m_bgId);
}

QUrl BackgroundSettingController::preview() const
{
    // Without this test the id -1 would be taken as background 0 and show its picture too early.
    return m_bgId < 0 ? QUrl() : BackgroundChoices::preview(m_bgId);
}

QString BackgroundSettingController::previewLabel() const
{
    // Here -1 would index outside the list.
    return m_bgId < 0 ? QString() : m_items[m_bgId]->label();
}

void BackgroundSettingController::turn(BackgroundItemController *cell, bool on)
{
    // The group keeps one cell on: the chosen one cannot be turned off, only replaced. The cells
    // rest while the chooser goes.
    if (m_busy || !on)
        return;
    // Calling show does not emit turned, so setting the group cannot lead back into this method.
    for (BackgroundItemController *other : m_items)
        other->show(other == cell);
    updateBackground();
}

void BackgroundSettingController::updateBackground()
{
    for (BackgroundItemController *cell : m_items) {
        if (cell->isOn()) {
            setBgId(cell->index());
            return;
        }
    }
}

void BackgroundSettingController::setBgId(int id)
{
    if (id != m_bgId) {
        m_bgId = id;
        emit previewChanged();
    }
}

void BackgroundSettingController::Apply()
{
    // One press applies once: a second tap while the chooser waits or goes does nothing.
    if (m_busy)
        return;
    // Set before the wait begins, so the choice cannot change between the press and the storing.
    m_busy = true;
    // The state is still 0 here; the signal is for busy, which shares it.
    emit stateChanged();
    Engine::instance()->frames().start(applyLater(), this);
}

Routine BackgroundSettingController::applyLater()
{
    // The chooser stays up for these 0.2 seconds and sinks only after the choice is stored and
    // reported.
    co_await wait(0.2);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    // The talk follows the stored value (and shows it at once).
    Engine::instance()->preferences().setInt(PrefKeys::BackgroundId, m_bgId);
    AnalyticsReporter::AnalyticsUseBackground(m_bgId);
    sink();
}

void BackgroundSettingController::Close()
{
    if (m_busy)
        return;
    // No signal of its own is needed, as sink emits the one that covers both busy and state.
    m_busy = true;
    sink();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
}

void BackgroundSettingController::sink()
{
    m_state = -1;
    emit stateChanged();
}

void BackgroundSettingController::CloseAnimationEnded()
{
    m_scene->CloseCurrentScene();
}
