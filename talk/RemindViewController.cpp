/*
 * Builds the reminder strip from the store and keeps it current. A rebuild hands due reminders to
 * the talk, fills the model with the ones to display, then starts a routine that sleeps until the
 * next end and hides what has ended. The strip switches off when no entry is left running.
 */
#include "talk/RemindViewController.h"

#include "planner/ScheduleReminders.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"

namespace {
QDateTime now()
{
    return Engine::instance()->clock().localNow();
}
} // namespace

RemindViewController::RemindViewController(QObject *parent)
    : QObject(parent), m_items(new RemindItemModel(this))
{
}

RemindViewController::~RemindViewController()
{
    m_endWatch.stop();
}

void RemindViewController::componentComplete()
{
    RemindStripHook::open(this);
}

void RemindViewController::setTalk(LumoTalkController *talk)
{
    if (talk == m_talk)
        return;
    m_talk = talk;
    emit talkChanged();
}

DatabaseHelper *RemindViewController::store() const
{
    return m_talk ? m_talk->store() : nullptr;
}

QList<TSchedule> RemindViewController::GetRemind()
{
    DatabaseHelper *db = store();
    // Without a talk or its store nothing is queued, and the empty list switches the strip off.
    if (!m_talk || !db)
        return {};
    m_talk->ClearSchedule();
    // Reminders to send and reminders to display come from separate queries; only the latter are
    // returned for the strip.
    m_talk->lstMyRemind.append(ScheduleReminders::readReversed(db->getSendReminds()));
    if (!m_talk->lstMyRemind.isEmpty())
        m_talk->GetAllSchedule();
    return ScheduleReminders::readReversed(db->getDisplayReminds());
}

void RemindViewController::updateData()
{
    m_current = now().date();
    m_reminds = GetRemind();
    DebugLog::Show(QStringLiteral("<tavrin> ") + DateText::format(m_current) + QStringLiteral(" : ") +
                   QString::number(m_reminds.size()));
    // The old watch may be sleeping towards an end from the previous list, so it goes before the
    // entries are replaced.
    m_endWatch.stop();
    if (m_reminds.isEmpty()) {
        m_items->reset({});
        set(m_active, false);
        emit changed();
        return;
    }
    QList<RemindItemController> entries;
    for (const TSchedule &schedule : std::as_const(m_reminds)) {
        RemindItemController entry;
        entry.setView(schedule);
        entries.append(entry);
    }
    m_items->reset(entries);
    set(m_active, true);
    // Switches the strip off again if every entry has already ended; otherwise starts the watch.
    updateVisibility();
}

void RemindViewController::updateVisibility()
{
    if (m_items->updateActive(now()) == 0) {
        set(m_active, false);
        m_endWatch.stop();
    } else if (!m_endWatch.isRunning()) {
        m_endWatch = Engine::instance()->frames().start(hideAsTheyEnd(), this);
    }
    // Sent even when the strip stays on, because the number of shown entries may have changed.
    emit changed();
}

Routine RemindViewController::hideAsTheyEnd()
{
    // A timer to each end in turn, instead of a look at every frame.
    while (const std::optional<QDateTime> end = m_items->nextEnd(now())) {
        // Milliseconds become seconds: 1500 gives 1.5. The floor of 1 ms keeps the wait above zero
        // if the end passes between the two clock readings. Waking early is harmless, as the loop
        // finds the same end again.
        co_await wait(std::max<qint64>(now().msecsTo(*end), 1) / 1000.0);
        updateVisibility();
    }
}

void RemindViewController::showClear()
{
    set(m_clearShown, true);
}

void RemindViewController::ExpandButtonPush()
{
    const bool wasExpanded = m_isExpand;
    m_isExpand = !m_isExpand;
    if (wasExpanded) {
        // Closing also hides the clear button, which showClear brings back.
        m_clearShown = false;
        m_state = 0;
    } else {
        m_state = m_items->activeCount();
    }
    emit changed();
}

void RemindViewController::ClearButtonPush()
{
    set(m_active, false);
    m_endWatch.stop();
    // The stored day marks the strip as cleared for that date; the entries themselves stay in the
    // model.
    Engine::instance()->preferences().setString(PrefKeys::HideRemind, DateText::format(now().date()));
}

void RemindViewController::GoToDetails(int row)
{
    const RemindItemController *entry = m_items->at(row);
    if (!entry || !m_talk)
        return;
    DebugLog::Show(QStringLiteral("Go to Details"));
    m_talk->OpenScheduleDetails(entry->schedule);
}

void RemindViewController::set(bool &field, bool value)
{
    if (field != value) {
        field = value;
        emit changed();
    }
}
