#pragma once

#include "screens/weather/WeatherChildDaily.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The rows of a forecast list (today's bands or the week), replaced whole at each fill.
class WeatherDayModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("filled by the weather panel")
public:
    enum Role
    {
        DateRole = Qt::UserRole + 1,
        DayRole,
        IconRole,
        MaxRole,
        MinRole,
        HumRole,
        // What a screen reader says of the row.
        ReadingRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void replace(const QList<WeatherChildDaily> &rows);
    const QList<WeatherChildDaily> &rows() const { return m_rows; }

private:
    QList<WeatherChildDaily> m_rows;
};
