#pragma once

#include "talk/RemindItemController.h"

#include <optional>
#include <QAbstractListModel>
#include <QDateTime>

// The entries of the reminder strip in order. An entry whose schedule has ended is hidden (a
// role), not removed.
class RemindItemModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        TitleRole = Qt::UserRole + 1,
        SealRole,
        ActiveRole,
        EventIdRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(const QList<RemindItemController> &items);
    // Hides the entries ended at now and shows the others; how many are shown.
    int updateActive(const QDateTime &now);
    // The earliest end still ahead of now, when an entry is shown.
    std::optional<QDateTime> nextEnd(const QDateTime &now) const;
    int activeCount() const;
    const RemindItemController *at(int row) const;

private:
    QList<RemindItemController> m_items;
};
