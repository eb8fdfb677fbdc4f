#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class TalkPictures;
struct TDataClass;

// The stamp picker's grid: one button per stamp record, in catalogue order, showing the
// picture pool entry of the same position.
class StampFrameController : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the talk screen")
public:
    enum Role
    {
        StampIDRole = Qt::UserRole + 1,
        PictureRole,
        TitleRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Builds the buttons again from the catalogue and the pool; the same stamps keep their rows.
    void initView(const TDataClass &items, const TalkPictures *pictures);

private:
    struct StampButtonNode
    {
        int StampID = 0;
        QUrl picture;
        QString title; // the stamp's name, read out by a screen reader
    };
    QList<StampButtonNode> m_buttons;
};
