// The reminder strip at the top of the talk: which of today's reminders it lists, the end of
// each at its moment, expanding and clearing for the day, the entries' titles and taps, and the
// strip as the talk scene draws it.
#include "platform/FrameLoop.h"
#include "platform/Lifecycle.h"
#include "platform/Scenes.h"
#include "store/PrefKeys.h"
#include "tests/planner/PlannerTalk.h"
#include "tests/support/AccessibleTree.h"
#include "ui/ClosePopUpSetter.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QQuickItem>
#include <QTest>

// Works the strip at three depths: the controllers and the model alone, the strip together with
// the talk and its database, and the drawn scene under mouse, screen reader and keyboard. Each
// test that needs an engine makes its own, starting on 2026-04-01 at 09:00, and the times in the
// entries are chosen against that moment.
class RemindStripTest : public QObject
{
    Q_OBJECT

    static void key(TestEngine &t, Qt::Key key)
    {
        // A key press followed by a short run of the engine, so that focus and bindings have
        // settled before the next look.
        QTest::keyClick(&t.window(), key);
        t.advance(0.05);
    }
    // Empty when nothing has the focus, so a lost focus shows up as a failed comparison and not as
    // a crash.
    static QString focusedName(TestEngine &t)
    {
        return t.window().activeFocusItem() ? t.window().activeFocusItem()->objectName() : QString();
    }

    // Entries that have ended keep their row and only lose ActiveRole. With onlyShown the list is
    // what the user sees; without it the positions equal the model's rows, which is what
    // GoToDetails takes.
    static QStringList titles(const RemindViewController &strip, bool onlyShown = true)
    {
        QStringList list;
        const RemindItemModel &items = *strip.items();
        for (int row = 0; row < items.rowCount(); ++row) {
            const QModelIndex index = items.index(row);
            if (!onlyShown || items.data(index, RemindItemModel::ActiveRole).toBool())
                list << items.data(index, RemindItemModel::TitleRole).toString();
        }
        return list;
    }

private slots:
    // Done once, before any engine or window is made, for the tests that read the accessible tree.
    void initTestCase() { QVERIFY(activateAccessibility()); }

