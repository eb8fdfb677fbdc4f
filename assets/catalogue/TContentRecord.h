#pragma once

#include <QMetaType>
#include <QString>

// One record of the character's content catalogue. Every kind of content has the same seven
// members; item_id is what the talk's tokens carry and is compared as text.
struct TContentRecord
{
    Q_GADGET
    Q_PROPERTY(QString item_id MEMBER item_id)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString chara_id MEMBER chara_id)
    Q_PROPERTY(QString file_name MEMBER file_name)
    Q_PROPERTY(QString file_time MEMBER file_time)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content_text MEMBER content_text)
public:
    QString item_id;
    QString kind;
    QString chara_id;
    // Stamps and pictures: the picture's download address. Voices and calls: the clip name.
    QString file_name;
    QString file_time;
    // Voice lines: the text their bubble shows.
    QString title;
    QString content_text;

    bool operator==(const TContentRecord &) const = default;
};
Q_DECLARE_METATYPE(TContentRecord)

using Tstamp = TContentRecord;
using Timage = TContentRecord;
using Tfree_talk = TContentRecord;
using Ttelephone = TContentRecord;
using Talarm = TContentRecord;
using Tschedule_image = TContentRecord;
using Tschedule_voice = TContentRecord;
using Tschedule_event = TContentRecord;
