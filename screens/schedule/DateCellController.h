#pragma once

#include "store/TDateData.h"

#include <QAbstractListModel>
#include <QColor>
#include <QDate>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// One day of the month grid: its number in the weekday's colour, dimmed outside the month
// shown, and the seal of the day when it has entries.
struct DateCellController
{
    // The day number.
    QString day;
    // The seal's picture, shown only when the day has entries.
    QUrl icon;
    TDateData dateData;
    QDate selfDate;
    bool inMonth = false;
    bool isToday = false;
    bool selected = false;

    // Fills the cell from the day's data, the month shown (any day of it) and the seal.
    void showDate(const TDateData &data, const QDate &month, const QUrl &seal);
    bool hasEvents() const { return !dateData.events.isEmpty(); }
    // The number's colour with its alpha (full inside the month, dim outside).
    QColor numberColor() const;
    // The seal's alpha, the same as the number's.
    qreal alpha() const { return inMonth ? 1.0 : 77 / 255.0; }
    QColor background() const;
    // What a screen reader says of the cell: the date, and whether it has entries.
    QString accessibleName() const;

    // The weekday colours; each reads on the cell's backgrounds.
    static QColor weekdayColor(int dayOfWeek);
};

// The 42 cells of the grid, six weeks from a Sunday.
class DateCellModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the calendar panel")
public:
    enum Role
    {
        DayRole = Qt::UserRole + 1,
        DateRole,
        IconRole,
        HasEventsRole,
        InMonthRole,
        SelectedRole,
        NumberColorRole,
        AlphaRole,
        BackgroundRole,
        AccessibleNameRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(QList<DateCellController> cells);
    const QList<DateCellController> &cells() const { return m_cells; }
    // The cell of the day; -1 when the grid does not show it.
    int indexOf(const QDate &day) const;
    // Only the one cell is selected (none for -1).
    void select(int row);

private:
    QList<DateCellController> m_cells;
};
