#pragma once

#include "store/TMemo.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <functional>

// The memo list top to bottom, one row per memo. A row that is slid open shows its delete
// button; at most one is. The row being dragged stays in the list, undrawn, where it would drop.
class MemoListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MemoController")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role
    {
        MemoIdRole = Qt::UserRole + 1,
        TitleRole,
        // The memo has a code.
        LockedRole,
        // What a screen reader says of the row: the title, and that it is locked; never the body.
        SpokenRole,
        // The rule above the row: every row but the first shows it.
        DividerRole,
        // Slid open, its delete button uncovered.
        SlideOpenRole,
        // Being dragged: drawn by the floating copy, not in its place.
        DraggedRole,
        // The list picture and text colour of the memo's background.
        ListImageRole,
        TextColorRole,
    };

    // The list picture and colour of a background id.
    struct Look
    {
        QUrl listImage;
        QColor color = QColor(0x5A, 0x46, 0x50);
    };
    using LookUp = std::function<Look(int backgroundId)>;

    explicit MemoListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<TMemo> &memos() const { return m_rows; }
    const TMemo &at(int row) const { return m_rows.at(row); }
    int rowOf(int memoId) const;

    void reset(const QList<TMemo> &memos);
    void insertTop(const TMemo &memo);
    void replace(int row, const TMemo &memo);
    void remove(int row);
    // Moves a row to another index; the rows between shift by one toward the old index.
    void move(int from, int to);

    // The row slid open, -1 for none.
    int slideOpen() const { return m_slideOpen; }
    void setSlideOpen(int row);
    int dragged() const { return m_dragged; }
    void setDragged(int row);

    void setLookUp(LookUp lookUp);
    // The backgrounds changed: every row looks again.
    void refreshLooks();

signals:
    void countChanged();

private:
    void rowChanged(int row, const QList<int> &roles);

    QList<TMemo> m_rows;
    int m_slideOpen = -1;
    int m_dragged = -1;
    LookUp m_lookUp;
};
