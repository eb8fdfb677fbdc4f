#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The server's list of the asset bundles to keep cached (download.php), by field name. Every
// field is a text; `version` holds a decimal integer.

struct AvatarFiles
{
    Q_GADGET
    Q_PROPERTY(QString file_name MEMBER file_name)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString type_name MEMBER type_name)
    Q_PROPERTY(QString parts_file MEMBER parts_file)
public:
    QString file_name;
    QString version;
    QString type_name;
    QString parts_file;
    friend bool operator==(const AvatarFiles &, const AvatarFiles &) = default;
};

// The records that name one file.
struct NamedFile
{
    Q_GADGET
    Q_PROPERTY(QString file_name MEMBER file_name)
public:
    QString file_name;
    friend bool operator==(const NamedFile &, const NamedFile &) = default;
};
using GachaFiles = NamedFile;
using StampFiles = NamedFile;
using ProfileFiles = NamedFile;
using BgmFiles = NamedFile;
using VoiceFiles = NamedFile;

struct EventMasterIds
{
    Q_GADGET
    Q_PROPERTY(QString event_master_id MEMBER event_master_id)
public:
    QString event_master_id;
    friend bool operator==(const EventMasterIds &, const EventMasterIds &) = default;
};

struct OpenEventDatas
{
    Q_GADGET
    Q_PROPERTY(QString file_name MEMBER file_name)
    Q_PROPERTY(QString version MEMBER version)
public:
    QString file_name;
    QString version;
    friend bool operator==(const OpenEventDatas &, const OpenEventDatas &) = default;
};

struct Downloads
{
    Q_GADGET
    Q_PROPERTY(QList<AvatarFiles> avatars MEMBER avatars)
    Q_PROPERTY(QList<NamedFile> gachas MEMBER gachas)
    Q_PROPERTY(QList<NamedFile> stamps MEMBER stamps)
    Q_PROPERTY(QList<NamedFile> profiles MEMBER profiles)
    Q_PROPERTY(QList<NamedFile> bgms MEMBER bgms)
    Q_PROPERTY(QList<NamedFile> voices MEMBER voices)
    Q_PROPERTY(QList<EventMasterIds> event_master_ids MEMBER event_master_ids)
    Q_PROPERTY(QList<OpenEventDatas> open_event_datas MEMBER open_event_datas)
public:
    // More entries than this in any one list make the answer no list.
    static constexpr int kMaxEntries = 1000;

    QList<AvatarFiles> avatars;
    QList<GachaFiles> gachas;
    QList<StampFiles> stamps;
    QList<ProfileFiles> profiles;
    QList<BgmFiles> bgms;
    QList<VoiceFiles> voices;
    QList<EventMasterIds> event_master_ids;
    QList<OpenEventDatas> open_event_datas;

    // The list in an answer body; none when it is not a JSON object or a list is too long.
    static std::optional<Downloads> parse(const QByteArray &body);
};
