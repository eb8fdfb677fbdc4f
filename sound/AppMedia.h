#pragma once

#include "sound/SoundClip.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The clips and pictures that ship with the app, in the order the talk relies on: CallClip entry
// 0 is the standard call, EventsCallClip holds the New Year, Christmas and birthday calls, voice
// clips carry the catalogue's file_name values as names, TalkLumoVoice entry 0 is the voice of a
// voice line without a clip. Made by scripts/make-app-media; media.json in the folder lists them.
struct AppMedia
{
    QList<SoundClip> CallClip;
    QList<SoundClip> EventsCallClip;
    QList<SoundClip> VoiceClip;
    QList<SoundClip> TalkLumoVoice;
    // The alarm voices "alarm_01" to "alarm_06" by voice index.
    QList<SoundClip> AlarmClip;
    // Window pictures in the order sunny, snowy, rainy, cloudy.
    QList<QUrl> WindowSprite;
    // Talk backgrounds by background id.
    QList<QUrl> BackgroundSprite;

    // The first voice clip whose name equals the given name.
    std::optional<SoundClip> VoiceSearch(const QString &name) const;
    // The first call clip whose name is contained in the text (a call record's file_name).
    std::optional<SoundClip> CallSearch(const QString &text) const;

    // Reads the folder's media.json; what is missing or unreadable is left out with a log line.
    static AppMedia load(const QString &folder);
    // The media folder that ships with the app.
    static QString defaultFolder();
};
