/*
 * Fills the rows of the day's list and serves them to QML as a list model. showEvent or showEmpty
 * fills a row's body, while showDate sets the day and weekday separately, so a row can go without
 * them. The finished rows enter the model together through reset(), and data() hands out one field
 * per role.
 */
#include "screens/schedule/ScheduleItemController.h"

// Sunday has to come first, because showDate uses the weekday number modulo 7 as the index.
const QStringList &ScheduleItemController::dates()
{
    static const QStringList letters{QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"),
                                     QStringLiteral("水"), QStringLiteral("木"), QStringLiteral("金"),
                                     QStringLiteral("土")};
    return letters;
}

void ScheduleItemController::showDate(const QDate &date)
{
    day = QString::number(date.day());
    // Qt counts Monday as 1 and Sunday as 7, so Sunday becomes 0 and finds 日, and Monday stays 1
    // and finds 月.
    dayOfWeek = dates().at(date.dayOfWeek() % 7);
}

void ScheduleItemController::showEvent(const QDate &date, const TSchedule &schedule, const QUrl &seal)
{
    entry = schedule;
    title = shownTitle(schedule.event_name);
    // Measured on the stored name, not the cut one: 15 characters is not tall, 16 is.
    tall = schedule.event_name.size() > 15;
    time = timeText(date, schedule);
    icon = seal;
    clock = true;
    bar = true;
    empty = false;
}

// Leaves day, dayOfWeek, tall and entry as they were.
void ScheduleItemController::showEmpty()
{
    title.clear();
    time.clear();
    icon.clear();
    clock = false;
    bar = false;
    empty = true;
}

QString ScheduleItemController::shownTitle(const QString &name)
{
    // A name of 29 characters is drawn whole; one of 30 keeps 29 and gets the dots.
    return name.size() >= 30 ? name.left(29) + QStringLiteral("...") : name;
}

// An entry from 2026-04-03 22:00 to 2026-04-05 08:00 reads "22:00~" on the 3rd, "終日" on the 4th
// and "~08:00" on the 5th. The all-day flag is tested first, so it wins over the stored times.
QString ScheduleItemController::timeText(const QDate &date, const TSchedule &schedule)
{
    // The stored "yyyy-MM-dd HH:mm" texts: the date is their first ten characters.
    const auto hhmm = [](const QString &text) { return text.mid(11, 5); };
    const QString startDay = schedule.start_time.left(10);
    const QString endDay = schedule.end_time.left(10);
    const QString today = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (schedule.isAllDay)
        return QStringLiteral("終日");
    if (schedule.end_time.isEmpty())
        return hhmm(schedule.start_time) + u'~';
    if (startDay == endDay)
        return hhmm(schedule.start_time) + u'~' + hhmm(schedule.end_time);
    if (today == startDay)
        return hhmm(schedule.start_time) + u'~';
    if (today == endDay)
        return u'~' + hhmm(schedule.end_time);
    return QStringLiteral("終日");
}

int ScheduleItemModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ScheduleItemModel::data(const QModelIndex &index, int role) const
{
    // Turns away an invalid or outdated index before at(), which requires a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ScheduleItemController &item = m_items.at(index.row());
    switch (role) {
    case DayRole:
        return item.day;
    case DayOfWeekRole:
        return item.dayOfWeek;
    case TitleRole:
        return item.title;
    case TimeRole:
        return item.time;
    case IconRole:
        return item.icon;
    case ClockRole:
        return item.clock;
    case BarRole:
        return item.bar;
    case TallRole:
        return item.tall;
    case EmptyRole:
        return item.empty;
    default:
        return {};
    }
}

// QML delegates bind to these names; the icon field goes out as "seal".
QHash<int, QByteArray> ScheduleItemModel::roleNames() const
{
    return {{DayRole, "day"},   {DayOfWeekRole, "dayOfWeek"}, {TitleRole, "title"},
            {TimeRole, "time"}, {IconRole, "seal"},           {ClockRole, "clock"},
            {BarRole, "bar"},   {TallRole, "tall"},           {EmptyRole, "empty"}};
}

void ScheduleItemModel::reset(QList<ScheduleItemController> items)
{
    // The swap must stay between begin and end, so that views drop their old indexes.
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}
