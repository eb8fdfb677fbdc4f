/*
 * Drives the month calendar and the list of entries below it. showCalendar builds six weeks of
 * cells from the data manager, settles which day is chosen and passes it to select, which feeds
 * showEvents. The chosen day and the entry to edit live in the data manager as template_date and
 * template_event, so the editor finds them there. Stepping a month clears the choice before the
 * grid is rebuilt, and opening or adding an entry fills template_event before the frame is told to
 * move on.
 */
#include "screens/schedule/CalendarPanelController.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/ScheduleFrameController.h"
#include "sound/CorvelSoundEffectPlayer.h"

namespace {

// Six rows of seven. A 31-day month starting on a Saturday needs 6 + 31 = 37 cells, more than five
// rows hold.
constexpr int kCells = 42;

} // namespace

CalendarPanelController::CalendarPanelController(QObject *parent)
    : QObject(parent), m_cells(new DateCellModel(this)), m_items(new ScheduleItemModel(this))
{
    const QDate now = today();
    // Kept on the 1st so that addMonths in stepMonth has no day to clamp: 31 January plus one
    // month would land at the end of February.
    current_time = QDate(now.year(), now.month(), 1);
}

QDate CalendarPanelController::today() const
{
    return Engine::instance()->clock().localNow().date();
}

const QList<QColor> &CalendarPanelController::monthsColor()
{
    // One pastel a month, from the winter's blue through the spring's pinks to the autumn's
    // oranges.
    static const QList<QColor> colors{
        QColor(0xD6, 0xE6, 0xFA), QColor(0xFB, 0xD9, 0xE4), QColor(0xFC, 0xE1, 0xEC),
        QColor(0xFF, 0xE4, 0xEE), QColor(0xDD, 0xF2, 0xDC), QColor(0xDE, 0xE3, 0xF8),
        QColor(0xCF, 0xEE, 0xF4), QColor(0xD4, 0xEC, 0xFA), QColor(0xF3, 0xE6, 0xD2),
        QColor(0xFB, 0xE2, 0xCC), QColor(0xF6, 0xDD, 0xD0), QColor(0xE2, 0xE8, 0xF6),
    };
    return colors;
}

QString CalendarPanelController::title() const
{
    return QStringLiteral("%1年%2月").arg(current_time.year()).arg(current_time.month());
}

QColor CalendarPanelController::monthColor() const
{
    return monthsColor().at(current_time.month() - 1);
}

QUrl CalendarPanelController::monthBackground() const
{
    static const char *const seasons[] = {"winter", "winter", "spring", "spring", "spring", "summer",
                                          "summer", "summer", "autumn", "autumn", "autumn", "winter"};
    // Months run from 1 to 12 and the table from 0 to 11, so December reads the last entry,
    // "winter".
    return QUrl(QStringLiteral("qrc:/Lumora/screens/schedule/images/month-%1.svg")
                    .arg(QLatin1String(seasons[current_time.month() - 1])));
}

QString CalendarPanelController::selectedText() const
{
    if (!m_data || !m_data->template_date.isValid())
        return QString();
    const QDate day = m_data->template_date;
    // Qt counts Monday as 1 and Sunday as 7; the remainder by 7 turns Sunday into 0 and leaves the
    // other days as they are.
    return QStringLiteral("%1月%2日(%3)")
        .arg(day.month())
        .arg(day.day())
        .arg(ScheduleItemController::dates().at(day.dayOfWeek() % 7));
}

// m_showList doubles as the mark that the choice of day is settled. While it is false, the current
// month takes today, another month its first day with entries, and a month without entries its
// 1st. Once it is true, a rebuild only looks for the cell of template_date.
void CalendarPanelController::showCalendar()
{
    if (!m_data)
        return;
    emit monthChanged();
    const QDate now = today();
    const bool thisMonth = now.year() == current_time.year() && now.month() == current_time.month();
    if (thisMonth && !m_showList) {
        m_showList = true;
        m_data->template_date = now;
    }

    // Six weeks from the Sunday on or before the 1st.
    const QDate first = current_time.addDays(-(current_time.dayOfWeek() % 7));
    QList<DateCellController> cells;
    cells.reserve(kCells);
    int chosen = -1;
    int firstOfMonth = -1;
    // For April 2026, whose 1st is a Wednesday (3), the cells run from 29 March to 9 May.
    for (int i = 0; i < kCells; ++i) {
        const QDate day = first.addDays(i);
        DateCellController cell;
        const TDateData data = m_data->GetDateData(day);
        cell.showDate(data, current_time, ScheduleDataManager::getSeal(data.seal));
        cell.isToday = day == now;
        // Days outside the month are never picked for their entries; they can only match a day
        // already chosen.
        if (m_showList || !cell.inMonth) {
            if (day == m_data->template_date)
                chosen = i;
        } else if (cell.hasEvents()) {
            // The first day of the month with entries is chosen.
            m_data->template_date = day;
            chosen = i;
            // Settles the choice, so later days with entries do not replace this one.
            m_showList = true;
        }
        if (cell.inMonth && day.day() == 1)
            firstOfMonth = i;
        cells.append(cell);
    }
    // Still no day after the whole grid means a month without entries: the 1st is taken, at the
    // index noted in the loop.
    if (!m_data->template_date.isValid()) {
        m_data->template_date = current_time;
        chosen = firstOfMonth;
        m_showList = true;
    }
    // Marked before the reset, so the view gets the cells with the selection already in place and
    // the later m_cells->select finds nothing to change.
    if (chosen >= 0)
        cells[chosen].selected = true;
    m_cells->reset(std::move(cells));
    // Stays -1 when the chosen day lies outside these six weeks; the list is then emptied as well.
    m_selected = -1;
    if (chosen >= 0)
        select(chosen);
    else
        showEvents({});
}

