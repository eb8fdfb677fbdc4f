#pragma once

#include "screens/memo/TMemoBg.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AnimationController;
class PopupCreateController;

Q_MOC_INCLUDE("ui/AnimationController.h")

// The background picker of the memo editor: one cell per background still offered, in the
// server's order; a locked one the user has not unlocked shows the lock and cannot be chosen.
// The choice goes to the working memo only when confirmed.
class MemoBackgroundController : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MemoController")
    Q_PROPERTY(AnimationController *panel READ panel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The chosen background's id, "" for none.
    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged)
public:
    enum Role
    {
        IdRole = Qt::UserRole + 1,
        ThumbRole,
        // Locked and not unlocked: shows the lock, cannot be chosen.
        LockedRole,
        // Published since the screen last opened.
        NewRole,
        SelectedRole,
        // What a screen reader says of the cell.
        SpokenRole,
    };

    explicit MemoBackgroundController(PopupCreateController *editor, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    AnimationController *panel() const { return m_panel; }
    int count() const { return int(m_cells.size()); }
    QString selected() const { return m_selected; }

    // The ids new at this opening of the screen.
    void setNewIds(const QStringList &ids) { m_newIds = ids; }
    const QStringList &newIds() const { return m_newIds; }

    // Opens the panel with the working memo's background selected.
    void Open();
    // A cell's toggle: on chooses it, off clears the choice.
    Q_INVOKABLE void Toggle(int row, bool on);
    // Confirms the choice for the working memo and closes the panel.
    Q_INVOKABLE void SaveChangeBG();
    Q_INVOKABLE void Close();

signals:
    void countChanged();
    void selectedChanged();

private:
    void setSelected(const QString &id);

    PopupCreateController *m_editor;
    AnimationController *m_panel;
    QList<TMemoBg> m_cells;
    QStringList m_newIds;
    QString m_selected;
};
