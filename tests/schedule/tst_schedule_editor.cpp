// The schedule editor on the scene over a fresh store on the manual clock (2026-04-01 09:00):
// the all-day and reminder rules, the picker's order check, saving with its alerts and the
// seal question, leaving with changes and deleting, with the rows, seals and device
// reminders they leave.
#include "store/ResultTable.h"
#include "tests/schedule/ScheduleScreen.h"
#include "ui/AnimationController.h"
#include "ui/spinner/SpinnerKinds.h"

#include <QTest>

namespace {

// The rows of t_schedules by title.
QStringList storedTitles(DatabaseHelper &db)
{
    // Titles come back in the order getAllSchedules gives the rows, and theSealQuestion relies on
    // that order when it compares two titles. An empty table gives an empty list, which the checks
    // for a refused save and for a deletion use.
    QStringList titles;
    const ResultTable rows = db.getAllSchedules();
    for (const ResultRow &row : rows)
        titles.append(row.text("event_name"));
    return titles;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot with the same name plus
// _data, once per row. Each test builds its own engine and screen, so no row, popup or clock time
// carries over to the next. A failed QVERIFY or QCOMPARE returns from the slot at once, so later
// steps may rely on the checks before them.
class TestScheduleEditor : public QObject
{
    Q_OBJECT

private slots:
    // Called before each test function and again before each data row, not once for the whole
    // class as initTestCase would be.
    void init() { failOnQmlWarnings(); }

    // A new entry from today starts now, from another day at its midnight; its texts are grey
    // and it cannot be deleted.
    void theAddButtonStartsANewEntry_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("start");
        // The clock stands at 09:00 on 1 April, so today's row expects that time while 10 April
        // falls back to 00:00.
        QTest::newRow("today") << QDate(2026, 4, 1) << "2026-04-01 09:00";
        QTest::newRow("another day") << QDate(2026, 4, 10) << "2026-04-10 00:00";
    }
    void theAddButtonStartsANewEntry()
    {
        QFETCH(QDate, day);
        QFETCH(QString, start);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        // The day has to be chosen before the add button is pressed, since the new entry takes its
        // start from the chosen day. ClickToDate wants a position in the grid, which indexOf finds
        // from the date.
        screen.calendar->ClickToDate(screen.calendar->calendar()->indexOf(day));
        screen.calendar->AddButton();
        // The editor comes up with a delay: still hidden after 0.2 s, it must be there within
        // another 0.3 s.
        t.advance(0.2);
        QVERIFY(!screen.frame->editorShown());
        QVERIFY(t.advanceUntil([&] { return screen.frame->editorShown(); }, 0.3));
        QCOMPARE(screen.frame->topColor(), QColor(251, 224, 232));
        QCOMPARE(screen.data->template_event.start_time, start);
        QCOMPARE(screen.setting->startText(), start);
        QVERIFY(screen.setting->endText().isEmpty());
        // The colour doesn't follow the text: the start row already holds a time here and is still
        // grey, because nobody has set it.
        QCOMPARE(screen.setting->startColor(), AddSettingController::unsetColor());
        QCOMPARE(screen.setting->notificationText(), QStringLiteral("通知を送信"));
        QCOMPARE(screen.setting->notificationColor(), AddSettingController::unsetColor());
        QVERIFY(!screen.panel->deleteShown());
        QVERIFY(screen.panel->newInit());
    }

    // All day makes the entry its first day, 00:00 to 23:59, with the rows still; off again
    // the rows hold those times and take taps.
    void allDayRoundTrip()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        // The entry runs over three days, 3 to 5 April, so that the all-day switch has something
        // to cut down. A result above 0 is the id of the new row.
        QVERIFY(screen.insert(scheduleEntry(QStringLiteral("旅行"), QStringLiteral("2026-04-03 10:00"),
                                            QStringLiteral("2026-04-05 18:00"), QStringLiteral("travel"))) >
                0);
        screen.calendar->ClickToDate(screen.calendar->calendar()->indexOf(QDate(2026, 4, 3)));
        QVERIFY(screen.openFirst());
        // A stored entry opens with its start in the set colour, unlike the proposed start of a
        // new one.
        QCOMPARE(screen.setting->startColor(), AddSettingController::setColor());
        QCOMPARE(screen.seals->GetSeal(), QStringLiteral("travel"));
        QVERIFY(screen.panel->deleteShown());

        screen.setting->setAllDay(true);
        // A reference, not a copy: the checks after the next switch read the same entry and see
        // its new values.
        const TSchedule &entry = screen.data->template_event;
        QCOMPARE(entry.start_time, QStringLiteral("2026-04-03 00:00"));
        // The end was 5 April 18:00; it moves to the last minute of the start day, and the two
        // later days are dropped.
        QCOMPARE(entry.end_time, QStringLiteral("2026-04-03 23:59"));
        QCOMPARE(screen.setting->startText(), QStringLiteral("2026-04-03"));
        QCOMPARE(screen.setting->endText(), QStringLiteral("2026-04-03"));
        QVERIFY(!screen.setting->rowsEnabled());
        QCOMPARE(screen.setting->startColor(), AddSettingController::unsetColor());
        QCOMPARE(screen.setting->allDayColor(), AddSettingController::setColor());
        // While all day is on, a tap on the start row must not open the wheels.
        screen.setting->StartTapped();
        QVERIFY(!screen.frame->timePickerPanel()->isActive());

        // Switching off doesn't bring back 10:00 or the end on 5 April: those times were
        // overwritten, and the entry keeps 00:00 to 23:59 of its first day.
        screen.setting->setAllDay(false);
        QCOMPARE(screen.setting->startText(), QStringLiteral("2026-04-03 00:00"));
        QCOMPARE(screen.setting->endText(), QStringLiteral("2026-04-03 23:59"));
        QCOMPARE(entry.start_time, QStringLiteral("2026-04-03 00:00"));
        QCOMPARE(entry.end_time, QStringLiteral("2026-04-03 23:59"));
        QVERIFY(screen.setting->rowsEnabled());
        QCOMPARE(screen.setting->endColor(), AddSettingController::setColor());
        QCOMPARE(screen.setting->allDayColor(), AddSettingController::unsetColor());
        QVERIFY(!entry.isAllDay);

        // Saved all day, the row is one day.
        screen.setting->checkAllday();
        // Save stops at the seal question here too, although the day holds no entry but the one
        // being edited.
        screen.panel->Save();
        QVERIFY(screen.frame->addPopup()->isActive());
        screen.sealQuestion->Yes();
        // Read back through the day lookup, the entry must be on 3 April and gone from 4 April,
        // which its first span covered.
        const TDateData third = screen.data->GetDateData(QDate(2026, 4, 3));
        QCOMPARE(third.events.size(), 1);
        QVERIFY(third.events.first().isAllDay);
        QCOMPARE(third.events.first().end_time, QStringLiteral("2026-04-03 23:59"));
        QVERIFY(screen.data->GetDateData(QDate(2026, 4, 4)).events.isEmpty());
    }

