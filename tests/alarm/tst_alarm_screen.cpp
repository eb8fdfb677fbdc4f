// The alarm scene on its own over a fresh store, the way the talk's menu opens it: the rows as
// the shared alarms are, the switch that saves at once, the editor's save and cancel with the
// three choosers, the voice rows' previews and ticker, and the first visit's hint.
#include "net/chat/SocketIOManager.h"
#include "planner/alarms/IOSForegroundManage.h"
#include "platform/FrameLoop.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/alarm/AlarmAreaController.h"
#include "screens/alarm/AlarmChoosers.h"
#include "screens/alarm/AlarmDataManager.h"
#include "screens/alarm/AlarmEditController.h"
#include "screens/alarm/AlarmFrameController.h"
#include "screens/alarm/AlarmListController.h"
#include "screens/alarm/AlarmTexts.h"
#include "screens/alarm/VoiceScript.h"
#include "screens/settings/CustomSliderScript.h"
#include "sound/AudioSource.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"
#include "tests/planner/AlarmRecords.h"
#include "tests/support/TestEngine.h"
#include "ui/spinner/SpinnerKinds.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QTest>

namespace {

const QString kScene = QStringLiteral("Alarm");

// The scene over a started chat session, whose start has read (or made) the four alarms.
struct AlarmScreen
{
    explicit AlarmScreen(TestEngine &t, bool chatStarted = true) : t(t)
    {
        if (chatStarted)
            t.services().chat().start();
        Scenes &scenes = t.engine().scenes();
        if (!scenes.loadAdditive(kScene))
            return;
        root = qobject_cast<QQuickItem *>(scenes.sceneRoot(kScene));
        list = root->findChild<AlarmListController *>();
        frame = root->findChild<AlarmFrameController *>();
        data = root->findChild<AlarmDataManager *>();
        t.advance(0.3);
    }
    bool ready() const { return list && frame && data; }
    AlarmAreaController &row(int index) const { return *list->alarms().at(index); }
    AlarmEditController &editor() const { return *frame->alarmSetting(); }
    QList<TAlarm> &shared() const { return IOSForegroundManage::Instance()->alarms; }
    DatabaseHelper &db() const { return *SocketIOManager::Instance()->DatabaseHelper; }
    TAlarm stored(int index) const { return readAlarm(db().getAlarms().reversed().at(index)); }
    FakeLocalNotifications &notifications() const { return *t.devices().localNotifications; }
    // The drawn item by object name, delegates included.
    QQuickItem *item(const QString &name, QQuickItem *under = nullptr) const
    {
        QList<QQuickItem *> pending{under ? under : root};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->objectName() == name)
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    // The editor has slid in on row i.
    bool edit(int index)
    {
        list->Tap(index);
        t.advance(0.3);
        return frame->shown() && frame->state() == 0 && item(QStringLiteral("alarmEditor"))->x() == 0;
    }
    // The chooser has slid in beside the editor and set itself up.
    bool toRepeat()
    {
        frame->SettingToRepeat();
        return t.advanceUntil([&] { return frame->headerTitle() == QStringLiteral("繰り返し"); }, 1);
    }
    bool toVoice()
    {
        frame->SettingToVoice();
        return t.advanceUntil([&] { return frame->headerTitle() == QStringLiteral("ボイス"); }, 1);
    }
    // The editor has gone and the list is in view again.
    bool backToList()
    {
        return t.advanceUntil([&] { return !frame->shown(); }, 1);
    }

    TestEngine &t;
    QQuickItem *root = nullptr;
    AlarmListController *list = nullptr;
    AlarmFrameController *frame = nullptr;
    AlarmDataManager *data = nullptr;
};

} // namespace

