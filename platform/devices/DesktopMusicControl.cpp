/*
 * Turns a sound name into a WAV file in the app's folder and plays it on one player that is
 * created on first use. play() looks the file up, restarts the player and starts a routine on the
 * attached frame loop that ends the sound when its time is up, so attach() has to come before the
 * first sound that is found. The routine's handle is shared state: stopMusic(), the destructor and
 * the player's own stop all end it.
 */
#include "platform/devices/DesktopMusicControl.h"

#include "platform/FrameLoop.h"

#include <algorithm>
#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {

constexpr qsizetype kLongestName = 64;

// A name comes from the stored notifications: a base name, never a path.
bool isSoundName(const QString &name)
{
    // Only ASCII letters, digits, '_' and '-' pass: "bell-2" is a name, "../bell" and "bell.wav"
    // are not, so a stored name cannot lead out of the folder.
    return !name.isEmpty() && name.size() <= kLongestName &&
           std::all_of(name.cbegin(), name.cend(), [](QChar c) {
               return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                      c == u'_' || c == u'-';
           });
}

} // namespace

DesktopMusicControl::DesktopMusicControl(QString soundFolder, QObject *parent)
    : QObject(parent), m_folder(std::move(soundFolder))
{
}

DesktopMusicControl::~DesktopMusicControl()
{
    // The routine calls back into this object, so it is ended before the members go.
    m_bound.stop();
    if (m_player)
        m_player->stop();
}

void DesktopMusicControl::attach(FrameLoop &frames)
{
    m_frames = &frames;
}

QMediaPlayer &DesktopMusicControl::player()
{
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        // A sound that ends by itself needs no bound any more.
        connect(m_player, &QMediaPlayer::playbackStateChanged, this,
                [this](QMediaPlayer::PlaybackState state) {
                    if (state == QMediaPlayer::StoppedState)
                        m_bound.stop();
                });
    }
    return *m_player;
}

QString DesktopMusicControl::fileOf(const QString &soundName) const
{
    if (soundName.isEmpty())
        return {};
    if (!isSoundName(soundName)) {
        qWarning("notifications: \"%s\" is not a name of the app's sounds",
                 qPrintable(soundName.left(kLongestName)));
        return {};
    }
    const QString path = QDir(m_folder).filePath(soundName + QStringLiteral(".wav"));
    return QFileInfo(path).isFile() ? path : QString();
}

bool DesktopMusicControl::has(const QString &soundName) const
{
    return !fileOf(soundName).isEmpty();
}

bool DesktopMusicControl::play(const QString &soundName)
{
    const QString path = fileOf(soundName);
    if (path.isEmpty())
        return false;
    Q_ASSERT(m_frames);
    QMediaPlayer &sound = player();
    // Stopping rewinds, so the same name asked for twice starts over. It also ends the earlier
    // sound's bound through the state change, which is why the new bound is started only after it.
    sound.stop();
    sound.setSource(QUrl::fromLocalFile(path));
    sound.play();
    m_bound = m_frames->start(stopInAWhile(), this);
    return true;
}

Routine DesktopMusicControl::stopInAWhile()
{
    co_await wait(kLongestSound);
    stopMusic();
}

void DesktopMusicControl::stopMusic()
{
    m_bound.stop();
    if (m_player)
        m_player->stop();
}

bool DesktopMusicControl::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}