    void entriesHideWhenTheirScheduleEnds()
    {
        TestEngine t;
        PlannerTalk talk(t);
        // Attached before the first save, so that it watches the model's signals through every
        // insert and change; a breach of the model rules is reported as a test failure.
        QAbstractItemModelTester tester(talk.strip.items(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // 09:00 now. One ended an hour ago; one ends at 09:30; one at 10:00.
        talk.save(entry(QStringLiteral("朝の散歩"), QStringLiteral("2026-04-01 07:00"), {},
                        QStringLiteral("2026-04-01 08:00")));
        talk.save(entry(QStringLiteral("会議"), QStringLiteral("2026-04-01 08:30"), {},
                        QStringLiteral("2026-04-01 09:30")));
        talk.save(entry(QStringLiteral("面談"), QStringLiteral("2026-04-01 08:45"), {},
                        QStringLiteral("2026-04-01 10:00")));
        QVERIFY(talk.strip.active());
        // The walk was over at 08:00 and does not get a row at all, as the row count of two
        // further down shows.
        QCOMPARE(titles(talk.strip), (QStringList{QStringLiteral("会議"), QStringLiteral("面談")}));

        const qint64 passes = t.engine().frames().frameIndex();
        // To 09:29:59, where both still stand; the next second is the end of the meeting itself,
        // and an entry goes at its end and not after it.
        t.advance(30 * 60 - 1);
        QCOMPARE(talk.strip.activeCount(), 2);
        t.advance(1);
        QCOMPARE(titles(talk.strip), QStringList{QStringLiteral("面談")});
        // Hidden, not removed.
        QCOMPARE(talk.strip.items()->rowCount(), 2);
        // To 10:00:00, the end of the last entry, which leaves the strip with nothing to show.
        t.advance(30 * 60);
        QVERIFY(!talk.strip.active());
        // An hour went by on timers to the two ends, without a look at every frame.
        QVERIFY(t.engine().frames().frameIndex() - passes < 10);
    }

    void anEntryWithoutAnEndLastsTheDay()
    {
        TestEngine t;
        PlannerTalk talk(t);
        talk.save(entry(QStringLiteral("誕生日"), QStringLiteral("2026-04-01 00:00")));
        QCOMPARE(titles(talk.strip), QStringList{QStringLiteral("誕生日")});
        // 15 hours from 09:00 is midnight. The entry is still there at 23:59:59 and gone at
        // 00:00:00.
        t.advance(15 * 3600 - 1);
        QVERIFY(talk.strip.active());
        t.advance(1);
        QVERIFY(!talk.strip.active());
    }

    void clearedStripStaysHiddenThatDayAcrossARestart()
    {
        TestEngine t;
        TSchedule trip = entry(QStringLiteral("旅行"), QStringLiteral("2026-04-01 10:00"), {},
                               QStringLiteral("2026-04-03 18:00"));
        // The strip goes by the dates: an entry with its reminder switched off is listed all the
        // same.
        trip.isRemind = false;
        {
            // The block ends the first talk before the next one is made. Both use the same engine,
            // so the second strip is built only from what the first left in the store, as after a
            // restart.
            PlannerTalk talk(t);
            talk.save(trip);
            QVERIFY(talk.strip.active());
            talk.strip.ClearButtonPush();
            QVERIFY(!talk.strip.active());
        }
        {
            PlannerTalk restarted(t);
            QVERIFY(!restarted.strip.active());
        }
        // Clearing holds for one date only. The trip runs to 3 April, so on the 2nd it is due in
        // the strip again and the date kept from the 1st no longer hides it.
        t.clock().setLocalNow(QDateTime(QDate(2026, 4, 2), QTime(8, 0)));
        PlannerTalk nextDay(t);
        QVERIFY(nextDay.strip.active());
        QCOMPARE(titles(nextDay.strip), QStringList{QStringLiteral("旅行")});
    }

    void expandShowsEveryShownEntryAndThenTheClearButton()
    {
        TestEngine t;
        PlannerTalk talk(t);
        talk.save(entry(QStringLiteral("一"), QStringLiteral("2026-04-01 11:00")));
        talk.save(entry(QStringLiteral("二"), QStringLiteral("2026-04-01 12:00")));
        // State 0 is the closed strip; opened with these two entries it is 2.
        QCOMPARE(talk.strip.state(), 0);
        talk.strip.ExpandButtonPush();
        QVERIFY(talk.strip.isExpand());
        QCOMPARE(talk.strip.state(), 2);
        QVERIFY(!talk.strip.clearShown());
        // Opening alone does not bring the clear button; it waits for this separate call. Closing
        // takes it away again, so that it has to be asked for anew at the next opening.
        talk.strip.showClear();
        QVERIFY(talk.strip.clearShown());
        talk.strip.ExpandButtonPush();
        QVERIFY(!talk.strip.isExpand());
        QCOMPARE(talk.strip.state(), 0);
        QVERIFY(!talk.strip.clearShown());
    }

    // Titles of up to 22 characters stay whole. A longer one keeps 21 and ends in an ellipsis, so
    // it again takes 22 places.
    void entryTitlesAndSeals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("seal");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("index");
        const QString twentyTwo = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなに");
        QTest::newRow("22 characters") << twentyTwo << "travel" << twentyTwo << 4;
        // The seal names are matched with their case: "travel" is 4, but "Travel" is unknown and
        // falls to 10, the same index as no seal at all.
        QTest::newRow("23 characters")
            << twentyTwo + u'ぬ' << "Travel" << twentyTwo.left(21) + QChar(0x2026) << 10;
        QTest::newRow("no seal") << QStringLiteral("会議") << "" << QStringLiteral("会議") << 10;
        QTest::newRow("date") << QStringLiteral("デート") << "date" << QStringLiteral("デート") << 9;
    }
    void entryTitlesAndSeals()
    {
        QFETCH(QString, name);
        QFETCH(QString, seal);
        QFETCH(QString, title);
        QFETCH(int, index);
        TSchedule schedule = entry(name, QStringLiteral("2026-04-01 12:00"));
        schedule.event_seal = seal;
        // The item controller works from the schedule alone, without an engine or a database.
        RemindItemController item;
        item.setView(schedule);
        QCOMPARE(item.title, title);
        QCOMPARE(item.seal, index);
    }

    // Two independent choices: the title decides the text value, 100 up to ten characters and 197
    // from eleven; the end decides the time value, 95 without one and 170 with one. Each row
    // changes one of them against the first.
    void cardLayoutFollowsTheTitleAndTheEnd_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("time");
        QTest::newRow("10 characters, no end")
            << QStringLiteral("あいうえおかきくけこ") << QString() << 100 << 95;
        QTest::newRow("11 characters, no end")
            << QStringLiteral("あいうえおかきくけこさ") << QString() << 197 << 95;
        QTest::newRow("short, with an end")
            << QStringLiteral("会議") << QStringLiteral("2026-04-01 12:00") << 100 << 170;
    }
    void cardLayoutFollowsTheTitleAndTheEnd()
    {
        QFETCH(QString, name);
        QFETCH(QString, end);
        QFETCH(int, text);
        QFETCH(int, time);
        MassegeInput card;
        card.kind = BubbleTemplate::LumoraRemind;
        card.InputSchedule = entry(name, QStringLiteral("2026-04-01 11:00"), {}, end);
        // The current time is handed in, so the card needs no engine clock; 09:00 is two hours
        // before the entry starts.
        card.UpdateRemindData(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
        QCOMPARE(card.remindLayout.text, text);
        QCOMPARE(card.remindLayout.time, time);
    }

    void tapOnAnEntryOpensItOrSaysItIsGone()
    {
        TestEngine t;
        PlannerTalk talk(t);
        const int kept = talk.save(entry(QStringLiteral("残る予定"), QStringLiteral("2026-04-01 11:00")));
        const int gone = talk.save(entry(QStringLiteral("消えた予定"), QStringLiteral("2026-04-01 12:00")));
        // Deleted behind the strip's back: the entry is still listed.
        QVERIFY(talk.db.DeleteSchedule(gone));
        // Searched in the full list, hidden entries included, because GoToDetails needs the row of
        // the model.
        const int goneRow = int(titles(talk.strip, false).indexOf(QStringLiteral("消えた予定")));
        talk.strip.GoToDetails(goneRow);
        // The tap looks the entry up again in the database. When it is gone a pop-up says so, and
        // the flag for the schedule screen stays unset, so no screen opens on a deleted entry.
        QCOMPARE(talk.controller.oneButtonPopUp()->comment(),
                 QStringLiteral("このスケジュールは削除されています。"));
        QCOMPARE(t.engine().preferences().getString(PrefKeys::OpenSchedule), QString());

        talk.strip.GoToDetails(int(titles(talk.strip, false).indexOf(QStringLiteral("残る予定"))));
        // The schedule screen opened on it, and took the flag that tells it so.
        QVERIFY(t.engine().scenes().isLoaded(QStringLiteral("Schedule")));
        QCOMPARE(t.engine().preferences().getString(PrefKeys::OpenSchedule), QStringLiteral("NO"));
        // The id proves that the right row was opened: the entry reaches the schedule screen
        // through the shared DataManager.
        QCOMPARE(DataManager::Instance()->scheduleDetails.event_id, kept);
    }

    void theTalkSceneDrawsTheStrip()
    {
        TestEngine t;
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        t.engine().preferences().setInt(PrefKeys::UpdateP3, 1);
        t.window().show();
        QVERIFY(t.engine().scenes().load(QStringLiteral("MainTalk")));
        auto *root = qobject_cast<QQuickItem *>(t.engine().scenes().sceneRoot(QStringLiteral("MainTalk")));
        QVERIFY(root);
        auto *strip = root->findChild<QQuickItem *>(QStringLiteral("RemindView"));
        QVERIFY(strip);
        // With nothing saved for today the strip takes no part in the scene.
        QVERIFY(!strip->isVisible());

        // Saved on the schedule screen while the talk is open: the strip rebuilds.
        ScheduleDataManager editor;
        QVERIFY(editor.db);
        // insertEvent() saves whatever template_event holds, so it is filled again before each
        // call.
        editor.template_event = entry(QStringLiteral("歯医者"), QStringLiteral("2026-04-01 15:00"));
        QVERIFY(editor.insertEvent());
        editor.template_event = entry(QStringLiteral("買い物"), QStringLiteral("2026-04-01 18:00"));
        QVERIFY(editor.insertEvent());
        // One due now: its card comes into the talk.
        editor.template_event =
            entry(QStringLiteral("お誕生日パーティの準備をする"), QStringLiteral("2026-04-01 09:05"),
                  QStringLiteral("10分前"), QStringLiteral("2026-04-01 11:00"));
        editor.template_event.event_seal = QStringLiteral("birthday");
        QVERIFY(editor.insertEvent());
        // Ten minutes before 09:05 is 08:55, already past at 09:00, so the reminder is due at
        // once. The time run here is for its card and for the strip to rebuild.
        t.advance(1.5);
        QVERIFY(strip->isVisible());
        // The closed height is the measure for the check after opening, which asks for more than
        // twice as much rather than for fixed pixels.
        const qreal closed = strip->height();
        QVERIFY(closed > 0);

        auto *expand = root->findChild<QQuickItem *>(QStringLiteral("remindExpand"));
        auto *clear = root->findChild<QQuickItem *>(QStringLiteral("remindClear"));
        QVERIFY(expand && clear);
        // The point is given within the button and mapped to the scene at the moment of the click,
        // so the test does not depend on where the talk places the strip.
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, expand->mapToScene(QPointF(18, 18)).toPoint());
        // The strip opens to both entries, then the clear button comes.
        QVERIFY(t.advanceUntil([clear] { return clear->isVisible(); }, 2.0));
        // The clear button may appear while the strip still moves; half a second more lets the
        // height settle before it is measured.
        t.advance(0.5);
        QVERIFY(strip->height() > closed * 2);
        // A picture for the eye only. It is written when the variable names a folder that exists
        // or can be made, and the result of the test does not depend on it.
        const QString artifacts = qEnvironmentVariable("LUMORA_ARTIFACTS");
        if (!artifacts.isEmpty() && QDir().mkpath(artifacts))
            t.window().grabWindow().save(QDir(artifacts).filePath(QStringLiteral("remind-strip-open.png")));
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, clear->mapToScene(QPointF(80, 16)).toPoint());
        t.advance(0.5);
        QVERIFY(!strip->isVisible());
        // The day is kept as a plain date. This value is what hides the strip for the rest of the
        // day, also for a talk made later.
        QCOMPARE(t.engine().preferences().getString(PrefKeys::HideRemind), QStringLiteral("2026-04-01"));
    }

    void aScreenReaderReadsAndWorksTheStrip()
    {
        TestEngine t;
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        t.engine().preferences().setInt(PrefKeys::UpdateP3, 1);
        t.window().show();
        QVERIFY(t.engine().scenes().load(QStringLiteral("MainTalk")));
        ScheduleDataManager editor;
        editor.template_event = entry(QStringLiteral("歯医者"), QStringLiteral("2026-04-01 15:00"));
        QVERIFY(editor.insertEvent());
        editor.template_event = entry(QStringLiteral("買い物"), QStringLiteral("2026-04-01 18:00"));
        QVERIFY(editor.insertEvent());
        t.advance(0.5);
        // The window's interface is the root of the tree; the searches below start from it each
        // time, so they see the strip as it is at that moment.
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(&t.window());
        QVERIFY(findShown(screen, QAccessible::Grouping, QStringLiteral("きょうのリマインダー")));
        // Closed, the strip draws its first entry only, and only that one is read.
        QStringList buttons = namesOf(screen, QAccessible::Button);
        QVERIFY2(buttons.contains(QStringLiteral("歯医者")) && !buttons.contains(QStringLiteral("買い物")),
                 qPrintable(buttons.join(u',')));
        // The clear button must not be offered to a reader while the strip is closed, just as it
        // is not drawn.
        QVERIFY(!buttons.contains(QStringLiteral("きょうは表示しない")));
        VERIFY_ACCESSIBLE_TREE(&t.window());

        // The same button changes its name with the state: "ひらく" while closed, "とじる" once open. A
        // search by the old name would find nothing after the press.
        QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("リマインダーをひらく"))));
        QVERIFY(t.advanceUntil(
            [&] { return findShown(screen, QAccessible::Button, QStringLiteral("きょうは表示しない")); },
            2.0));
        QVERIFY(findShown(screen, QAccessible::Button, QStringLiteral("リマインダーをとじる")));
        buttons = namesOf(screen, QAccessible::Button);
        QVERIFY2(buttons.contains(QStringLiteral("歯医者")) && buttons.contains(QStringLiteral("買い物")),
                 qPrintable(buttons.join(u',')));
        VERIFY_ACCESSIBLE_TREE(&t.window());
        QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("きょうは表示しない"))));
        t.advance(0.5);
        QVERIFY(!findShown(screen, QAccessible::Grouping, QStringLiteral("きょうのリマインダー")));

        // An entry pressed opens its schedule.
        t.engine().preferences().remove(PrefKeys::HideRemind);
        editor.updateRemindView();
        t.advance(0.5);
        QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("歯医者"))));
        // The schedule screen opened on it, and took the flag that tells it so.
        QVERIFY(t.engine().scenes().isLoaded(QStringLiteral("Schedule")));
        QCOMPARE(t.engine().preferences().getString(PrefKeys::OpenSchedule), QStringLiteral("NO"));
    }

    // From the keyboard: Tab reaches the open button after the first entry, Space opens the
    // strip, Tab then walks every entry, the button and the clear button, and Enter on an entry
    // opens it.
    void theKeyboardWorksTheStrip()
    {
        TestEngine t;
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        t.engine().preferences().setInt(PrefKeys::UpdateP3, 1);
        t.window().show();
        QVERIFY(t.engine().scenes().load(QStringLiteral("MainTalk")));
        ScheduleDataManager editor;
        editor.template_event = entry(QStringLiteral("歯医者"), QStringLiteral("2026-04-01 15:00"));
        QVERIFY(editor.insertEvent());
        editor.template_event = entry(QStringLiteral("買い物"), QStringLiteral("2026-04-01 18:00"));
        QVERIFY(editor.insertEvent());
        t.advance(1.0);
        // Reads the label through the generic property, whatever type the focused item has; an
        // item without a text gives an empty string.
        const auto focusedText = [&t] {
            return t.window().activeFocusItem() ? t.window().activeFocusItem()->property("text").toString()
                                                : QString();
        };
        QStringList closed;
        // At most eight presses, so a button that cannot be reached ends in a failed comparison
        // and not in an endless loop. The labels passed on the way are kept for the check of the
        // closed strip.
        for (int i = 0; i < 8 && focusedName(t) != QStringLiteral("remindExpand"); ++i) {
            key(t, Qt::Key_Tab);
            closed.append(focusedText());
        }
        QCOMPARE(focusedName(t), QStringLiteral("remindExpand"));
        // The entry that is not drawn must not be a stop for Tab either, or the focus would vanish
        // on it.
        QVERIFY2(closed.contains(QStringLiteral("歯医者")) && !closed.contains(QStringLiteral("買い物")),
                 qPrintable(closed.join(u',')));
        // visualFocus is true only when the focus came by keyboard; it is what a focus frame is
        // drawn from.
        QVERIFY(t.window().activeFocusItem()->property("visualFocus").toBool());
        key(t, Qt::Key_Space);
        auto *clear = t.window().contentItem()->findChild<QQuickItem *>(QStringLiteral("remindClear"));
        QVERIFY(clear);
        QVERIFY(t.advanceUntil([clear] { return clear->isVisible(); }, 2.0));
        // Opening leaves the focus on the button that was pressed; only its label has changed.
        QCOMPARE(focusedText(), QStringLiteral("リマインダーをとじる"));
        // The open button stands after the entries: Shift+Tab walks back over them.
        QStringList open;
        for (int i = 0; i < 2; ++i) {
            key(t, Qt::Key_Backtab);
            // The walk goes backwards, so each label is put in front and the list ends up in
            // reading order.
            open.prepend(focusedText());
        }
        QCOMPARE(open, (QStringList{QStringLiteral("歯医者"), QStringLiteral("買い物")}));
        // The focus stands on the first entry after the walk back. Three Tabs lead over the second
        // entry and the open button to the clear button.
        for (int i = 0; i < 3; ++i)
            key(t, Qt::Key_Tab);
        QCOMPARE(focusedName(t), QStringLiteral("remindClear"));
        // Back over the open button to the second entry. Opening that one, and not the first,
        // shows that Enter acts on the focused entry.
        key(t, Qt::Key_Backtab);
        key(t, Qt::Key_Backtab);
        QCOMPARE(focusedText(), QStringLiteral("買い物"));
        key(t, Qt::Key_Return);
        // The schedule screen opened on it, and took the flag that tells it so.
        QVERIFY(t.engine().scenes().isLoaded(QStringLiteral("Schedule")));
        QCOMPARE(t.engine().preferences().getString(PrefKeys::OpenSchedule), QStringLiteral("NO"));
        QCOMPARE(DataManager::Instance()->scheduleDetails.event_name, QStringLiteral("買い物"));
    }

    void returnToTheForegroundRebuildsTheStrip()
    {
        TestEngine t;
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        t.engine().preferences().setInt(PrefKeys::UpdateP3, 1);
        QVERIFY(t.engine().scenes().load(QStringLiteral("MainTalk")));
        auto *root = t.engine().scenes().sceneRoot(QStringLiteral("MainTalk"));
        // Found by its type, because the test asks the controller itself and the scene need not be
        // shown.
        auto *strip = root->findChild<RemindViewController *>();
        QVERIFY(strip);
        QVERIFY(!strip->active());
        // Written while the app was away (a restore, say), with no refresh of its own.
        ScheduleDataManager editor;
        // Written straight to the database and not through insertEvent(), which would refresh the
        // strip itself and hide what is tested here.
        QVERIFY(
            editor.db->InsertSchedule(entry(QStringLiteral("歯医者"), QStringLiteral("2026-04-01 15:00"))));
        // Both steps are needed: the engine starts in the foreground, and only a change back from
        // the background counts as a return.
        t.engine().lifecycle().setInBackground(true);
        t.engine().lifecycle().setInBackground(false);
        QVERIFY(strip->active());
        QCOMPARE(strip->reminds().size(), 1);
    }
};

QTEST_MAIN(RemindStripTest)
#include "tst_remind_strip.moc"
