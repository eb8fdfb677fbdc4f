#pragma once

#include "talk/MassegeInput.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <functional>

struct TDataClass;

// The bubbles of the talk. The controller numbers them oldest first (a bubble's number never
// changes); views see them newest first, so a list that grows from its bottom opens at the
// newest line without making the oldest, and a new line is an insert at its start. A hidden
// bubble stays in the list and draws nothing.
class TalkBubbleModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the talk screen")
    // Bubbles drawn (not hidden).
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY visibleCountChanged)
public:
    enum Role
    {
        KindRole = Qt::UserRole + 1, // template name, e.g. "LumoraTalk"
        BubbleRole,                  // the bubble's number, oldest first: what taps name
        LookRole,                    // the delegate that draws the row: "Text", "Stamp", …, "Hidden"
        MessageTextRole,             // the text as laid out: at most kShownLength characters
        TimeTextRole,
        PictureRole, // the picture holder's address
        ScheduleTimeRole,
        ScheduleTimeEndRole,
        SealRole,
        HiddenRole,
        MineRole,      // on the user's side
        StartsRunRole, // the first of the speaker's bubbles in a row: it carries her picture and the pointing
                       // corner
        MissedCallRole,
        AccessibleNameRole, // what a screen reader hears: speaker, text (a stamp's or picture's title), time
        AccessibleDescriptionRole, // what pressing the bubble does; empty for one that is not pressed
        RemindTextHeightRole,      // a reminder card's title part, in layout units
        RemindTimeHeightRole,      // a reminder card's time part, in layout units
        CallLineRole,              // a call's first line: "不在着信", or "通話時間" and its length
        CallHintRole,              // a call's second line: what a tap on it does
        WaitingRole,               // the user's line has not reached the server yet
    };

    // Who a bubble is heard from: her name as the talk's header shows it, and the user's side.
    static const QString kHerName;
    static const QString kUserSide;
    // What a waiting line says in place of its time.
    static const QString kWaiting;

    // The longest text a bubble lays out; a longer line shows its start and an ellipsis (its
    // stored row stays whole). Laying out a line costs time in its length on the main thread.
    static constexpr int kShownLength = 2000;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Where stamp and picture bubbles find their titles; read whenever a bubble is read.
    void setCatalogue(std::function<const TDataClass &()> items) { m_items = std::move(items); }

    // Adds the bubble at the end; returns its row.
    int append(const MassegeInput &bubble);
    // A bubble by its number.
    const MassegeInput &at(int row) const { return m_rows.at(row); }
    // Bubbles made so far, announced or not.
    int size() const { return int(m_rows.size()); }
    // Changes a bubble in place and redraws it.
    template <typename Change> void change(int row, Change &&edit)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        edit(m_rows[row]);
        if (row < m_announced) {
            const QModelIndex i = indexOf(row);
            emit dataChanged(i, i);
        }
    }
    // The view's index of a bubble.
    QModelIndex indexOf(int row) const { return index(m_announced - 1 - row); }
    // While held, added bubbles are announced to the views in one insert when released.
    void holdInserts(bool hold);
    // Hides all but the newest `keep` bubbles.
    void hideAllBut(int keep);
    int visibleCount() const { return m_visible; }

    // A stamp's or picture's title from the catalogue; "スタンプ" or "写真" where it has none.
    QString pictureName(int row) const;

    static QString kindName(BubbleTemplate kind);
    // The parts read one after another, with a pause between them that doubles no punctuation.
    static QString spoken(const QStringList &parts);
    // `text` cut to kShownLength characters, never inside a character, with an ellipsis.
    static QString shownText(const QString &text);

signals:
    void visibleCountChanged();

private:
    // What the bubble says or shows, as heard.
    QString heardContent(const MassegeInput &bubble) const;
    bool startsRun(int row) const;
    QString pictureTitle(int position) const;

    QList<MassegeInput> m_rows;
    std::function<const TDataClass &()> m_items;
    int m_announced = 0;
    bool m_holding = false;
    int m_visible = 0;
};
