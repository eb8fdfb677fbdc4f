/*
 * Turns a day's data into what one calendar cell shows, and serves the cells to QML as a flat list
 * model. showDate fills a cell, and its colours and spoken name are worked out on demand from the
 * stored date and flags. The model swaps the whole grid in reset, while select changes flags in
 * place and reports just the cells that differ.
 */
#include "screens/schedule/DateCellController.h"

// Leaves isToday and selected alone; whoever builds the grid sets them.
void DateCellController::showDate(const TDateData &data, const QDate &month, const QUrl &seal)
{
    dateData = data;
    selfDate = data.date.date();
    day = QString::number(selfDate.day());
    inMonth = selfDate.year() == month.year() && selfDate.month() == month.month();
    // A day without entries drops the seal it was given, even the default one.
    icon = hasEvents() ? seal : QUrl();
}

// Takes Qt's weekday numbers, 1 to 7, where Sunday's 7 becomes 0 and Saturday stays 6.
QColor DateCellController::weekdayColor(int dayOfWeek)
{
    // Sunday's pink, Saturday's blue and the weekdays' lilac, darkened to read as text.
    switch (dayOfWeek % 7) {
    case 0:
        return QColor(0xA8, 0x47, 0x6A);
    case 6:
        return QColor(0x2E, 0x6E, 0x9E);
    default:
        return QColor(0x6E, 0x60, 0x98);
    }
}

QColor DateCellController::numberColor() const
{
    QColor color = weekdayColor(selfDate.dayOfWeek());
    // 77 of 255 is about 30 percent, the same dimming alpha() gives the seal, so the two must
    // change together.
    color.setAlpha(inMonth ? 255 : 77);
    return color;
}

QColor DateCellController::background() const
{
    // The selection wins over today when both apply; other cells are fully transparent.
    if (selected)
        return QColor(255, 242, 244, 255);
    if (isToday)
        return QColor(245, 242, 255, 255);
    return QColor(255, 255, 255, 0);
}

QString DateCellController::accessibleName() const
{
    static const QStringList weekdays{QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"),
                                      QStringLiteral("水"), QStringLiteral("木"), QStringLiteral("金"),
                                      QStringLiteral("土")};
    // A Wednesday that is today and has two entries reads "4月1日 水曜日 今日 予定2件".
    QString name = QStringLiteral("%1月%2日 %3曜日")
                       .arg(selfDate.month())
                       .arg(selfDate.day())
                       .arg(weekdays.at(selfDate.dayOfWeek() % 7));
    if (isToday)
        name += QStringLiteral(" 今日");
    name +=
        hasEvents() ? QStringLiteral(" 予定%1件").arg(dateData.events.size()) : QStringLiteral(" 予定なし");
    return name;
}

int DateCellModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children below its rows, so a valid parent counts none.
    return parent.isValid() ? 0 : int(m_cells.size());
}

QVariant DateCellModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DateCellController &cell = m_cells.at(index.row());
    switch (role) {
    case DayRole:
        return cell.day;
    case DateRole:
        return cell.selfDate;
    case IconRole:
        return cell.icon;
    case HasEventsRole:
        return cell.hasEvents();
    case InMonthRole:
        return cell.inMonth;
    case SelectedRole:
        return cell.selected;
    case NumberColorRole:
        return cell.numberColor();
    case AlphaRole:
        return cell.alpha();
    case BackgroundRole:
        return cell.background();
    case AccessibleNameRole:
        return cell.accessibleName();
    default:
        return {};
    }
}

QHash<int, QByteArray> DateCellModel::roleNames() const
{
    // QML binds to these names, and two differ from their roles: IconRole is "seal" and
    // BackgroundRole is "cellColor".
    return {{DayRole, "day"},
            {DateRole, "date"},
            {IconRole, "seal"},
            {HasEventsRole, "hasEvents"},
            {InMonthRole, "inMonth"},
            {SelectedRole, "selected"},
            {NumberColorRole, "numberColor"},
            {AlphaRole, "alpha"},
            {BackgroundRole, "cellColor"},
            {AccessibleNameRole, "accessibleName"}};
}

void DateCellModel::reset(QList<DateCellController> cells)
{
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
}

int DateCellModel::indexOf(const QDate &day) const
{
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        if (m_cells.at(i).selfDate == day)
            return int(i);
    return -1;
}

// Walks all cells, so the old selection is cleared in the same pass; -1 matches no row and clears
// it everywhere.
void DateCellModel::select(int row)
{
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        DateCellController &cell = m_cells[i];
        const bool on = i == row;
        if (cell.selected == on)
            continue;
        cell.selected = on;
        const QModelIndex at = index(int(i));
        // These two roles are the ones that depend on the flag. Moving the selection thus updates
        // two cells and keeps the delegates, which a reset would rebuild.
        emit dataChanged(at, at, {SelectedRole, BackgroundRole});
    }
}
