#include "TalkBubbleModel.h"

int TalkBubbleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_announced;
}

QVariant TalkBubbleModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MassegeInput &b = m_rows.at(index.row());
    switch (role) {
    case KindRole: return kindName(b.kind);
    case MessageTextRole: return b.MessageText;
    case TimeTextRole: return b.TimeText;
    case PictureRole: return b.StampSprite;
    case ScheduleTimeRole: return b.ScheduleTime;
    case ScheduleTimeEndRole: return b.ScheduleTimeEnd;
    case SealRole: return b.sealIndex;
    case HiddenRole: return b.hidden;
    case MineRole: return b.onUserSide();
    case MissedCallRole: return b.isMissedCall();
    default: return {};
    }
}

QHash<int, QByteArray> TalkBubbleModel::roleNames() const
{
    return {
        {KindRole, "kind"}, {MessageTextRole, "messageText"}, {TimeTextRole, "timeText"},
        {PictureRole, "picture"}, {ScheduleTimeRole, "scheduleTime"}, {ScheduleTimeEndRole, "scheduleTimeEnd"},
        {SealRole, "seal"}, {HiddenRole, "hidden"}, {MineRole, "mine"}, {MissedCallRole, "missedCall"},
    };
}

int TalkBubbleModel::append(const MassegeInput &bubble)
{
    const int row = int(m_rows.size());
    if (m_holding) {
        m_rows.append(bubble);
    } else {
        beginInsertRows({}, row, row);
        m_rows.append(bubble);
        m_announced = row + 1;
        endInsertRows();
    }
    if (!bubble.hidden) {
        ++m_visible;
        emit visibleCountChanged();
    }
    return row;
}

void TalkBubbleModel::holdInserts(bool hold)
{
    m_holding = hold;
    if (hold || m_announced == m_rows.size())
        return;
    beginInsertRows({}, m_announced, int(m_rows.size()) - 1);
    m_announced = int(m_rows.size());
    endInsertRows();
}

void TalkBubbleModel::hideAllBut(int keep)
{
    const int hideUpTo = int(m_rows.size()) - keep;
    bool changed = false;
    for (int row = 0; row < hideUpTo; ++row) {
        if (m_rows[row].hidden)
            continue;
        m_rows[row].hidden = true;
        --m_visible;
        changed = true;
        if (row < m_announced) {
            const QModelIndex i = index(row);
            emit dataChanged(i, i, {HiddenRole});
        }
    }
    if (changed)
        emit visibleCountChanged();
}

QString TalkBubbleModel::kindName(BubbleTemplate kind)
{
    static const char *const names[] = {
        "LumoraTalk", "MeTalk", "LumoraStamp", "MeStamp", "LumoraRemind", "LumoraCall", "LumoraImage",
        "LumoraWindow", "LumoraWeather",
    };
    return QLatin1String(names[static_cast<int>(kind)]);
}
