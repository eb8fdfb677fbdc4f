// The character's calls: ringing, missed, taken and returned, with the bubble and log row of a
// returned call, moved by the manual clock; the end of a recording comes from the voice player.
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "sound/AudioSource.h"
#include "sound/CorvelBgmPlayer.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "store/PrefKeys.h"
#include "talk/CallPanelController.h"
#include "talk/LumoTalkController.h"
#include "talk/StoreTalkPlanner.h"
#include "talk/TalkBubbleModel.h"
#include "tests/support/TestEngine.h"
#include "tests/talk/TalkFakes.h"
#include "ui/AnimationController.h"

#include <QDataStream>
#include <QDir>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
using State = CallPanelController::CallState;

// A silent PCM WAV of the given length, 8 kHz, 8-bit mono.
SoundClip writeWav(const QDir &folder, const QString &name, double seconds)
{
    constexpr quint32 kRate = 8000;
    const auto bytes = quint32(seconds * kRate);
    QFile file(folder.filePath(name + QStringLiteral(".wav")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << kRate << kRate << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << bytes;
    out.writeRawData(QByteArray(bytes, char(0x80)).constData(), int(bytes));
    file.close();
    return SoundClip::fromWavFile(name, file.fileName());
}

// The talk with its sound players, its log and the app's clips, where the standard call lasts
// 65.4 seconds; the clock starts at 09:00.
struct CallTalk
{
    CallTalk(TestEngine &t, const AppMedia &clips) : frames(t.engine().frames())
    {
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        QQmlComponent component(&t.qml());
        component.setData(
            "import Lumora\nimport QtQuick\n"
            "Item { CorvelBgmPlayer {} CorvelSoundEffectPlayer {} CorvelVoicePlayer {} DataManager {} }",
            QUrl());
        holder.reset(component.create());
        log.CreateSchedulesTable();
        controller.setServices({&log, &planner, &link, &pictures, &items});
        controller.setMedia(clips);
        controller.componentComplete();
    }
    // A line of the chat server: stored on arrival, then shown; its row id.
    int arrive(const QString &line)
    {
        log.InsertDB(1, line, QStringLiteral("09:00"), 0);
        const int id = log.getLastMessageId().value_or(-1);
        controller.MessageAdd(false, line, QStringLiteral("09:00"), false, id);
        return id;
    }
    // A live call taken and playing for three seconds.
    void talkOnTheLine(TestEngine &t)
    {
        arrive(QStringLiteral("[telephone:0]"));
        call().CallButtonPush();
        t.advance(3);
    }
    CallPanelController &call() { return *controller.callPanel(); }
    AnimationController &panel() { return *call().callPanel(); }
    const MassegeInput &bubble(int row) const { return controller.bubbles()->at(row); }
    static CorvelVoicePlayer &voice() { return *CorvelVoicePlayer::Instance(); }
    static CorvelBgmPlayer &music() { return *CorvelBgmPlayer::Instance(); }
    static QUrl lastEffect() { return CorvelSoundEffectPlayer::Instance()->lastEffect(); }
    static QUrl effect(const char *name)
    {
        return CorvelSoundEffectPlayer::Instance()->property(name).toUrl();
    }

    FrameLoop &frames;
    TDataClass items;
    DatabaseHelper log;
    StoreTalkPlanner planner{log};
    RecordingTalkLink link;
    AddressTalkPictures pictures;
    std::unique_ptr<QObject> holder;
    LumoTalkController controller;
};
} // namespace

class TestTalkCalls : public QObject
{
    Q_OBJECT

    QTemporaryDir clipFolder;
    AppMedia clips;
    SoundClip shortClip;

private slots:
    void initTestCase()
    {
        const QDir folder(clipFolder.path());
        clips.CallClip = {writeWav(folder, QStringLiteral("call_standard"), 65.4)};
        clips.TalkLumoVoice = {writeWav(folder, QStringLiteral("lumo_voice_01"), 0.5),
                               writeWav(folder, QStringLiteral("lumo_voice_02"), 0.5)};
        shortClip = writeWav(folder, QStringLiteral("call_short"), 0.4);
        QCOMPARE(clips.CallClip.value(0).length, 65.4);
        QVERIFY(!shortClip.isNull());
    }

    void missedCallFadesAtSevenAndClosesAtEight()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.arrive(QStringLiteral("[telephone:0]"));
        QVERIFY(talk.panel().isActive());
        QCOMPARE(talk.call().state(), State::Ringing);
        QVERIFY(talk.call().isCalling());
        QCOMPARE(talk.music().currentBgm(), talk.music().CallingBGM);
        QVERIFY(!talk.music().isStop());

        t.advance(6.9);
        QVERIFY(!talk.music().isStop());
        QCOMPARE(talk.call().state(), State::Ringing);
        t.advance(0.2);
        QVERIFY(talk.music().isStop());
        QVERIFY(talk.call().isCalling());
        QVERIFY(!talk.call().isTalking());
        QVERIFY(!talk.panel().isClosing());
        t.advance(0.8);
        QVERIFY(!talk.panel().isClosing());
        t.advance(0.2);
        QVERIFY(talk.panel().isClosing());
        QVERIFY(!talk.call().isCalling());
        QCOMPARE(talk.call().state(), State::Idle);
        QCOMPARE(talk.lastEffect(), talk.effect("PopClose"));

        QCOMPARE(talk.bubble(0).MessageText, QStringLiteral("不在着信"));
        QCOMPARE(storedLines(talk.log), QStringList{QStringLiteral("[telephone:0]")});
    }

    // In the second after the ringing has faded the call can still be taken, and the missed
    // call's closing no longer comes.
    void lateTapStillTakesTheCall()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.arrive(QStringLiteral("[telephone:0]"));
        t.advance(7.5);
        QCOMPARE(talk.call().state(), State::Missed);
        talk.call().CallButtonPush();
        QVERIFY(talk.call().isTalking());
        QVERIFY(talk.voice().isPlaying());
        t.advance(1);
        QCOMPARE(talk.call().state(), State::InCall);
        QVERIFY(!talk.panel().isClosing());
        QCOMPARE(talk.bubble(0).callPhase, CallPhase::Talking);
    }

    // Taken while it rings or returned from its bubble later: while it rings and plays its bubble
    // says so (never "missed"), its row turns into an answered call when it is taken, and once it
    // is hung up the bubble shows the time spent on the line; the row replays with the
    // recording's length.
    void takenCallBecomesAnAnsweredCall_data()
    {
        QTest::addColumn<bool>("missFirst");
        QTest::newRow("taken while it rings") << false;
        QTest::newRow("missed, returned later from its bubble") << true;
    }
    void takenCallBecomesAnAnsweredCall()
    {
        QFETCH(bool, missFirst);
        TestEngine t;
        CallTalk talk(t, clips);
        const int id = talk.arrive(QStringLiteral("[telephone:0]"));
        const QModelIndex shown = talk.controller.bubbles()->indexOf(0);
        const auto callLine = [&] { return shown.data(TalkBubbleModel::CallLineRole).toString(); };
        QCOMPARE(callLine(), QStringLiteral("着信中…"));
        QVERIFY(!shown.data(TalkBubbleModel::MissedCallRole).toBool());
        if (missFirst) {
            t.advance(8.1);
            QVERIFY(!talk.call().isCalling());
            QCOMPARE(callLine(), QStringLiteral("不在着信"));
            QVERIFY(shown.data(TalkBubbleModel::MissedCallRole).toBool());
            t.advance(60);
            talk.controller.ReplayCall(0);
            QCOMPARE(talk.call().message_id, id);
            QVERIFY(talk.call().isCalling());
            QCOMPARE(callLine(), QStringLiteral("着信中…"));
        } else {
            t.advance(2);
        }
        talk.call().CallButtonPush();

        QVERIFY(talk.call().isTalking());
        QCOMPARE(talk.call().state(), State::Taking);
        QVERIFY(talk.voice().isPlaying());
        QCOMPARE(talk.voice().source().clip(), clips.CallClip.value(0).source);
        QCOMPARE(callLine(), QStringLiteral("通話中…"));
        QCOMPARE(storedLines(talk.log), QStringList{QStringLiteral("[receivedcall:0]")});
        QCOMPARE(talk.call().message_id, 0);
        t.advance(3.2);
        QCOMPARE(talk.call().state(), State::InCall);
        talk.call().CallButtonPush();
        QCOMPARE(talk.bubble(0).MessageText, QStringLiteral("00:03"));
        QCOMPARE(callLine(), QStringLiteral("通話時間 00:03"));
        QVERIFY(!talk.bubble(0).isMissedCall());
        QCOMPARE(talk.controller.recallMessage(), -1);
        QCOMPARE(storedLines(talk.log), QStringList{QStringLiteral("[receivedcall:0]")});

        // The next time the talk opens, the row replays as the answered call.
        LumoTalkController reopened;
        reopened.setServices({&talk.log, &talk.planner, &talk.link, &talk.pictures, &talk.items});
        reopened.setMedia(clips);
        reopened.componentComplete();
        reopened.InitSetNode();
        QCOMPARE(reopened.bubbles()->at(0).MessageText, QStringLiteral("01:05"));
        QVERIFY(!reopened.bubbles()->at(0).isMissedCall());
    }

    // A recording heard to its end shows its whole length, however the clock ran.
    void callHeardToTheEndShowsTheRecordingsLength()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.arrive(QStringLiteral("[telephone:0]"));
        talk.call().PlayVoiceClip = shortClip;
        talk.call().CallButtonPush();
        QTRY_COMPARE_WITH_TIMEOUT(talk.call().state(), State::Ending, 10000);
        QCOMPARE(talk.bubble(0).MessageText, TalkMarkup::lengthText(shortClip.length));
        QCOMPARE(talk.bubble(0).callPhase, CallPhase::Over);
    }

    // An answered call replayed from its bubble plays again; neither its row nor the missed
    // call that the talk last rang changes.
    void answeredBubbleChangesNoRow()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.log.InsertDB(1, QStringLiteral("[receivedcall:0]"), QStringLiteral("08:00"), 0);
        talk.controller.InitSetNode();
        talk.arrive(QStringLiteral("[telephone:0]"));
        t.advance(8.1);
        QCOMPARE(talk.controller.recallMessage(), 1);

        QSignalSpy redrawn(talk.controller.bubbles(), &QAbstractItemModel::dataChanged);
        talk.controller.ReplayCall(0);
        QCOMPARE(talk.call().message_id, 0);
        talk.call().CallButtonPush();
        QVERIFY(talk.voice().isPlaying());
        QCOMPARE(talk.voice().source().clip(), clips.CallClip.value(0).source);
        QCOMPARE(redrawn.size(), 0);
        QCOMPARE(talk.bubble(0).MessageText, QStringLiteral("01:05"));
        QCOMPARE(talk.bubble(1).MessageText, QStringLiteral("不在着信"));
        QCOMPARE(storedLines(talk.log),
                 (QStringList{QStringLiteral("[receivedcall:0]"), QStringLiteral("[telephone:0]")}));
    }

    void buttonDuringTheRecordingHangsUp()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.talkOnTheLine(t);
        QCOMPARE(talk.call().state(), State::InCall);
        QVERIFY(talk.voice().isPlaying());

        talk.call().CallButtonPush();
        QVERIFY(!talk.voice().isPlaying());
        QCOMPARE(talk.lastEffect(), talk.effect("Send"));
        QCOMPARE(talk.call().state(), State::Ending);
        QVERIFY(!talk.call().isTalking());
        QVERIFY(!talk.call().isCalling());
        // A press while it ends does nothing more.
        talk.call().CallButtonPush();
        t.advance(1.9);
        QVERIFY(!talk.panel().isClosing());
        QCOMPARE(talk.call().state(), State::Ending);
        t.advance(0.2);
        QVERIFY(talk.panel().isClosing());
        QCOMPARE(talk.lastEffect(), talk.effect("PopClose"));
        QCOMPARE(talk.call().state(), State::Idle);
    }

    // The voice player says when the recording is over; the clock alone does not end a call.
    void recordingEndClosesThePanelTwoSecondsLater()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.call().CallStart(shortClip);
        talk.call().CallButtonPush();
        QVERIFY(talk.voice().isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(talk.call().state(), State::Ending, 10000);
        QVERIFY(!talk.panel().isClosing());
        t.advance(1.9);
        QVERIFY(!talk.panel().isClosing());
        t.advance(0.2);
        QVERIFY(talk.panel().isClosing());
    }

    // While the call rings and plays, its steps wait on timers and on the voice player: the
    // frame loop sleeps once the music's fade is done.
    void aCallKeepsNoFramesRunning()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.arrive(QStringLiteral("[telephone:0]"));
        t.advance(1);
        QVERIFY(!talk.frames.needsFrames());
        talk.call().CallButtonPush();
        t.advance(1);
        QCOMPARE(talk.call().state(), State::InCall);
        QVERIFY(!talk.frames.needsFrames());
    }

    void callWithoutARecordingPlaysHerVoice()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.call().CallStart(SoundClip{});
        talk.call().CallButtonPush();
        QCOMPARE(talk.voice().source().clip(), clips.TalkLumoVoice.value(1).source);
        QVERIFY(talk.call().isTalking());
    }

    // A call that comes while another plays does not ring over it: the call in progress goes on
    // and closes at its own time, and the new one stays a missed call in the talk.
    void aCallDuringACallStaysMissed()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.talkOnTheLine(t);
        QCOMPARE(talk.call().state(), State::InCall);
        talk.arrive(QStringLiteral("[telephone:0]"));
        QCOMPARE(talk.call().state(), State::InCall);
        QVERIFY(talk.call().isTalking());
        QVERIFY(talk.voice().isPlaying());
        QCOMPARE(talk.bubble(1).MessageText, QStringLiteral("不在着信"));
        t.advance(CallPanelController::kRingSeconds + CallPanelController::kMissedCloseSeconds);
        QVERIFY(talk.call().state() != State::Missed);
    }

    void reCallPlaysTheStandardCall()
    {
        TestEngine t;
        CallTalk talk(t, clips);
        talk.call().ReCallButton();
        QCOMPARE(talk.call().PlayVoiceClip, clips.CallClip.value(0));
        QVERIFY(talk.voice().isPlaying());
        QCOMPARE(talk.voice().source().clip(), clips.CallClip.value(0).source);
    }

    // A call closes the notices screen with its page, or the shown pages of the settings screen,
    // before it rings.
    void callClosesAWebPageFirst_data()
    {
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("watched");
        QTest::addColumn<QList<int>>("closes");
        QTest::addColumn<bool>("staysLoaded");
        QTest::newRow("notices") << QStringList{"Osirase"} << "Osirase" << QList<int>{1, 0} << false;
        QTest::newRow("settings: the shown page only")
            << QStringList{"UserSetting"} << "UserSetting" << QList<int>{1, 0} << true;
        QTest::newRow("both: the notices go, the settings stay")
            << QStringList{"UserSetting", "Osirase"} << "UserSetting" << QList<int>{0, 0} << true;
    }
    void callClosesAWebPageFirst()
    {
        QFETCH(QStringList, loaded);
        QFETCH(QString, watched);
        QFETCH(QList<int>, closes);
        QFETCH(bool, staysLoaded);
        TestEngine t;
        CallTalk talk(t, clips);
        Scenes &scenes = t.engine().scenes();
        for (const QString &name : loaded) {
            scenes.registerScene(name, QUrl(QStringLiteral("qrc:/tests/talk/WebPageScreen.qml")));
            QVERIFY(scenes.loadAdditive(name));
        }
        const QList<QObject *> pages =
            scenes.sceneRoot(watched)->findChildren<QObject *>(QStringLiteral("WebView"));
        QCOMPARE(pages.size(), 2);
        QSignalSpy first(pages.at(0), SIGNAL(closedByApp()));
        QSignalSpy second(pages.at(1), SIGNAL(closedByApp()));

        talk.arrive(QStringLiteral("[telephone:0]"));
        QCOMPARE((QList<int>{int(first.size()), int(second.size())}), closes);
        QCOMPARE(scenes.isLoaded(watched), staysLoaded);
        QVERIFY(!scenes.isLoaded(QStringLiteral("Osirase")));
        QVERIFY(talk.call().isCalling());
    }
};

QTEST_MAIN(TestTalkCalls)
#include "tst_talk_calls.moc"
