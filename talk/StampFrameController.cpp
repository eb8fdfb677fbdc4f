#include "talk/StampFrameController.h"

#include "assets/catalogue/TDataClass.h"
#include "talk/TalkPictures.h"

int StampFrameController::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_buttons.size());
}

QVariant StampFrameController::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StampButtonNode &button = m_buttons.at(index.row());
    if (role == StampIDRole)
        return button.StampID;
    if (role == PictureRole)
        return button.picture;
    if (role == TitleRole)
        return button.title;
    return {};
}

QHash<int, QByteArray> StampFrameController::roleNames() const
{
    return {{StampIDRole, "stampId"}, {PictureRole, "picture"}, {TitleRole, "title"}};
}

void StampFrameController::initView(const TDataClass &items, const TalkPictures *pictures)
{
    beginResetModel();
    m_buttons.clear();
    for (qsizetype i = 0; i < items.stamp.size(); ++i) {
        StampButtonNode button;
        button.StampID = items.stamp.at(i).item_id.toInt();
        button.title = items.stamp.at(i).title;
        if (pictures)
            button.picture = pictures->stampSource(int(i));
        m_buttons.append(button);
    }
    endResetModel();
}
