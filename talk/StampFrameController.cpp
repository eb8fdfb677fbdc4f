/*
 * Turns the stamp catalogue into rows for the picker. initView builds a fresh list and compares it
 * with the current one: the same stamps only get their pictures refreshed, while any other list
 * resets the model.
 */
#include "talk/StampFrameController.h"

#include "assets/catalogue/TDataClass.h"
#include "talk/TalkPictures.h"

#include <algorithm>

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
    QList<StampButtonNode> buttons;
    for (qsizetype i = 0; i < items.stamp.size(); ++i) {
        StampButtonNode button;
        button.StampID = items.stamp.at(i).item_id.toInt();
        button.title = items.stamp.at(i).title;
        // The catalogue position doubles as the picture position, so the record order has to match
        // the pool's. Without pictures the button keeps an empty URL until a later call.
        if (pictures)
            button.picture = pictures->stampSource(int(i));
        buttons.append(button);
    }
    // The same stamps again, with the pictures that have come since: the rows change in place,
    // so the grid keeps its cells and the keyboard the stamp it is on.
    const auto sameStamp = [](const StampButtonNode &a, const StampButtonNode &b) {
        // The picture is left out of the comparison, since it is what may differ between two
        // calls.
        return a.StampID == b.StampID && a.title == b.title;
    };
    // An empty list goes to the reset, as it has no first or last row to announce. Giving both end
    // iterators makes lists of different length unequal.
    if (!buttons.isEmpty() &&
        std::equal(buttons.cbegin(), buttons.cend(), m_buttons.cbegin(), m_buttons.cend(), sameStamp)) {
        m_buttons = buttons;
        // With three stamps this covers rows 0 to 2.
        emit dataChanged(index(0), index(int(m_buttons.size()) - 1), {PictureRole});
        return;
    }
    beginResetModel();
    m_buttons = buttons;
    endResetModel();
}