class TestAlarmScreen : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQmlWarnings(); }

    // What a row shows for an alarm as stored, drawn in the row.
    void rowsShowTheStoredAlarm_data()
    {
        QTest::addColumn<TAlarm>("alarm");
        QTest::addColumn<QString>("oldTime");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("name");
        TAlarm never;
        never.alarm_id = 1;
        QTest::newRow("never set") << never << QString() << "0:00"
                                   << ""
                                   << "0:00、くりかえしなし、オフ";
        QTest::newRow("never set, an older version's time") << never << "6:45"
                                                            << "6:45"
                                                            << ""
                                                            << "6:45、くりかえしなし、オフ";
        QTest::newRow("weekdays") << alarmAt(1, "7:30", QStringLiteral("月 火 水 木 金 "), false, 2) << "6:45"
                                  << "7:30"
                                  << "平日"
                                  << "7:30、平日、オン";
        QTest::newRow("one day") << alarmAt(1, "21:05", QStringLiteral("水 ")) << QString() << "21:05"
                                 << "毎水曜日"
                                 << "21:05、毎水曜日、オン";
    }
    void rowsShowTheStoredAlarm()
    {
        QFETCH(TAlarm, alarm);
        QFETCH(QString, oldTime);
        QFETCH(QString, time);
        QFETCH(QString, repeat);
        QFETCH(QString, name);
        TestEngine t;
        t.window().show();
        if (!oldTime.isNull())
            t.engine().preferences().setString(PrefKeys::AlarmTime(0), oldTime);
        {
            DatabaseHelper db;
            QVERIFY(db.CreateAlarmsTable());
            for (int id = 1; id <= 4; ++id) {
                TAlarm row;
                row.alarm_id = id;
                QVERIFY(db.InsertAlarm(row));
            }
            QVERIFY(db.UpdateAlarm(alarm));
        }
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        const AlarmAreaController &row = screen.row(0);
        QCOMPARE(row.time(), time);
        QCOMPARE(row.repeatText(), repeat);
        QCOMPARE(row.voiceTitle(), TAlarm::voiceNames.at(alarm.voice));
        QCOMPARE(row.isOn(), alarm.is_enable);
        QCOMPARE(row.accessibleName(), name);
        QCOMPARE(row.enable()->isOn(), alarm.is_enable);

        QQuickItem *drawn = screen.item(QStringLiteral("alarmRow0"));
        QVERIFY(drawn);
        QCOMPARE(screen.item(QStringLiteral("time"), drawn)->property("text").toString(), time);
        QCOMPARE(screen.item(QStringLiteral("repeatIcon"), drawn)->isVisible(), !repeat.isEmpty());
        // The voice line is cut to its box, with the mark where it is cut.
        const QString title = screen.item(QStringLiteral("voiceTitle"), drawn)->property("text").toString();
        QVERIFY(title.endsWith(QChar(0x2026)));
        QVERIFY(row.voiceTitle().startsWith(title.chopped(1)));
        QCOMPARE(drawn->property("text").toString(), name);
        QCOMPARE(screen.item(QStringLiteral("alarmSwitch0"))->property("checked").toBool(), alarm.is_enable);
        // The other rows are the first run's alarms.
        QCOMPARE(screen.row(3).time(), QStringLiteral("0:00"));
    }

    // A voice line cut to its box fits there with its mark; one that fits is left whole.
    void voiceLineFitsItsBox_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("a narrow box") << qreal(60) << true;
        QTest::newRow("a row's box") << qreal(230) << true;
        QTest::newRow("room for all") << qreal(2000) << false;
    }
    void voiceLineFitsItsBox()
    {
        QFETCH(qreal, width);
        QFETCH(bool, cut);
        TestEngine t;
        QFont font(QStringLiteral("Noto Sans CJK JP"));
        font.setPixelSize(13);
        const QString line = TAlarm::voiceNames[3];
        const QString shown = AlarmTexts().fitted(line, font, width, 100);
        QVERIFY(QFontMetricsF(font).horizontalAdvance(shown) <= width + 0.5);
        QCOMPARE(shown != line, cut);
        if (cut) {
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(line.startsWith(shown.chopped(1)));
        }
    }

    // A one-shot alarm that has rung is off once the app comes back; the open list shows it.
    void listFollowsTheSharedAlarms()
    {
        TestEngine t;
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        screen.data->setAlarm(alarmAt(1, "9:30"), 0);
        QVERIFY(screen.row(0).isOn());
        QCOMPARE(screen.row(0).time(), QStringLiteral("9:30"));

        t.engine().lifecycle().setInBackground(true);
        t.clock().setLocalNow(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        t.engine().lifecycle().setInBackground(false);
        QVERIFY(!screen.shared()[0].is_enable);
        QVERIFY(!screen.row(0).isOn());
        QVERIFY(!screen.row(0).enable()->isOn());
        QCOMPARE(screen.row(0).accessibleName(), QStringLiteral("9:30、くりかえしなし、オフ"));
    }

    // The list's switch saves at once: off cancels the alarm's whole block, on plans it again.
    void rowSwitchSavesAtOnce()
    {
        TestEngine t;
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        screen.data->setAlarm(alarmAt(2, "7:00", QStringLiteral("月 火 水 木 金 "), true), 1);
        QCOMPARE(screen.notifications().pending.size(), 15);

        screen.row(1).enable()->setOn(false);
        QVERIFY(screen.notifications().pending.isEmpty());
        QVERIFY(!screen.stored(1).is_enable);
        QVERIFY(!screen.shared()[1].is_enable);
        QCOMPARE(screen.row(1).accessibleName(), QStringLiteral("7:00、平日、オフ"));

        screen.row(1).enable()->setOn(true);
        QCOMPARE(screen.notifications().pending.size(), 15);
        QVERIFY(screen.stored(1).is_enable);
        for (int id : screen.notifications().pending.keys())
            QVERIFY(id >= 100 && id <= 120);
    }

    // Without the shared alarms (their table unread) a turned switch saves nothing and says so.
    void switchWithoutTheAlarmsSavesNothing()
    {
        TestEngine t;
        AlarmScreen screen(t, false);
        QVERIFY(screen.ready());
        QVERIFY(screen.shared().isEmpty());
        screen.row(0).enable()->setOn(true);
        QVERIFY(!screen.row(0).isOn());
        QVERIFY(!screen.row(0).enable()->isOn());
        QVERIFY(screen.notifications().pending.isEmpty());
    }

    // Every chooser changed, then キャンセル: nothing stored, planned or shown differs.
    void cancelLeavesTheAlarmAsItWas()
    {
        TestEngine t;
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        screen.data->setAlarm(alarmAt(1, "6:15", QStringLiteral("日 "), false, 1), 0);
        const TAlarm before = screen.shared()[0];
        const auto pendingBefore = screen.notifications().pending.keys();
        QVERIFY(screen.edit(0));

        TimeChooserController &time = *screen.frame->timeChooser();
        screen.frame->SettingToTime();
        QVERIFY(time.shown());
        QCOMPARE(time.hour()->GetValueTime(), 6);
        QCOMPARE(time.minute()->GetValueTime(), 15);
        time.hour()->Up();
        time.Finish();
        QCOMPARE(screen.editor().time(), QStringLiteral("7:15"));
        QVERIFY(screen.toRepeat());
        screen.frame->repeatChooser()->setToggle(3, true);
        screen.frame->PushBack();
        t.advance(0.3);
        QVERIFY(screen.toVoice());
        screen.frame->voiceChooser()->Choose(4);
        screen.frame->PushBack();
        t.advance(0.3);
        screen.editor().sneeze()->setOn(true);
        QCOMPARE(screen.editor().repeat(), QStringLiteral("毎 日 水 "));
        QCOMPARE(screen.editor().voice(), TAlarm::voiceNames[4]);

        screen.frame->PushCancel();
        QVERIFY(screen.backToList());
        QCOMPARE(screen.shared()[0], before);
        QCOMPARE(screen.stored(0), before);
        QCOMPARE(screen.notifications().pending.keys(), pendingBefore);
        QCOMPARE(screen.row(0).time(), QStringLiteral("6:15"));
        QCOMPARE(screen.row(0).repeatText(), QStringLiteral("毎日曜日"));
        QCOMPARE(screen.data->template_, TAlarm());
        // Opened again, the editor shows the stored alarm, not the dropped edit.
        QVERIFY(screen.edit(0));
        QCOMPARE(screen.editor().time(), QStringLiteral("6:15"));
        QVERIFY(!screen.editor().sneeze()->isOn());
    }

    // A tap beside the time card closes it as キャンセル does: the wheels' time is not taken.
    void tapBesideTheTimeCardChangesNothing()
    {
        TestEngine t;
        t.window().show();
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        screen.data->CloseTutorial();
        t.advance(0.3);
        QVERIFY(screen.edit(0));
        TimeChooserController &time = *screen.frame->timeChooser();
        screen.frame->SettingToTime();
        t.advance(0.3);
        time.hour()->Up();
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, QPoint(8, 8));
        t.advance(0.3);
        QVERIFY(!time.shown());
        QCOMPARE(screen.data->template_.alarm_time, screen.shared()[0].alarm_time);
        QCOMPARE(screen.editor().time(), QStringLiteral("0:00"));
        // It opens again on the alarm's time.
        screen.frame->SettingToTime();
        QCOMPARE(time.hour()->GetValueTime(), 0);
    }

    // The repeat chooser makes the repeat text from its toggles; the list and the editor label it.
    void repeatFollowsTheToggles_data()
    {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("listLabel");
        QTest::addColumn<QString>("editorLabel");
        QTest::newRow("Monday to Friday") << QList<int>{5, 1, 3, 2, 4} << "月 火 水 木 金 "
                                          << "平日"
                                          << "平日";
        QTest::newRow("no day") << QList<int>{} << ""
                                << ""
                                << "しない";
        QTest::newRow("the weekend") << QList<int>{6, 0} << "日 土 "
                                     << "週末"
                                     << "週末";
        QTest::newRow("every day") << QList<int>{0, 1, 2, 3, 4, 5, 6} << "日 月 火 水 木 金 土 "
                                   << "毎日"
                                   << "毎日";
        QTest::newRow("Monday, Wednesday, Friday") << QList<int>{1, 3, 5} << "月 水 金 "
                                                   << "毎 月 水 金 "
                                                   << "毎 月 水 金 ";
    }
    void repeatFollowsTheToggles()
    {
        QFETCH(QList<int>, days);
        QFETCH(QString, stored);
        QFETCH(QString, listLabel);
        QFETCH(QString, editorLabel);
        TestEngine t;
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        // A stored repeat on Sunday and Thursday, turned off first.
        screen.data->setAlarm(alarmAt(3, "8:00", QStringLiteral("日 木 ")), 2);
        QVERIFY(screen.edit(2));
        QVERIFY(screen.toRepeat());
        RepeatChooserController &chooser = *screen.frame->repeatChooser();
        QVERIFY(chooser.days()[0]->isSelected() && chooser.days()[4]->isSelected());
        QCOMPARE(chooser.days()[4]->nameText(), QStringLiteral("毎木曜日"));
        chooser.toggle(0);
        chooser.toggle(4);
        QCOMPARE(screen.data->template_.repeat, QString());
        for (int day : days)
            chooser.setToggle(day, true);
        QCOMPARE(screen.data->template_.repeat, stored);
        // The check marks are drawn on the days that are on, once they have popped in.
        t.advance(0.3);
        for (int day = 0; day < 7; ++day)
            QCOMPARE(screen.item(QStringLiteral("repeatDay%1").arg(day))
                         ->findChild<QQuickItem *>(QStringLiteral("check"))
                         ->isVisible(),
                     days.contains(day));

        screen.frame->PushBack();
        QCOMPARE(screen.editor().repeat(), editorLabel);
        QVERIFY(
            t.advanceUntil([&] { return screen.frame->headerTitle() == QStringLiteral("アラームを編集"); }));
        screen.frame->PushSave();
        QVERIFY(screen.backToList());
        QCOMPARE(screen.stored(2).repeat, stored);
        QCOMPARE(screen.row(2).repeatText(), listLabel);
        QCOMPARE(screen.item(QStringLiteral("alarmRow2"))
                     ->findChild<QQuickItem *>(QStringLiteral("repeatIcon"))
                     ->isVisible(),
                 !listLabel.isEmpty());
    }

    // Saving an alarm that was off switches it on, with the time, voice and snooze of the edit.
    void saveSwitchesTheAlarmOn()
    {
        TestEngine t;
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        QVERIFY(!screen.row(3).isOn());
        QVERIFY(screen.edit(3));
        QCOMPARE(screen.editor().repeat(), QStringLiteral("しない"));
        TimeChooserController &time = *screen.frame->timeChooser();
        screen.frame->SettingToTime();
        time.hour()->setValue(8);
        time.minute()->setValue(5);
        time.Finish();
        QCOMPARE(screen.data->template_.alarm_time, QStringLiteral("2026-04-01 8:05"));
        screen.editor().sneeze()->setOn(true);
        screen.frame->PushSave();
        QVERIFY(screen.backToList());

        // 08:05 has passed at 09:00: the one-shot alarm rings tomorrow, with its two snoozes.
        const TAlarm saved = screen.stored(3);
        QVERIFY(saved.is_enable && saved.is_sneeze);
        QCOMPARE(saved.alarm_time, QStringLiteral("2026-04-02 8:05"));
        QCOMPARE(screen.notifications().pending.keys(), (QList<int>{150, 151, 152}));
        // Due to the whole second.
        const qint64 early =
            screen.notifications().pending.value(150).due.msecsTo(QDateTime(QDate(2026, 4, 2), QTime(8, 5)));
        QVERIFY(early >= 0 && early < 1000);
        QCOMPARE(screen.row(3).time(), QStringLiteral("8:05"));
        QVERIFY(screen.row(3).isOn());
    }

    // Choosing a row while the chooser is closed gives the chosen look, without a sound.
    void chosenWhileClosedPlaysNothing()
    {
        TestEngine t;
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        VoiceChooserController &chooser = *screen.frame->voiceChooser();
        chooser.Choose(3);
        VoiceScript &row = *chooser.voices()[3];
        QCOMPARE(row.look(), VoiceScript::Chosen);
        QVERIFY(!row.isPlaying());
        QVERIFY(!row.source().isPlaying());
        QCOMPARE(chooser.voices()[0]->look(), VoiceScript::NotChosen);
        t.advance(1);
        QVERIFY(!t.engine().frames().needsFrames());
    }

    // A sample of 4 s runs the title by 0.0015 a frame for 4 s, then rests it in the chosen look;
    // nothing plays or asks for frames after it.
    void tickerRunsWhileTheSamplePlays()
    {
        TestEngine t;
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        QVERIFY(screen.edit(0));
        QVERIFY(screen.toVoice());
        VoiceChooserController &chooser = *screen.frame->voiceChooser();
        QCOMPARE(chooser.selection(), 0);
        VoiceScript &row = *chooser.voices()[2];
        QVERIFY(!row.MusicClip.isNull());
        row.MusicClip.length = 4.0;

        chooser.Choose(2);
        QVERIFY(row.isPlaying());
        QVERIFY(row.source().isPlaying());
        QCOMPARE(row.look(), VoiceScript::Playing);
        QCOMPARE(chooser.voices()[0]->look(), VoiceScript::NotChosen);
        t.clock().advanceFrames(120);
        QVERIFY(qAbs(row.scroll() - 120 * VoiceScript::speed) < 1e-9);
        // The drawn title has moved along its run.
        QQuickItem *ticker = screen.item(QStringLiteral("ticker"), screen.item(QStringLiteral("voiceLine2")));
        QVERIFY(ticker->property("contentX").toReal() > 0);
        t.clock().advanceFrames(119);
        QVERIFY(row.isPlaying());
        t.clock().advanceFrames(2);
        QVERIFY(!row.isPlaying());
        QCOMPARE(row.scroll(), 0.0);
        QCOMPARE(row.look(), VoiceScript::Chosen);
        QVERIFY(!row.source().isPlaying());
        QVERIFY(!t.engine().frames().needsFrames());
    }

    // Another row chosen while one plays: the first stops, greys and rests; leaving the chooser
    // stops the second and keeps its voice for the edit.
    void choosingAnotherRowStopsThePlayingOne()
    {
        TestEngine t;
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        QVERIFY(screen.edit(1));
        QVERIFY(screen.toVoice());
        VoiceChooserController &chooser = *screen.frame->voiceChooser();
        VoiceScript &first = *chooser.voices()[1];
        VoiceScript &second = *chooser.voices()[5];
        chooser.Choose(1);
        t.clock().advanceFrames(30);
        QVERIFY(first.isPlaying() && first.scroll() > 0);

        chooser.Choose(5);
        QVERIFY(!first.isSelected());
        QVERIFY(!first.isPlaying());
        QVERIFY(!first.source().isPlaying());
        QCOMPARE(first.scroll(), 0.0);
        QCOMPARE(first.look(), VoiceScript::NotChosen);
        QVERIFY(second.isPlaying());
        QCOMPARE(chooser.selection(), 5);

        screen.frame->PushBack();
        QVERIFY(!second.isPlaying());
        QVERIFY(!second.source().isPlaying());
        QCOMPARE(screen.data->template_.voice, 5);
        QCOMPARE(screen.editor().voice(), TAlarm::voiceNames[5]);
        // Closed, the chooser allows no preview.
        chooser.Choose(2);
        QVERIFY(!chooser.voices()[2]->isPlaying());
        t.advance(0.5);
        QVERIFY(!t.engine().frames().needsFrames());
    }

    // The title bar goes with the page: the editor's キャンセル and 保存, a chooser's back.
    void titleBarFollowsTheWay_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("settingButtons");
        QTest::addColumn<bool>("back");
        QTest::newRow("the editor") << ""
                                    << "アラームを編集" << true << false;
        QTest::newRow("the repeat chooser") << "repeat"
                                            << "繰り返し" << false << true;
        QTest::newRow("the voice chooser") << "voice"
                                           << "ボイス" << false << true;
        QTest::newRow("back from the voice chooser") << "voice back"
                                                     << "アラームを編集" << true << false;
    }
    void titleBarFollowsTheWay()
    {
        QFETCH(QString, step);
        QFETCH(QString, title);
        QFETCH(bool, settingButtons);
        QFETCH(bool, back);
        TestEngine t;
        AlarmScreen screen(t);
        QVERIFY(screen.ready());
        QVERIFY(screen.edit(0));
        if (step.startsWith(QLatin1String("repeat")))
            QVERIFY(screen.toRepeat());
        if (step.startsWith(QLatin1String("voice")))
            QVERIFY(screen.toVoice());
        if (step.endsWith(QLatin1String("back"))) {
            screen.frame->PushBack();
            t.advance(0.3);
        }
        QCOMPARE(screen.frame->headerTitle(), title);
        QCOMPARE(screen.frame->settingButtonsShown(), settingButtons);
        QCOMPARE(screen.frame->backShown(), back);
        QCOMPARE(screen.item(QStringLiteral("alarmSave"))->isVisible(), settingButtons);
        QCOMPARE(screen.item(QStringLiteral("alarmCancel"))->isVisible(), settingButtons);
        QCOMPARE(screen.item(QStringLiteral("alarmBack"))->isVisible(), back);
        // A button that is not shown does nothing.
        screen.frame->PushSave();
        QCOMPARE(screen.frame->shown(), true);
        QCOMPARE(screen.frame->state() == -2, settingButtons);
    }

    // The first visit shows the hint once and reports the opening every time; the close button
    // unloads the scene.
    void firstVisitShowsTheHintOnce()
    {
        TestEngine t;
        {
            AlarmScreen screen(t);
            QVERIFY(screen.ready());
            QVERIFY(screen.data->tutorialShown());
            QCOMPARE(t.engine().preferences().getInt(PrefKeys::AlarmTutorial), 1);
            screen.data->CloseTutorial();
            QVERIFY(!screen.data->tutorialShown());
            screen.list->CloseAlarm();
            QVERIFY(t.advanceUntil([&] { return !t.engine().scenes().isLoaded(kScene); }, 1));
        }
        AlarmScreen again(t, false);
        QVERIFY(again.ready());
        QVERIFY(!again.data->tutorialShown());
        QCOMPARE(t.devices().analytics->names(),
                 (QStringList{QStringLiteral("openScene_alarm"), QStringLiteral("openScene_alarm")}));
    }
};

QTEST_MAIN(TestAlarmScreen)
#include "tst_alarm_screen.moc"
