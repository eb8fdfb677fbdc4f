// The three players' timing and volume rules, moved frame by frame by the manual clock.
#include "platform/Preferences.h"
#include "sound/AudioSource.h"
#include "sound/CorvelBgmPlayer.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "store/PrefKeys.h"
#include "tests/support/TestEngine.h"

#include <cmath>
#include <QSignalSpy>
#include <QTest>

namespace {
// Two different clips let the tests see which one the source holds after a change.
const QUrl kMusicA(QStringLiteral("qrc:/Lumora/sound/clips/title_bgm.wav"));
const QUrl kMusicB(QStringLiteral("qrc:/Lumora/sound/clips/calling_bgm.wav"));
const QUrl kShortClip(QStringLiteral("qrc:/Lumora/sound/clips/click.wav"));
} // namespace

// TestEngine comes before the players in each test, so the players are destroyed first. Fades move
// only when the test calls advanceFrames, which makes their volumes exact.
class TestSoundPlayers : public QObject
{
    Q_OBJECT

private slots:
    void fadeInTakesTwentySteps()
    {
        TestEngine t;
        CorvelBgmPlayer bgm;
        QVERIFY(bgm.isStop());
        bgm.PlayBgm(kMusicA);
        QVERIFY(!bgm.isStop());
        QCOMPARE(bgm.currentVolume(), 0.5f);
        // PlayBgm has already taken the first step, as the 0.5 shows. The loop therefore covers
        // steps 2 to 19, and the single advance after it is step 20, the first to reach 1.0.
        for (int frame = 1; frame < 19; ++frame) {
            t.clock().advanceFrames(1);
            QVERIFY2(bgm.currentVolume() < 1.0f, qPrintable(QString::number(frame)));
            QCOMPARE(bgm.source().volume(), bgm.currentVolume());
        }
        t.clock().advanceFrames(1);
        QCOMPARE(bgm.currentVolume(), 1.0f);
        QCOMPARE(bgm.source().volume(), 1.0f);
        QCOMPARE(bgm.source().clip(), kMusicA);
        QVERIFY(bgm.source().isPlaying());
    }

    void sameClipAgainChangesNothing()
    {
        TestEngine t;
        CorvelBgmPlayer bgm;
        bgm.PlayBgm(kMusicA);
        t.clock().advanceFrames(30);
        bgm.PlayBgm(kMusicA);
        // Thirty frames finish the first fade. A restarted fade would show at once as 0.5, and a
        // delayed one within these 25 frames.
        for (int frame = 0; frame < 25; ++frame) {
            t.clock().advanceFrames(1);
            QCOMPARE(bgm.currentVolume(), 1.0f);
        }
        QCOMPARE(bgm.currentBgm(), kMusicA);
    }

    void changeFadesDownThenUpWithTheNewClip()
    {
        TestEngine t;
        CorvelBgmPlayer bgm;
        bgm.PlayBgm(kMusicA);
        t.clock().advanceFrames(30);

        bgm.PlayBgm(kMusicB);
        // currentBgm() names the requested clip at once, while source().clip() still holds the old
        // one until the fall ends.
        QCOMPARE(bgm.currentBgm(), kMusicB);
        // The first step halves at once; the old clip plays on through the fall.
        QCOMPARE(bgm.currentVolume(), 0.5f);
        for (int frame = 1; frame < 19; ++frame) {
            t.clock().advanceFrames(1);
            // Frame 1 gives 0.25 and frame 18 gives 0.5 to the 19th. The 0.01 floor that ends a
            // stop does not cut this fall short, although 0.5 to the 7th is already below it.
            QCOMPARE(bgm.currentVolume(), float(std::pow(0.5, frame + 1)));
            QCOMPARE(bgm.source().clip(), kMusicA);
        }
        // The clip is swapped on the twentieth step, counting the one inside PlayBgm. Full volume
        // follows one frame later, not nineteen as in a start from silence.
        t.clock().advanceFrames(1);
        QCOMPARE(bgm.source().clip(), kMusicB);
        QCOMPARE(bgm.currentVolume(), 0.5f);
        t.clock().advanceFrames(1);
        QCOMPARE(bgm.currentVolume(), 1.0f);
        t.clock().advanceFrames(5);
        QCOMPARE(bgm.currentVolume(), 1.0f);
    }

    void stopFadesOutAndPlayStartsAgain()
    {
        TestEngine t;
        CorvelBgmPlayer bgm;
        bgm.PlayBgm(kMusicA);
        t.clock().advanceFrames(30);
        bgm.StopBGM();
        // isStop() answers for the request, not for the sound: it is true while the fade still
        // runs.
        QVERIFY(bgm.isStop());
        // Halving from full falls under the 0.01 floor after seven steps; then it is silent.
        t.clock().advanceFrames(6);
        // StopBGM makes the first halving itself, so six frames bring the count to seven: 1/128,
        // about 0.0078. That value is still applied, and the next frame sets zero.
        QCOMPARE(bgm.currentVolume(), float(std::pow(0.5, 7)));
        t.clock().advanceFrames(1);
        QCOMPARE(bgm.currentVolume(), 0.0f);
        QCOMPARE(bgm.source().volume(), 0.0f);

        // This is the clip that was just stopped, so the rule that the same clip changes nothing
        // must not hold after a stop.
        bgm.PlayBgm(kMusicA);
        QVERIFY(!bgm.isStop());
        QCOMPARE(bgm.currentVolume(), 0.5f);
        QVERIFY(bgm.source().isPlaying());
        t.clock().advanceFrames(19);
        QCOMPARE(bgm.currentVolume(), 1.0f);
    }

