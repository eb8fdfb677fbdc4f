/*
 * Holds the memos in display order and serves them to the view by role. The slid-open row and the
 * dragged row are kept as row numbers, not memo ids, so move() carries both along with their
 * memos. Titles and locks come from the memo itself, while picture and colour are asked of the
 * look-up callback at each read, which is why a change of looks needs only a signal.
 */
#include "screens/memo/MemoListModel.h"

MemoListModel::MemoListModel(QObject *parent) : QAbstractListModel(parent) {}

int MemoListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MemoListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TMemo &memo = m_rows.at(index.row());
    switch (role) {
    case MemoIdRole:
        return memo.memo_id;
    case Qt::DisplayRole:
    case TitleRole:
        return memo.title;
    case LockedRole:
        return !memo.password.isEmpty();
    case SpokenRole:
        return memo.password.isEmpty() ? memo.title : memo.title + QStringLiteral(" ロック中");
    case DividerRole:
        return index.row() > 0;
    case SlideOpenRole:
        return index.row() == m_slideOpen;
    case DraggedRole:
        return index.row() == m_dragged;
    case ListImageRole:
        // Until a look-up is set, rows have no picture and the default text colour.
        return m_lookUp ? m_lookUp(memo.background_id).listImage : QUrl();
    case TextColorRole:
        return m_lookUp ? m_lookUp(memo.background_id).color : Look().color;
    default:
        return {};
    }
}

QHash<int, QByteArray> MemoListModel::roleNames() const
{
    return {{MemoIdRole, "memoId"},   {TitleRole, "title"},         {LockedRole, "locked"},
            {SpokenRole, "spoken"},   {DividerRole, "divider"},     {SlideOpenRole, "slideOpen"},
            {DraggedRole, "dragged"}, {ListImageRole, "listImage"}, {TextColorRole, "textColor"}};
}

int MemoListModel::rowOf(int memoId) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].memo_id == memoId)
            return row;
    return -1;
}

void MemoListModel::reset(const QList<TMemo> &memos)
{
    beginResetModel();
    m_rows = memos;
    // The old row numbers mean nothing in the new list.
    m_slideOpen = -1;
    m_dragged = -1;
    endResetModel();
    emit countChanged();
}

void MemoListModel::insertTop(const TMemo &memo)
{
    beginInsertRows({}, 0, 0);
    m_rows.prepend(memo);
    // The open row moves down with its memo: 2 becomes 3.
    if (m_slideOpen >= 0)
        ++m_slideOpen;
    endInsertRows();
    // The former first row now has one above it and gains its divider; in a list that was empty,
    // rowChanged() finds no row 1 and does nothing.
    rowChanged(1, {DividerRole});
    emit countChanged();
}

void MemoListModel::replace(int row, const TMemo &memo)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row] = memo;
    // An empty role list tells the views that any role may have changed.
    rowChanged(row, {});
}

void MemoListModel::remove(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    // Removing the open row leaves none open; one further down moves up, so with 4 open, removing
    // 2 makes it 3.
    if (m_slideOpen == row)
        m_slideOpen = -1;
    else if (m_slideOpen > row)
        --m_slideOpen;
    endRemoveRows();
    // The row that is now first loses its divider.
    if (row == 0)
        rowChanged(0, {DividerRole});
    emit countChanged();
}

void MemoListModel::move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_rows.size() || to >= m_rows.size())
        return;
    // Qt names the place before which the row lands, counted before the move.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return;
    m_rows.move(from, to);
    // Gives a row's number after the move. From 1 to 3: 1 becomes 3, 2 becomes 1, 3 becomes 2 and
    // 0 stays. From 3 to 1: 3 becomes 1, 1 becomes 2 and 2 becomes 3.
    const auto follow = [from, to](int row) {
        if (row == from)
            return to;
        if (from < to && row > from && row <= to)
            return row - 1;
        if (to < from && row >= to && row < from)
            return row + 1;
        return row;
    };
    if (m_slideOpen >= 0)
        m_slideOpen = follow(m_slideOpen);
    if (m_dragged >= 0)
        m_dragged = follow(m_dragged);
    endMoveRows();
    // These roles depend on the row number, which shifts for the rows between as well.
    emit dataChanged(index(0), index(int(m_rows.size()) - 1), {DividerRole, SlideOpenRole, DraggedRole});
}

void MemoListModel::setSlideOpen(int row)
{
    // A number outside the list counts as none.
    if (row < -1 || row >= m_rows.size())
        row = -1;
    if (row == m_slideOpen)
        return;
    // Both the row that shuts and the row that opens must be redrawn; rowChanged() skips a -1.
    const int before = m_slideOpen;
    m_slideOpen = row;
    rowChanged(before, {SlideOpenRole});
    rowChanged(row, {SlideOpenRole});
}

void MemoListModel::setDragged(int row)
{
    if (row < -1 || row >= m_rows.size())
        row = -1;
    if (row == m_dragged)
        return;
    const int before = m_dragged;
    m_dragged = row;
    rowChanged(before, {DraggedRole});
    rowChanged(row, {DraggedRole});
}

void MemoListModel::setLookUp(LookUp lookUp)
{
    m_lookUp = std::move(lookUp);
    refreshLooks();
}

void MemoListModel::refreshLooks()
{
    // An empty list has no first or last index to signal.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {ListImageRole, TextColorRole});
}

void MemoListModel::rowChanged(int row, const QList<int> &roles)
{
    if (row >= 0 && row < m_rows.size())
        emit dataChanged(index(row), index(row), roles);
}
