/*
 * Sets or drops the reminder lead time of the entry being edited, directly in the data manager's
 * template_event. Both ways out of the popup leave the reminder flags off if no lead time remains,
 * then return the frame to the editor.
 */
#include "screens/schedule/RemindPopupController.h"

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/ScheduleFrameController.h"

const QStringList &RemindPopupController::options()
{
    static const QStringList labels{QStringLiteral("10分前"), QStringLiteral("1時間前"),
                                    QStringLiteral("2時間前"), QStringLiteral("1日前"),
                                    QStringLiteral("1週間前")};
    return labels;
}

QString RemindPopupController::labelOf(const QString &childName)
{
    static const QStringList children{QStringLiteral("10min"), QStringLiteral("1hour"),
                                      QStringLiteral("2hour"), QStringLiteral("1day"),
                                      QStringLiteral("1week")};
    // The two lists are matched by position: "1day" is at 3, which gives "1日前". A change to one
    // needs the same change in the other.
    const qsizetype at = children.indexOf(childName);
    return at < 0 ? QString() : options().at(at);
}

void RemindPopupController::Choose(const QString &label)
{
    if (!m_data || !options().contains(label))
        return;
    TSchedule &entry = m_data->template_event;
    // Stored before the check, since getNotifyTime works from the entry itself.
    entry.remind_Time = label;
    const QDateTime notify = entry.getNotifyTime();
    // For an entry at 15:00 and a clock at 14:55, ten minutes ahead gives 14:50 and is refused; a
    // time equal to now passes.
    const bool past = notify < Engine::instance()->clock().localNow();
    if (past) {
        entry.remind_Time.clear();
        entry.isRemind = entry.isHeader = false;
    }
    if (m_frame) {
        // The popup closes either way, and the alert comes after it.
        m_frame->RemindToAdd();
        if (past)
            m_frame->ShowAlert(kPast);
    }
}

void RemindPopupController::TapOutside()
{
    if (!m_data)
        return;
    TSchedule &entry = m_data->template_event;
    // A lead time chosen earlier is kept along with its reminder.
    if (entry.remind_Time.isEmpty())
        entry.isRemind = entry.isHeader = false;
    if (m_frame)
        m_frame->RemindToAdd();
}
