/*
 * Presents the reminder entries to the view as a flat list and tracks which of them are still
 * running. A reset replaces the entries; after that only the active flag changes, so ended entries
 * keep their rows and row numbers stay valid for lookups.
 */
#include "talk/RemindItemModel.h"

int RemindItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant RemindItemModel::data(const QModelIndex &index, int role) const
{
    // A stale or foreign index yields an empty value instead of reaching into the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RemindItemController &item = m_items.at(index.row());
    switch (role) {
    case TitleRole:
        return item.title;
    case SealRole:
        return item.seal;
    case ActiveRole:
        return item.active;
    case EventIdRole:
        return item.schedule.event_id;
    default:
        return {};
    }
}

QHash<int, QByteArray> RemindItemModel::roleNames() const
{
    return {{TitleRole, "title"}, {SealRole, "seal"}, {ActiveRole, "active"}, {EventIdRole, "eventId"}};
}

void RemindItemModel::reset(const QList<RemindItemController> &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}

int RemindItemModel::updateActive(const QDateTime &now)
{
    for (qsizetype row = 0; row < m_items.size(); ++row) {
        RemindItemController &item = m_items[row];
        // An entry ending exactly at now counts as ended. nextEnd uses the same strict comparison,
        // so it does not return an end that was just handled.
        const bool active = item.schedule.getEndTime() > now;
        if (active != item.active) {
            item.active = active;
            const QModelIndex changed = index(int(row));
            // Announced only on a real change, and for this role alone, so other rows are not
            // redrawn.
            emit dataChanged(changed, changed, {ActiveRole});
        }
    }
    return activeCount();
}

std::optional<QDateTime> RemindItemModel::nextEnd(const QDateTime &now) const
{
    std::optional<QDateTime> next;
    for (const RemindItemController &item : m_items) {
        const QDateTime end = item.schedule.getEndTime();
        if (end > now && (!next || end < *next))
            next = end;
    }
    return next;
}

int RemindItemModel::activeCount() const
{
    return int(std::count_if(m_items.begin(), m_items.end(),
                             [](const RemindItemController &item) { return item.active; }));
}

const RemindItemController *RemindItemModel::at(int row) const
{
    // The pointer is into the list and holds only until the next reset.
    return row >= 0 && row < m_items.size() ? &m_items.at(row) : nullptr;
}
