#include "ui/spinner/CommonSpinner.h"

#include <algorithm>
#include <QtMath>

CommonSpinner::CommonSpinner(QObject *parent) : QAbstractListModel(parent) {}

int CommonSpinner::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

QVariant CommonSpinner::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows())
        return {};
    switch (role) {
    case TextRole:
        return label(index.row());
    case CentredRole:
        return index.row() == offset();
    default:
        return {};
    }
}

QHash<int, QByteArray> CommonSpinner::roleNames() const
{
    return {{TextRole, "text"}, {CentredRole, "centred"}};
}

int CommonSpinner::rowAt(double position, double rowHeight) const
{
    if (rowHeight <= 0)
        return restingRow();
    return std::clamp(int(qFloor(position / rowHeight + 0.5)), 0, rows() - 1);
}

void CommonSpinner::centreOn(int row)
{
    row = std::clamp(row, 0, rows() - 1);
    const int before = offset();
    if (row == before)
        return;
    m_offset = row;
    emit dataChanged(index(before), index(before), {CentredRole});
    emit dataChanged(index(row), index(row), {CentredRole});
    emit offsetChanged();
}

void CommonSpinner::Up()
{
    centreOn(offset() + 1);
    UpdateChild();
}

void CommonSpinner::Down()
{
    centreOn(offset() - 1);
    UpdateChild();
}

void CommonSpinner::UpdateChild()
{
    const int steps = offset() - restingRow();
    if (steps != 0)
        takeValue(steps);
    relabel();
    if (steps != 0)
        emit valueChanged();
}

void CommonSpinner::setScrolling(bool scrolling)
{
    if (scrolling == m_scrolling)
        return;
    m_scrolling = scrolling;
    emit scrollingChanged();
    // At rest again: the value follows the centred row.
    if (!scrolling)
        UpdateChild();
}

void CommonSpinner::StopScroll()
{
    emit stopRequested();
}

void CommonSpinner::relabel()
{
    m_offset = -1;
    emit dataChanged(index(0), index(rows() - 1), {TextRole, CentredRole});
    emit offsetChanged();
}

int CommonSpinner::wrap(int value, int modulus)
{
    return ((value % modulus) + modulus) % modulus;
}