// The index must be a row of the grid, as the cell is read without a check here; ClickToDate and
// showCalendar see to that. Writing template_date makes this the day a new entry starts on.
void CalendarPanelController::select(int index)
{
    m_selected = index;
    m_cells->select(index);
    const DateCellController &cell = m_cells->cells().at(index);
    m_data->template_date = cell.selfDate;
    showEvents(cell.dateData);
}

void CalendarPanelController::ClickToDate(int index)
{
    // The chosen cell takes no second tap.
    if (!m_data || index < 0 || index >= m_cells->rowCount() || index == m_selected)
        return;
    m_showList = true;
    select(index);
}

void CalendarPanelController::showEvents(const TDateData &data)
{
    QList<ScheduleItemController> items;
    const QDate day = data.date.date();
    for (const TSchedule &entry : data.events) {
        ScheduleItemController item;
        // The date goes on the first row only, however many entries the day has.
        if (items.isEmpty())
            item.showDate(day);
        item.showEvent(day, entry, ScheduleDataManager::getSeal(entry.event_seal));
        items.append(item);
    }
    // A single entry keeps the list as tall as two.
    if (items.size() == 1) {
        ScheduleItemController filler;
        filler.showEmpty();
        items.append(filler);
    }
    // Taken from the day's entries, not from the rows, so the filler has no say in it. A day
    // without entries gets no filler and no rows.
    m_emptyList = data.events.isEmpty();
    m_items->reset(std::move(items));
    emit selectionChanged();
}

void CalendarPanelController::stepMonth(int months)
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayScheduleSlide);
    current_time = current_time.addMonths(months);
    // Both the day and m_showList must be cleared before showCalendar runs, or it would keep
    // looking for the old month's day instead of choosing one in the new month.
    if (m_data)
        m_data->template_date = QDate();
    m_showList = false;
    showCalendar();
    // Sent last, when title, cells and list already belong to the new month.
    emit monthStepped(months);
}

void CalendarPanelController::nextMonth()
{
    stepMonth(1);
}

void CalendarPanelController::previousMonth()
{
    stepMonth(-1);
}

void CalendarPanelController::OpenItem(int row)
{
    // Rows marked empty hold no entry to open.
    if (!m_data || !m_frame || row < 0 || row >= m_items->rowCount() || m_items->items().at(row).empty)
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    // Copied out before the frame changes, so the editor works on its own copy and the list row
    // stays as it was.
    m_data->template_event = m_items->items().at(row).entry;
    m_frame->CalendarToAdd(false);
}

void CalendarPanelController::AddButton()
{
    // Further taps during the wait are dropped, so one new entry is started.
    if (m_adding.isRunning())
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    m_adding = Engine::instance()->frames().start(addLater(), this);
}

Routine CalendarPanelController::addLater()
{
    co_await wait(0.3);
    // The frame or the data manager may have gone during the wait; the QPointers are then null.
    if (!m_data || !m_frame)
        co_return;
    TSchedule entry;
    const QDateTime now = Engine::instance()->clock().localNow();
    const QDate day = m_data->template_date.isValid() ? m_data->template_date : now.date();
    // Today's entry starts at the present time, any other day's at 00:00.
    entry.start_time = day == now.date() ? DateText::format(now, DateText::kSchedule)
                                         : DateText::format(QDateTime(day, QTime(0, 0)), DateText::kSchedule);
    m_data->template_event = entry;
    m_frame->CalendarToAdd(true);
}

void CalendarPanelController::Close()
{
    if (m_frame)
        m_frame->CloseScene();
}