    // A lead time that puts the reminder before now is refused and leaves the reminder off.
    void leadTimesInThePastAreRefused_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<bool>("refused");
        // One day before 1 April 12:00 is 31 March 12:00, already behind the clock's 09:00. With
        // two hours, as in the next row, the reminder falls at 10:00 and is still ahead.
        QTest::newRow("1日前, in three hours") << "2026-04-01 12:00"
                                               << "1日前" << true;
        QTest::newRow("2時間前, in three hours") << "2026-04-01 12:00"
                                                 << "2時間前" << false;
        // Ten minutes before 09:05 is 08:55, five minutes too late, though the entry itself still
        // lies ahead.
        QTest::newRow("10分前, in five minutes") << "2026-04-01 09:05"
                                                 << "10分前" << true;
        // Seven days before 9 April 09:00 is 2 April 09:00, a full day after now.
        QTest::newRow("1週間前, in eight days") << "2026-04-09 09:00"
                                                << "1週間前" << false;
    }
    void leadTimesInThePastAreRefused()
    {
        QFETCH(QString, start);
        QFETCH(QString, lead);
        QFETCH(bool, refused);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        QVERIFY(screen.insert(scheduleEntry(QStringLiteral("会議"), start)) > 0);
        // The first ten characters of the start, such as 2026-04-09, are its ISO date; the entry's
        // own day must be chosen for openFirst to find it.
        screen.calendar->ClickToDate(
            screen.calendar->calendar()->indexOf(QDate::fromString(start.left(10), Qt::ISODate)));
        QVERIFY(screen.openFirst());

        // Switched on with no lead time, the lead times come up.
        screen.setting->setRemind(true);
        QVERIFY(screen.frame->remindPopup()->isActive());
        // Both flags go up as soon as the switch is on, before a lead time is chosen, so a refusal
        // has to take both down again.
        QVERIFY(screen.data->template_event.isRemind && screen.data->template_event.isHeader);
        screen.remind->Choose(lead);
        // The lead times close whether or not the choice is accepted; a refusal shows as the
        // alert, not as a popup that stays open.
        QVERIFY(screen.frame->remindPopup()->isClosing());
        QCOMPARE(screen.frame->alertPopup()->isActive(), refused);
        const TSchedule &entry = screen.data->template_event;
        if (refused) {
            QCOMPARE(screen.frame->alertMessage(),
                     QStringLiteral("通知は現在時刻より前に\n設定できません。"));
            // A refusal undoes the whole switch: both flags, the stored lead time, the check mark
            // and the label all return to the state of no reminder.
            QVERIFY(!entry.isRemind && !entry.isHeader);
            QVERIFY(entry.remind_Time.isEmpty());
            QVERIFY(!screen.setting->notificationCheck());
            QCOMPARE(screen.setting->notificationText(), QStringLiteral("通知を送信"));
        } else {
            QVERIFY(entry.isRemind);
            QCOMPARE(screen.setting->notificationText(), lead);
            QCOMPARE(screen.setting->notificationColor(), AddSettingController::setColor());
        }
    }

    // Closed beside the lead times with none chosen, the reminder stays off; the label taps
    // open them again once it is on.
    void remindPopupClosedWithoutALeadTime()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        screen.calendar->ClickToDate(screen.calendar->calendar()->indexOf(QDate(2026, 4, 10)));
        QVERIFY(screen.addNew());
        // With the reminder off, a tap on the label switches it on and brings up the lead times,
        // just as setRemind(true) does in the test above.
        screen.setting->NotificationTapped();
        QVERIFY(screen.frame->remindPopup()->isActive());
        screen.remind->TapOutside();
        QVERIFY(!screen.data->template_event.isRemind);
        QVERIFY(!screen.setting->notificationCheck());
        // A closing popup stays active until its animation ends, so the clock is moved on before
        // the next tap.
        QVERIFY(t.advanceUntil([&] { return !screen.frame->remindPopup()->isActive(); }, 1));

        screen.setting->NotificationTapped();
        // The entry starts at midnight on 10 April, so an hour earlier is 9 April 23:00, well
        // ahead of now, and no refusal gets in the way.
        screen.remind->Choose(QStringLiteral("1時間前"));
        QVERIFY(t.advanceUntil([&] { return !screen.frame->remindPopup()->isActive(); }, 1));
        QVERIFY(screen.setting->notificationCheck());
        // Once the reminder is on, a tap on the label only reopens the lead times; switching off
        // goes through setRemind(false) below.
        screen.setting->NotificationTapped();
        QVERIFY(screen.frame->remindPopup()->isActive());
        screen.remind->TapOutside();
        // A lead time was chosen: closing beside keeps it.
        QVERIFY(screen.setting->notificationCheck());
        QCOMPARE(screen.setting->notificationText(), QStringLiteral("1時間前"));
        screen.setting->setRemind(false);
        QCOMPARE(screen.setting->notificationText(), QStringLiteral("通知を送信"));
        QVERIFY(!screen.data->template_event.isRemind);
    }

    // An end before the start is refused and the end kept; an empty end is never compared; a
    // row without a time opens the wheels an hour from now.
    void thePickerKeepsTheOrder()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        QVERIFY(screen.addNew());
        // The start and end rows share these three wheels, so the pointers stay good for both
        // halves of the test.
        auto *day = screen.root->findChild<DateSpinner *>();
        auto *hour = screen.root->findChild<HourSpinner *>();
        auto *minute = screen.root->findChild<MinuteSpinner *>();
        QVERIFY(day && hour && minute);

        screen.setting->EndTapped();
        QVERIFY(screen.frame->timePickerPanel()->isActive());
        QCOMPARE(screen.picker->title(), QStringLiteral("終了日時"));
        QCOMPARE(day->GetValueTime(), QDate(2026, 4, 1));
        // The end is still empty, so the wheels propose 10:00, one hour after the clock's 09:00.
        QCOMPARE(hour->GetValueTime(), 10);
        QCOMPARE(minute->GetValueTime(), 0);
        // 08:30 on the same day lies half an hour before the start at 09:00, so this save must be
        // refused.
        hour->setValue(8);
        minute->setValue(30);
        screen.picker->Save();
        QCOMPARE(screen.frame->alertMessage(), QStringLiteral("終了時間は開始時間の前に 設定はできません。"));
        QVERIFY(screen.frame->alertPopup()->isActive());
        QVERIFY(screen.data->template_event.end_time.isEmpty());
        // After a refusal the panel stays open with the wheels where they were, so the time can be
        // corrected.
        QVERIFY(screen.frame->timePickerPanel()->isActive() && !screen.frame->timePickerPanel()->isClosing());
        screen.frame->CloseAlert();

        // Only the hour is turned; the minute wheel still stands at 30 from the refused try, which
        // gives 11:30.
        hour->setValue(11);
        screen.picker->Save();
        QCOMPARE(screen.data->template_event.end_time, QStringLiteral("2026-04-01 11:30"));
        QCOMPARE(screen.setting->endText(), QStringLiteral("2026-04-01 11:30"));
        QCOMPARE(screen.setting->endColor(), AddSettingController::setColor());
        // Saving the end colours its own row alone; the start is still the proposed one and stays
        // grey.
        QCOMPARE(screen.setting->startColor(), AddSettingController::unsetColor());
        QVERIFY(t.advanceUntil([&] { return !screen.frame->timePickerPanel()->isActive(); }, 1));

        // The start moved past the end is refused too; cancel changes nothing.
        screen.setting->StartTapped();
        QCOMPARE(screen.picker->title(), QStringLiteral("開始日時"));
        // The start row already has a time, so the wheels open on that 09:00 rather than an hour
        // from now.
        QCOMPARE(hour->GetValueTime(), 9);
        // The time stays 09:00, so the new start would be 2 April 09:00, after the end at 1 April
        // 11:30.
        day->setValue(QDate(2026, 4, 2));
        screen.picker->Save();
        QCOMPARE(screen.data->template_event.start_time, QStringLiteral("2026-04-01 09:00"));
        screen.frame->CloseAlert();
        screen.picker->Cancel();
        QCOMPARE(screen.data->template_event.start_time, QStringLiteral("2026-04-01 09:00"));
        QVERIFY(screen.frame->timePickerPanel()->isClosing());
    }

    // Only an empty title is refused; one of spaces is a title.
    void saveNeedsATitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("saved");
        // The title is tested as typed, without trimming, so three spaces pass and are stored as
        // three spaces.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("spaces") << "   " << true;
        // The apostrophe and the double quotes must come back unchanged from the store; in SQL
        // text pasted together by hand, the apostrophe would end the string early.
        QTest::newRow("quotes") << "it's \"ok\"" << true;
    }
    void saveNeedsATitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, saved);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        QVERIFY(screen.addNew());
        screen.panel->EndEditName(title);
        screen.panel->Save();
        // One flag decides the whole outcome: a refused save raises the alert, stores nothing and
        // keeps the editor, while a good one closes the editor at once and leaves no alert.
        QCOMPARE(screen.frame->alertPopup()->isActive(), !saved);
        QCOMPARE(storedTitles(screen.db()), saved ? QStringList{title} : QStringList());
        QCOMPARE(screen.frame->editorShown(), !saved);
        if (!saved)
            QCOMPARE(screen.frame->alertMessage(), QStringLiteral("イベント名を入力してください。"));
    }

    // Saved with a seal and a reminder: the row, the device reminder at its moment, the seal
    // on the grid, and the seal reported.
    void saveStoresTheRowAndItsReminder()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        screen.calendar->ClickToDate(screen.calendar->calendar()->indexOf(QDate(2026, 4, 2)));
        QVERIFY(screen.addNew());
        screen.panel->EndEditName(QStringLiteral("美容院"));
        screen.panel->EndEditMemo(QStringLiteral("前髪"));
        // Seals exclude each other: switching on 4 after 1 leaves 4 as the seal, at full alpha,
        // and dims 1 to 77 of 255.
        screen.seals->setOn(1, true);
        screen.seals->setOn(4, true);
        QCOMPARE(screen.seals->GetSeal(), QStringLiteral("travel"));
        QCOMPARE(screen.seals->alphas().at(1), 77 / 255.0);
        QCOMPARE(screen.seals->alphas().at(4), 1.0);
        // Going back to the first seal makes salon the one that is stored and reported, as the
        // checks below show.
        screen.seals->setOn(1, true);
        // A new entry for 2 April starts at 00:00, so turning the hour alone to 14 gives 14:00.
        screen.setting->StartTapped();
        screen.root->findChild<HourSpinner *>()->setValue(14);
        screen.picker->Save();
        screen.setting->setRemind(true);
        // Ten minutes before 14:00 is 13:50, the moment the device reminder is checked against
        // below.
        screen.remind->Choose(QStringLiteral("10分前"));
        screen.panel->Save();

        // The day was empty, so Save goes straight through without the seal question. Should the
        // editor still be open, the failure prints the alert's text.
        QVERIFY2(!screen.frame->editorShown(), qPrintable(screen.frame->alertMessage()));
        const TDateData day = screen.data->GetDateData(QDate(2026, 4, 2));
        QCOMPARE(day.events.size(), 1);
        // The reference points into the local copy held in day, which keeps the entry alive for
        // the checks that follow.
        const TSchedule &stored = day.events.first();
        QCOMPARE(stored.event_name, QStringLiteral("美容院"));
        QCOMPARE(stored.memo, QStringLiteral("前髪"));
        QCOMPARE(stored.start_time, QStringLiteral("2026-04-02 14:00"));
        QCOMPARE(stored.event_seal, QStringLiteral("salon"));
        QVERIFY(stored.isRemind && stored.isHeader);
        QCOMPARE(stored.remind_Time, QStringLiteral("10分前"));
        const auto pending = t.devices().localNotifications->pending;
        // The device reminder is filed under the row's id plus 250; deletingAsksFirst looks for
        // the same number among the cancelled ones.
        QVERIFY(pending.contains(stored.event_id + 250));
        // Whole seconds from now, as the device counts the delay.
        const QDateTime notify(QDate(2026, 4, 2), QTime(13, 50));
        QVERIFY(qAbs(pending.value(stored.event_id + 250).due.msecsTo(notify)) < 1000);
        QCOMPARE(screen.cell(QDate(2026, 4, 2)).icon, ScheduleDataManager::getSeal(QStringLiteral("salon")));
        QCOMPARE(screen.chosen(), QDate(2026, 4, 2));
        QCOMPARE(screen.items().first().title, QStringLiteral("美容院"));
        // Just the last reported event is looked at, so reports made earlier in the test don't
        // matter.
        QCOMPARE(t.devices().analytics->names().last(), QStringLiteral("use_seal"));
        QCOMPARE(t.devices().analytics->events.last().parameters.value(QStringLiteral("name")).toString(),
                 QStringLiteral("salon"));
        // The panel is left with an empty entry.
        QCOMPARE(screen.data->template_event, TSchedule());
    }

    // On a day with another entry the seal question comes; yes makes this entry's seal the
    // day's, no leaves the day's as it was.
    void theSealQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("shown");
        // The second column is the seal the grid must show afterwards: the new entry's date, or
        // the work seal already there.
        QTest::newRow("yes") << true << "date";
        QTest::newRow("no") << false << "work";
    }
    void theSealQuestion()
    {
        QFETCH(bool, yes);
        QFETCH(QString, shown);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        QVERIFY(screen.insert(scheduleEntry(QStringLiteral("仕事"), QStringLiteral("2026-04-08 09:00"),
                                            QString(), QStringLiteral("work"))) > 0);
        screen.calendar->ClickToDate(screen.calendar->calendar()->indexOf(QDate(2026, 4, 8)));
        QVERIFY(screen.addNew());
        screen.panel->EndEditName(QStringLiteral("デート"));
        // Seal 8 is date, as the picture in the question confirms.
        screen.seals->setOn(8, true);
        screen.panel->Save();
        QVERIFY(screen.frame->addPopup()->isActive());
        QCOMPARE(screen.panel->sealPicture(), ScheduleDataManager::getSeal(QStringLiteral("date")));
        // Nothing is written while the question is open; the new row waits for an answer.
        QVERIFY(storedTitles(screen.db()) == QStringList{QStringLiteral("仕事")});
        // Either answer saves the entry. The choice decides only which seal the day shows.
        yes ? screen.sealQuestion->Yes() : screen.sealQuestion->No();
        // The extra parentheses are needed: braces don't shield a comma from the preprocessor,
        // which would take the second title for another macro argument.
        QCOMPARE(storedTitles(screen.db()), (QStringList{QStringLiteral("仕事"), QStringLiteral("デート")}));
        QVERIFY(!screen.frame->editorShown());
        QVERIFY(screen.frame->addPopup()->isClosing());
        QCOMPARE(screen.cell(QDate(2026, 4, 8)).icon, ScheduleDataManager::getSeal(shown));
        QCOMPARE(screen.items().size(), 2);
    }

    // Back without changes leaves at once; after a change it asks, and yes leaves a moment
    // later while no stays.
    void leavingWithChangesAsks_data()
    {
        // The text is a key that the test turns into one edit; the empty one makes no edit and
        // takes the early return.
        QTest::addColumn<QString>("change");
        QTest::newRow("none") << "";
        QTest::newRow("the note") << "memo";
        QTest::newRow("the seal") << "seal";
        QTest::newRow("all day") << "allDay";
    }
    void leavingWithChangesAsks()
    {
        QFETCH(QString, change);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        QVERIFY(screen.insert(scheduleEntry(QStringLiteral("病院"), QStringLiteral("2026-04-01 15:00"))) > 0);
        // The entry lies on today, so no day is tapped as in the other tests; the calendar is
        // shown again after the insert, before openFirst.
        screen.calendar->showCalendar();
        QVERIFY(screen.openFirst());
        if (change == u"memo")
            screen.panel->EndEditMemo(QStringLiteral("保険証"));
        else if (change == u"seal")
            screen.seals->setOn(6, true);
        else if (change == u"allDay")
            screen.setting->checkAllday();
        screen.panel->Cancel();
        if (change.isEmpty()) {
            // No time is advanced here: an untouched entry must leave the editor within the call
            // itself.
            QVERIFY(!screen.frame->editorShown());
            QVERIFY(!screen.frame->deletePopup()->isActive());
            return;
        }
        QVERIFY(screen.frame->deletePopup()->isActive());
        // One popup serves both leaving and deleting, and isDelete tells which question it is
        // asking.
        QVERIFY(!screen.confirm->isDelete());
        QCOMPARE(screen.confirm->message(), QStringLiteral("元の画面へ戻りますか？"));
        screen.confirm->No();
        QVERIFY(screen.frame->editorShown());
        // The first question must have finished closing before Cancel asks again.
        QVERIFY(t.advanceUntil([&] { return !screen.frame->deletePopup()->isActive(); }, 1));
        screen.panel->Cancel();
        screen.confirm->Yes();
        // After yes the editor is still there at 0.1 s and must be gone within another 0.3 s, so
        // leaving here is delayed, unlike the case without changes.
        t.advance(0.1);
        QVERIFY(screen.frame->editorShown());
        QVERIFY(t.advanceUntil([&] { return !screen.frame->editorShown(); }, 0.3));
        // Nothing was stored.
        const TSchedule stored = screen.data->GetDateData(QDate(2026, 4, 1)).events.first();
        // All three fields are checked whichever edit was made, so a change that slipped into the
        // store shows up in its own row.
        QVERIFY(stored.memo.isEmpty() && !stored.isAllDay);
        // The entry was inserted without naming a seal, and default is the value it is stored
        // with.
        QCOMPARE(stored.event_seal, QStringLiteral("default"));
    }

    // Delete asks first; yes removes the row, its reminder and its seals.
    void deletingAsksFirst()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        TSchedule entry = scheduleEntry(QStringLiteral("飲み会"), QStringLiteral("2026-04-03 19:00"),
                                        QString(), QStringLiteral("drink"));
        // Both flags are set together, as the editor itself does when the reminder is switched on.
        entry.isRemind = entry.isHeader = true;
        entry.remind_Time = QStringLiteral("1時間前");
        // The id is kept because the reminder is checked after the row has gone.
        const int id = screen.insert(entry);
        QVERIFY(id > 0);
        // Records the entry for its day beforehand, so that the seal check after the deletion
        // looks at a day that had one.
        QVERIFY(screen.db().UpdateDateData(QDate(2026, 4, 3), id));
        screen.calendar->ClickToDate(screen.calendar->calendar()->indexOf(QDate(2026, 4, 3)));
        QVERIFY(screen.openFirst());
        QVERIFY(screen.panel->deleteShown());

        screen.panel->Delete();
        QVERIFY(screen.confirm->isDelete());
        QCOMPARE(screen.confirm->message(),
                 QStringLiteral(
                     "スケジュールを削除すると 元に戻すことができません。 このスケジュールを削除しますか？"));
        // No must leave both the row and the open editor as they were.
        screen.confirm->No();
        QCOMPARE(storedTitles(screen.db()), QStringList{QStringLiteral("飲み会")});
        QVERIFY(screen.frame->editorShown());
        QVERIFY(t.advanceUntil([&] { return !screen.frame->deletePopup()->isActive(); }, 1));

        screen.panel->Delete();
        screen.confirm->Yes();
        // The row goes at once on yes, while the editor takes up to 0.3 s more to leave.
        QVERIFY(storedTitles(screen.db()).isEmpty());
        // The fallback of -1 tells a missing value from a real 0: the day must still answer, with
        // its seal cleared to 0.
        QCOMPARE(screen.db().getSeal(QDate(2026, 4, 3)).value_or(-1), 0);
        // Deleting must also cancel the device reminder, under the same id plus 250 that saving
        // files it under; otherwise it would still fire for an entry that no longer exists.
        QVERIFY(t.devices().localNotifications->cancelledIds().contains(id + 250));
        QVERIFY(t.advanceUntil([&] { return !screen.frame->editorShown(); }, 0.3));
        QVERIFY(screen.calendar->emptyList());
        QVERIFY(!screen.cell(QDate(2026, 4, 3)).hasEvents());
    }
};

// Supplies main and runs the class. As the Q_OBJECT class is defined in a .cpp file, its generated
// meta-object code has to be included after it, or the program won't link.
QTEST_MAIN(TestScheduleEditor)
#include "tst_schedule_editor.moc"
