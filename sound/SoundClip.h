#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

// A sound that ships with the app: the name the catalogue refers to it by, its file and its
// length, which call bubbles show.
struct SoundClip
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl source MEMBER source)
    Q_PROPERTY(double length MEMBER length)
public:
    QString name;
    QUrl source;
    double length = 0; // seconds

    bool isNull() const { return source.isEmpty(); }
    bool operator==(const SoundClip &) const = default;

    // Reads the length from a PCM WAV file; a missing or broken file gives a null clip.
    static SoundClip fromWavFile(const QString &name, const QString &path);
};
Q_DECLARE_METATYPE(SoundClip)
