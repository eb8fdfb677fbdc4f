/*
 * Holds the flow shared by the wheels. turnTo() moves m_current without touching the value. Up(),
 * Down(), UpdateChild() and StopScroll() end in settle(), which hands a row to the subclass's
 * takeValue() and puts the wheel at rest.
 */
#include "ui/spinner/CommonSpinner.h"

#include <algorithm>

CommonSpinner::CommonSpinner(QObject *parent) : QAbstractListModel(parent) {}

int CommonSpinner::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

QVariant CommonSpinner::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows() || role != TextRole)
        return {};
    return label(index.row());
}

QHash<int, QByteArray> CommonSpinner::roleNames() const
{
    return {{TextRole, "text"}};
}

void CommonSpinner::turnTo(int row)
{
    // The clamp needs at least one row.
    row = std::clamp(row, 0, rows() - 1);
    if (row == currentTime_value())
        return;
    m_current = row;
    emit currentChanged();
}

void CommonSpinner::Up()
{
    settle(wrap(valueRow() + 1, rows()));
}

void CommonSpinner::Down()
{
    settle(wrap(valueRow() - 1, rows()));
}

void CommonSpinner::UpdateChild()
{
    settle(currentTime_value());
}

void CommonSpinner::setScrolling(bool scrolling)
{
    if (scrolling == m_scrolling)
        return;
    m_scrolling = scrolling;
    emit scrollingChanged();
    if (!scrolling)
        UpdateChild();
}

void CommonSpinner::StopScroll()
{
    emit stopRequested();
    UpdateChild();
}

void CommonSpinner::settle(int row)
{
    // The value is taken first, because rest() makes listeners read the row from valueRow() again.
    const bool changed = takeValue(row);
    rest();
    if (changed)
        emit valueChanged();
}

void CommonSpinner::rest()
{
    m_current = -1;
    // Also when the number stays: the rows may have moved under it.
    emit currentChanged();
}

int CommonSpinner::wrap(int value, int modulus)
{
    // The C++ remainder keeps the sign: -1 % 12 is -1, and adding 12 makes it 11.
    return ((value % modulus) + modulus) % modulus;
}
