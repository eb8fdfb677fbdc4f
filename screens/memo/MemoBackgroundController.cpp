/*
 * Serves the background picker to QML as a list model. Open() copies the backgrounds still on
 * offer into m_cells and preselects the one of the working memo; Toggle() moves the selection
 * inside this object, and SaveChangeBG() hands it to the editor before closing the panel. Whether
 * a cell is locked depends on its record and on the preferences together, which data() and
 * Toggle() both consult.
 */
#include "screens/memo/MemoBackgroundController.h"

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "screens/memo/MemoBackgroundAPI.h"
#include "screens/memo/MemoBgSet.h"
#include "screens/memo/PopupCreateController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "ui/AnimationController.h"

MemoBackgroundController::MemoBackgroundController(PopupCreateController *editor, QObject *parent)
    : QAbstractListModel(parent), m_editor(editor), m_panel(new AnimationController(this))
{
}

int MemoBackgroundController::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a cell and has no children.
    return parent.isValid() ? 0 : int(m_cells.size());
}

QVariant MemoBackgroundController::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TMemoBg &bg = m_cells.at(index.row());
    const bool locked = bg.isLocked() && !MemoBgSet::MemoBGUnlocked(bg.memo_background_id);
    switch (role) {
    case IdRole:
        return bg.memo_background_id;
    case ThumbRole:
        return bg.Thumb_sprite;
    case LockedRole:
        return locked;
    case NewRole:
        return m_newIds.contains(bg.memo_background_id);
    case SelectedRole:
        return bg.memo_background_id == m_selected;
    case SpokenRole: {
        // Rows count from 0 but are spoken from 1, so row 0 is read as "きせかえ 1".
        QString name = QStringLiteral("きせかえ %1").arg(index.row() + 1);
        if (locked)
            name += QStringLiteral(" ロック中");
        if (m_newIds.contains(bg.memo_background_id))
            name += QStringLiteral(" NEW");
        return name;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> MemoBackgroundController::roleNames() const
{
    return {{IdRole, "bgId"},   {ThumbRole, "thumb"},       {LockedRole, "locked"},
            {NewRole, "isNew"}, {SelectedRole, "selected"}, {SpokenRole, "spoken"}};
}

void MemoBackgroundController::Open()
{
    MemoBackgroundAPI *api = MemoBackgroundAPI::instance();
    beginResetModel();
    m_cells.clear();
    QString selected;
    // GetMemoBgByID() returns null for an empty set, so this test has to come before the
    // dereference below.
    if (api && !api->set().isEmpty()) {
        const MemoBgSet &set = api->set();
        selected = set.GetMemoBgByID(QString::number(m_editor->working().background_id))->memo_background_id;
        const QDateTime now = Engine::instance()->clock().localNow();
        for (const TMemoBg &bg : set.MemoBgs)
            if (MemoBgSet::beforeEnd(bg, now))
                m_cells.append(bg);
    }
    // Set before the reset ends, so views that reload their cells already read the new
    // SelectedRole.
    m_selected = selected;
    endResetModel();
    emit countChanged();
    emit selectedChanged();
    m_panel->Open();
}

void MemoBackgroundController::Toggle(int row, bool on)
{
    if (row < 0 || row >= m_cells.size())
        return;
    const TMemoBg &bg = m_cells.at(row);
    if (bg.isLocked() && !MemoBgSet::MemoBGUnlocked(bg.memo_background_id))
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    // Off counts just for the chosen cell: after row 2 replaces row 0, a late off from row 0
    // carries another id and leaves row 2 chosen.
    if (on)
        setSelected(bg.memo_background_id);
    else if (m_selected == bg.memo_background_id)
        setSelected(QString());
}

void MemoBackgroundController::setSelected(const QString &id)
{
    if (id == m_selected)
        return;
    m_selected = id;
    emit selectedChanged();
    // Both the old and the new cell change, so the whole range is announced; an empty list has no
    // last row to name.
    if (!m_cells.isEmpty())
        emit dataChanged(index(0), index(int(m_cells.size()) - 1), {SelectedRole});
}

void MemoBackgroundController::SaveChangeBG()
{
    if (!m_panel->isActive() || m_panel->isClosing())
        return;
    bool ok = false;
    const int id = m_selected.toInt(&ok);
    // With nothing chosen, toInt() fails on "" and the memo keeps the background it had.
    if (ok) {
        m_editor->setBackground(id);
        // Marks the memo as changed, so leaving the editor asks before discarding.
        m_editor->setEditing(true);
    }
    Close();
}

void MemoBackgroundController::Close()
{
    if (!m_panel->isActive() || m_panel->isClosing())
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    m_panel->Close();
}
