#pragma once

#include "MassegeInput.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The bubbles of the talk, oldest first. A hidden bubble stays in the list and draws nothing.
class TalkBubbleModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the talk screen")
    // Bubbles drawn (not hidden).
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY visibleCountChanged)
public:
    enum Role {
        KindRole = Qt::UserRole + 1,   // template name, e.g. "LumoraTalk"
        MessageTextRole,
        TimeTextRole,
        PictureRole,                   // the picture holder's address
        ScheduleTimeRole,
        ScheduleTimeEndRole,
        SealRole,
        HiddenRole,
        MineRole,                      // on the user's side
        MissedCallRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds the bubble at the end; returns its row.
    int append(const MassegeInput &bubble);
    const MassegeInput &at(int row) const { return m_rows.at(row); }
    // Bubbles made so far, announced or not.
    int size() const { return int(m_rows.size()); }
    // Changes a bubble in place and redraws it.
    template <typename Change>
    void change(int row, Change &&edit)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        edit(m_rows[row]);
        if (row < m_announced) {
            const QModelIndex i = index(row);
            emit dataChanged(i, i);
        }
    }
    // While held, added bubbles are announced to the views in one insert when released.
    void holdInserts(bool hold);
    // Hides all but the newest `keep` bubbles.
    void hideAllBut(int keep);
    int visibleCount() const { return m_visible; }

    static QString kindName(BubbleTemplate kind);

signals:
    void visibleCountChanged();

private:
    QList<MassegeInput> m_rows;
    int m_announced = 0;
    bool m_holding = false;
    int m_visible = 0;
};
