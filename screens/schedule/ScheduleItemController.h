#pragma once

#include "store/TSchedule.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// One row of the day's list: the day number and weekday on the first row of the day, the
// entry's title, its time on that day and its seal. An empty row keeps the list's height
// under a day of one entry.
struct ScheduleItemController
{
    // Shown on the first row of a day only.
    QString day;
    QString dayOfWeek;
    QString title;
    QString time;
    QUrl icon;
    bool clock = false;
    bool bar = false;
    // The title is long enough to take two lines.
    bool tall = false;
    bool empty = false;
    TSchedule entry;

    static const QStringList &dates();

    void showDate(const QDate &date);
    void showEvent(const QDate &date, const TSchedule &schedule, const QUrl &seal);
    void showEmpty();
    // The title as the row draws it.
    static QString shownTitle(const QString &name);
    // The entry's time as the day shows it.
    static QString timeText(const QDate &date, const TSchedule &schedule);
};

// The rows of the selected day.
class ScheduleItemModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the calendar panel")
public:
    enum Role
    {
        DayRole = Qt::UserRole + 1,
        DayOfWeekRole,
        TitleRole,
        TimeRole,
        IconRole,
        ClockRole,
        BarRole,
        TallRole,
        EmptyRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(QList<ScheduleItemController> items);
    const QList<ScheduleItemController> &items() const { return m_items; }

private:
    QList<ScheduleItemController> m_items;
};