    // Nothing runs once a sound is over: the faded music stops playing (silent music would keep
    // the media threads awake), and a voice ends with its clip.
    void finishedSoundsLeaveNoPlayerRunning()
    {
        TestEngine t;
        CorvelBgmPlayer bgm;
        bgm.PlayBgm(kMusicB);
        t.clock().advanceFrames(30);
        bgm.StopBGM();
        t.clock().advanceFrames(6);
        // At 1/128 the source must still run. It stops on the same frame that sets the volume to
        // zero.
        QVERIFY(bgm.source().isPlaying());
        t.clock().advanceFrames(1);
        QCOMPARE(bgm.currentVolume(), 0.0f);
        QVERIFY(!bgm.source().isPlaying());

        CorvelVoicePlayer voice;
        voice.PlayVoice(kShortClip);
        QVERIFY(voice.isPlaying());
        // No frames are advanced here. The wait runs the event loop in real time until the short
        // clip ends, for ten seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(!voice.isPlaying(), 10000);
    }

    void fadeInStopsARunningFadeOut()
    {
        TestEngine t;
        CorvelBgmPlayer bgm;
        bgm.PlayBgm(kMusicA);
        t.clock().advanceFrames(30);
        bgm.StopBGM();
        // With the halving inside StopBGM this makes four, so the volume is 1/16 and the fade-out
        // is still under way when play is asked for again.
        t.clock().advanceFrames(3);
        bgm.PlayBgm(kMusicA);
        // Forty frames outlast both fades, so a fade-out left running would have pulled the volume
        // down by now.
        t.clock().advanceFrames(40);
        QCOMPARE(bgm.currentVolume(), 1.0f);
    }

    void effectVolumeFollowsTheSetting_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<float>("heard");
        QTest::newRow("click, sound on") << 1 << "PlayClick" << 1.0f;
        QTest::newRow("click, sound off") << 0 << "PlayClick" << 0.0f;
        QTest::newRow("send, sound off") << 0 << "PlaySend" << 0.0f;
        // Knock, switch and release are heard at full volume even with the setting at 0; click and
        // send follow it.
        QTest::newRow("knock, sound off") << 0 << "PlayKnock" << 1.0f;
        QTest::newRow("switch, sound off") << 0 << "PlaySwitch" << 1.0f;
        QTest::newRow("release, sound off") << 0 << "PlayRelease" << 1.0f;
    }
    void effectVolumeFollowsTheSetting()
    {
        QFETCH(int, setting);
        QFETCH(QString, operation);
        QFETCH(float, heard);
        TestEngine t;
        // The setting is stored before the player is built, so the player meets it from its first
        // frame.
        t.engine().preferences().setInt(PrefKeys::VoiceSetting, setting);
        CorvelSoundEffectPlayer effects;
        t.clock().advanceFrames(1);
        QSignalSpy played(&effects, &CorvelSoundEffectPlayer::effectPlayed);
        // The operation is called by its name, so it must stay a slot or an invokable method;
        // invokeMethod returns false for a name it cannot find.
        QVERIFY(QMetaObject::invokeMethod(&effects, operation.toLatin1().constData()));
        QCOMPARE(played.size(), 1);
        // The signal's second argument is the volume the effect starts with. For a knock with
        // sound off it is 1.0, while volume() is back at 0.0 a frame later.
        QCOMPARE(played.first().at(1).toFloat(), heard);
        // The setting holds again once the sound has started.
        t.clock().advanceFrames(1);
        QCOMPARE(effects.volume(), setting ? 1.0f : 0.0f);
    }

    void loopPlaysUntilStopped()
    {
        TestEngine t;
        CorvelSoundEffectPlayer effects;
        effects.PlayEffectLoop(effects.Alert);
        QVERIFY(effects.isPlaying());
        effects.StopEffect();
        QVERIFY(!effects.isPlaying());
    }

    void newVoiceCutsTheOldOne()
    {
        TestEngine t;
        CorvelVoicePlayer voice;
        voice.PlayVoice(kMusicA);
        QVERIFY(voice.isPlaying());
        // The spy starts after the first voice is playing, so it records only what the second
        // PlayVoice causes. isPlaying() is true before and after the change, which leaves this
        // signal as the evidence that the first voice was ended.
        QSignalSpy changes(&voice.source(), &AudioSource::playingChanged);
        voice.PlayVoice(kMusicB);
        QVERIFY(voice.isPlaying());
        QCOMPARE(voice.source().clip(), kMusicB);
        QVERIFY(changes.size() >= 1);
        voice.StopVoice();
        QVERIFY(!voice.isPlaying());
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSoundPlayers)
#include "tst_sound_players.moc"
