#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QUrl>

// One memo background as the server lists it, with its three pictures once they are in.
struct TMemoBg
{
    Q_GADGET
    Q_PROPERTY(QString memo_background_id MEMBER memo_background_id)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString list_image MEMBER list_image)
    Q_PROPERTY(QString thumb_image MEMBER thumb_image)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString public_date MEMBER public_date)
    Q_PROPERTY(QString end_date MEMBER end_date)
    Q_PROPERTY(QString lock_memo_background MEMBER lock_memo_background)
    Q_PROPERTY(QString limited MEMBER limited)
    Q_PROPERTY(QString description MEMBER description)
public:
    QString memo_background_id;
    // Absolute addresses of the editor's picture, the list row's and the picker's thumbnail.
    QString image;
    QString list_image;
    QString thumb_image;
    // The memo's text colour on it, "#RRGGBB" or a colour name.
    QString color;
    QString public_date;
    // Offered, and unlockable, until this local moment.
    QString end_date;
    // "0" free, anything else locked until unlocked.
    QString lock_memo_background;
    // "1": a limited edition, whose description the new-background popup shows.
    QString limited;
    QString description;

    // Where the three pictures are drawn from once loaded; empty before (or after a failure).
    QUrl Bg_sprite;
    QUrl List_sprite;
    QUrl Thumb_sprite;

    // The text colour; black when color is not one.
    QColor GetColor() const
    {
        const QColor parsed = QColor::fromString(color);
        return parsed.isValid() ? parsed : QColor(Qt::black);
    }
    bool isLocked() const { return lock_memo_background != QLatin1String("0"); }
};
Q_DECLARE_METATYPE(TMemoBg)
