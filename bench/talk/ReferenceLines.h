#pragma once

#include "assets/catalogue/TDataClass.h"
#include "sound/AppMedia.h"

#include <QAbstractListModel>
#include <QList>
#include <QUrl>

class ResultTable;

// Where the reference view finds the pictures the talk shows for the same lines: the
// catalogue's files in the operator server's content folder, and the app's own media.
struct ReferencePictures
{
    TDataClass items;
    AppMedia media;
    QString contentFolder;

    // The catalogue of the server's data folder and the media that ship with the app.
    static ReferencePictures load(const QString &serverFolder);
    // A pool position as the talk numbers it: the stamps, then the pictures, in catalogue order.
    QUrl poolPicture(int position) const;
    QUrl weatherIcon(const QString &code) const;
};

// The log's lines for the reference view, read once into plain roles, newest first (the first
// row stands at the bottom of a list that grows upwards).
class ReferenceLines final : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        KindRole = Qt::UserRole + 1, // "text", "stamp", "picture", "window", "call", "weather", "reminder"
        TextRole,                    // the bubble's words; a call's first line; a reminder's title
        DetailRole,                  // a call's hint; a reminder's start
        TimeRole,                    // the time beside the bubble
        PictureRole,                 // stamps, pictures, windows and weather icons
        MineRole,                    // on the user's side
        StartsRunRole,               // the first of the speaker's bubbles in a row
        MissedRole,                  // a call not taken
        SealRole,                    // a reminder's seal, by the app's seal index
    };

    // Reads `log` (newest first, as the store gives it) with the app's markup reader.
    ReferenceLines(const ResultTable &log, const ReferencePictures &pictures, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Line
    {
        QString kind;
        QString text;
        QString detail;
        QString time;
        QUrl picture;
        bool mine = false;
        bool startsRun = false;
        bool missed = false;
        int seal = 0;
    };
    QList<Line> m_lines;
};
