/*
 * Serves forecast rows to a QML list through named roles and swaps the whole set at once:
 * replace() compares the new rows with the held ones, and so decides whether views get no signal,
 * a data change or a full reset.
 */
#include "screens/weather/WeatherDayModel.h"

// The list is flat: a valid parent is itself a row and has no children.
int WeatherDayModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WeatherDayModel::data(const QModelIndex &index, int role) const
{
    // at() needs an index inside the list, so an invalid or foreign one gets an empty value first.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const WeatherChildDaily &row = m_rows.at(index.row());
    switch (role) {
    case DateRole:
        return row.date;
    case DayRole:
        return row.day;
    case IconRole:
        return row.icon;
    case MaxRole:
        return row.max;
    case MinRole:
        return row.min;
    case HumRole:
        return row.hum;
    case ReadingRole:
    case Qt::DisplayRole:
        return row.reading();
    default:
        return {};
    }
}

QHash<int, QByteArray> WeatherDayModel::roleNames() const
{
    return {{DateRole, "date"}, {DayRole, "day"}, {IconRole, "icon"},      {MaxRole, "max"},
            {MinRole, "min"},   {HumRole, "hum"}, {ReadingRole, "reading"}};
}

void WeatherDayModel::replace(const QList<WeatherChildDaily> &rows)
{
    if (rows.size() == m_rows.size()) {
        // Same shape: the rows change in place, so the list keeps its delegates.
        if (rows == m_rows)
            return;
        // No roles are named in the signal, which tells views to read every role again; for seven
        // rows it spans 0 to 6.
        m_rows = rows;
        if (!m_rows.isEmpty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    // The row count changes here, so the assignment has to sit between the two reset calls.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}
