// The first-run profile on its real page: the save button's rule, the forbidden-word rule of
// exact entries, the birthday chooser and the rest-day page under the header.
#include "account/profile/NewProfileController.h"
#include "account/profile/NewUserSettingController.h"
#include "account/profile/RestChooserController.h"
#include "platform/Preferences.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"
#include "store/profile/ProfileDataManager.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEngine.h"
#include "ui/spinner/SpinnerKinds.h"

#include <QQuickItem>
#include <QTest>

namespace {

// The profile stack as the title loads it.
struct ProfilePages
{
    // Each early return leaves the remaining pointers null, so a failed load shows up in ready()
    // and not as a crash here. The TestEngine has to outlive this struct, because the loader hangs
    // in its window; the tests declare it first for that.
    explicit ProfilePages(TestEngine &t) : loader(t.create("Loader { width: 390; height: 844 }"))
    {
        // Made inside the window, as a scene is: its popups open in the window's overlay.
        auto *frame = qobject_cast<QQuickItem *>(loader.get());
        if (!frame)
            return;
        frame->setParentItem(t.window().contentItem());
        frame->setProperty("source", QUrl(QStringLiteral("qrc:/Lumora/account/profile/NewProfile.qml")));
        // A Loader loads a local source synchronously unless told otherwise, so the item can be
        // read straight after the source is set. It is null when the page failed to load.
        root = frame->property("item").value<QQuickItem *>();
        if (!root)
            return;
        stack = root->findChild<NewProfileController *>(QStringLiteral("newProfile"));
        page = root->findChild<NewUserSettingController *>(QStringLiteral("newUserSetting"));
        // The data is taken from the page itself, so what a test writes there is what the page
        // reads.
        data = page ? page->dataManager() : nullptr;
        months = root->findChild<MonthSpinner *>();
        days = root->findChild<DaySpinner *>();
        rest = root->findChild<RestChooserController *>();
    }
    // Root needs no check of its own: without it none of these were looked up.
    bool ready() const { return stack && page && data && months && days && rest; }

    std::unique_ptr<QObject> loader;
    QQuickItem *root = nullptr;
    NewProfileController *stack = nullptr;
    NewUserSettingController *page = nullptr;
    ProfileDataManager *data = nullptr;
    MonthSpinner *months = nullptr;
    DaySpinner *days = nullptr;
    RestChooserController *rest = nullptr;
};

} // namespace

class TestFirstProfile : public QObject
{
    Q_OBJECT

private slots:
    // Controls name themselves only for a running screen reader.
    void initTestCase() { QVERIFY(activateAccessibility()); }
    // Qt Test calls this before every test function and again for each data row.
    void init() { failOnQmlWarnings(); }

    // Beside the complete row, each row lacks exactly one of the three values, so a failing row
    // names the condition that broke.
    void saveNeedsAllThree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<bool>("restDay");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all three") << QStringLiteral("みき") << QStringLiteral("4月1日") << true << true;
        QTest::newRow("no rest day") << QStringLiteral("みき") << QStringLiteral("4月1日") << false << false;
        QTest::newRow("no birthday") << QStringLiteral("みき") << QString() << true << false;
        QTest::newRow("no nickname") << QString() << QStringLiteral("4月1日") << true << false;
    }

    void saveNeedsAllThree()
    {
        QFETCH(QString, name);
        QFETCH(QString, birthday);
        QFETCH(bool, restDay);
        QFETCH(bool, enabled);
        TestEngine t;
        ProfilePages pages(t);
        QVERIFY(pages.ready());
        // Nothing has been entered yet, so the button has to start disabled; otherwise the rows
        // that expect false would prove little.
        QVERIFY(!pages.page->saveEnabled());
        pages.page->endEdit(name);
        // This assignment goes past the chooser, straight into the data, so updateView() has to
        // run before the button's rule is checked.
        pages.data->temp_birthday = birthday;
        if (restDay)
            pages.rest->setToggle(3, true);
        pages.page->updateView();
        QCOMPARE(pages.page->saveEnabled(), enabled);
        auto *save = pages.root->findChild<QQuickItem *>(QStringLiteral("save"));
        QVERIFY(save);
        // The drawn button has to agree with the controller, which a lost binding in the page
        // would break.
        QCOMPARE(save->isEnabled(), enabled);

        // Save() is called even where the button is disabled: the method has to keep the rule
        // itself, storing no name and staying on state 0. A save that goes through shows the
        // tutorial and moves the stack to state -1.
        pages.page->Save();
        QCOMPARE(DataSave::HasKey(PrefKeys::UserName), enabled);
        QCOMPARE(pages.stack->tutorialShown(), enabled);
        QCOMPARE(pages.stack->state(), enabled ? -1 : 0);
    }

    // ばかもの contains ばか but equals no entry, and the katakana バカ is not folded to the hiragana one,
    // so both pass. An empty list refuses nothing, so a profile can still be saved when no words
    // came.
    void onlyAnExactEntryIsRefused_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        const QStringList words{QStringLiteral("ばか"), QStringLiteral("あほ")};
        QTest::newRow("an entry") << words << QStringLiteral("ばか") << true;
        QTest::newRow("the second entry") << words << QStringLiteral("あほ") << true;
        QTest::newRow("an entry inside a longer name") << words << QStringLiteral("ばかもの") << false;
        QTest::newRow("another spelling") << words << QStringLiteral("バカ") << false;
        QTest::newRow("no list arrived") << QStringList() << QStringLiteral("ばか") << false;
    }

    void onlyAnExactEntryIsRefused()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        TestEngine t;
        ProfilePages pages(t);
        QVERIFY(pages.ready());
        pages.data->NG_words = words;
        pages.page->endEdit(name);
        pages.data->temp_birthday = QStringLiteral("12月24日");
        pages.rest->setToggle(0, true);
        pages.page->updateView();
        // A forbidden name still enables the button; the word list is consulted only when Save()
        // runs.
        QVERIFY(pages.page->saveEnabled());

        pages.page->Save();
        QCOMPARE(pages.page->ngShown(), refused);
        auto *popup = pages.root->findChild<QQuickItem *>(QStringLiteral("ngPopup"));
        QCOMPARE(popup->isVisible(), refused);
        // A refusal clears the name, which disables the button again, and leaves the store without
        // the name or the rest day. The word check therefore has to come before the first write.
        if (refused) {
            QCOMPARE(pages.page->username(), QString());
            QVERIFY(!pages.page->saveEnabled());
            QVERIFY(!DataSave::HasKey(PrefKeys::UserName));
            QVERIFY(!DataSave::HasKey(PrefKeys::RestDays[0]));
            pages.page->NG_Word_Close();
            QVERIFY(!popup->isVisible());
        } else {
            QCOMPARE(DataSave::GetDataWithTypeString(PrefKeys::UserName), name);
            QCOMPARE(DataSave::GetDataWithTypeString(PrefKeys::UserBirthday), QStringLiteral("12月24日"));
            // Each weekday has its own key holding 1 or 0. Only day 0 was toggled, so day 1 reads
            // 0.
            QCOMPARE(DataSave::GetDataWithTypeInt(PrefKeys::RestDays[0]), 1);
            QCOMPARE(DataSave::GetDataWithTypeInt(PrefKeys::RestDays[1]), 0);
        }
    }

    void birthdayChooserShowsAndTakesTheDay()
    {
        TestEngine t;
        ProfilePages pages(t);
        QVERIFY(pages.ready());
        // With no birthday the wheels start at January 1.
        pages.months->setValue(5);
        // Opening sets both wheels from the pending birthday, so the month left at 5 above must
        // not survive. Wheel positions count from 0: position 0 is January or the 1st.
        pages.stack->SettingToDateChooser();
        QVERIFY(pages.stack->dayChooserShown());
        QCOMPARE(pages.months->GetValueStart(), 0);
        QCOMPARE(pages.days->GetValueStart(), 0);

        pages.months->Up();
        for (int step = 0; step < 30; ++step)
            pages.days->Up();
        // February offers the 29th; thirty steps from the 1st come round to the 2nd.
        QCOMPARE(pages.days->GetValueStart(), 1);
        // Two steps back from position 1 go to 0 and then round to 28, which is the 29th, the last
        // day February offers.
        pages.days->Down();
        pages.days->Down();
        // Emitting the button's own signal runs the handler in the page, so its wiring is tested
        // along with the controller.
        QMetaObject::invokeMethod(pages.root->findChild<QObject *>(QStringLiteral("birthdaySave")),
                                  "clicked");
        QVERIFY(!pages.stack->dayChooserShown());
        QCOMPARE(pages.data->temp_birthday, QStringLiteral("2月29日"));
        QCOMPARE(pages.page->birthday(), QStringLiteral("2月29日"));

        // Shown again, the chooser starts from the pending birthday.
        pages.months->setValue(0);
        pages.stack->SettingToDateChooser();
        // 2月29日 comes back as positions 1 and 28, one less than the month and day in the text.
        QCOMPARE(pages.months->GetValueStart(), 1);
        QCOMPARE(pages.days->GetValueStart(), 28);
    }

    // On the keyboard the chooser opens on the month wheel, unringed; Tab goes month, day,
    // キャンセル, 決定 and round within it; the arrow keys turn the wheel that has the keyboard;
    // Escape cancels as キャンセル does. A screen reader meets the wheels with their values.
    void birthdayChooserOnTheKeyboard()
    {
        TestEngine t;
        ProfilePages pages(t);
        QVERIFY(pages.ready());
        t.window().show();
        // Key events and active focus need a window that is really on screen, so the test waits
        // for it before opening the chooser.
        QVERIFY(QTest::qWaitForWindowExposed(&t.window()));
        pages.data->temp_birthday = QStringLiteral("4月1日");
        pages.stack->SettingToDateChooser();
        t.advance(0.3);
        // Gives an empty name when nothing has the focus, so a lost focus fails the comparison and
        // does not dereference null.
        const auto focused = [&] {
            QQuickItem *item = t.window().activeFocusItem();
            return item ? item->objectName() : QString();
        };
        const auto key = [&](Qt::Key key) {
            QTest::keyClick(&t.window(), key);
            t.advance(0.05);
        };
        QCOMPARE(focused(), QStringLiteral("monthWheel"));
        // visualFocus is true only for focus that came by the keyboard. Opening the chooser from
        // code must leave it false; the Tab below makes it true.
        QVERIFY(!t.window().activeFocusItem()->property("visualFocus").toBool());
        VERIFY_ACCESSIBLE_TREE(&t.window());
        QAccessibleInterface *chooser = findShown(QAccessible::queryAccessibleInterface(&t.window()),
                                                  QAccessible::Dialog, QStringLiteral("誕生日をえらぶ"));
        QVERIFY(chooser);
        QCOMPARE(namesOf(chooser, QAccessible::SpinBox),
                 (QStringList{QStringLiteral("月 4"), QStringLiteral("日 1")}));

        // Down steps back, from April at position 3 to March at position 2. The day wheel must not
        // move with it.
        key(Qt::Key_Down);
        QCOMPARE(pages.months->GetValueStart(), 2);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("dayWheel"));
        QVERIFY(t.window().activeFocusItem()->property("visualFocus").toBool());
        key(Qt::Key_Up);
        // The names are read again through the interface found earlier, so they have to follow the
        // wheels: month 3 from the Down key, day 2 from the Up key.
        QCOMPARE(namesOf(chooser, QAccessible::SpinBox),
                 (QStringList{QStringLiteral("月 3"), QStringLiteral("日 2")}));
        // The walk starts at the day wheel, so the third Tab has to wrap to the month wheel.
        // Backtab then wraps the other way, to the save button.
        const QStringList order{QStringLiteral("birthdayCancel"), QStringLiteral("birthdaySave"),
                                QStringLiteral("monthWheel")};
        for (const QString &next : order) {
            key(Qt::Key_Tab);
            QCOMPARE(focused(), next);
        }
        key(Qt::Key_Backtab);
        QCOMPARE(focused(), QStringLiteral("birthdaySave"));

        key(Qt::Key_Escape);
        QVERIFY(!pages.stack->dayChooserShown());
        // The wheels stand at March 2 by now, yet the pending birthday keeps its old value:
        // turning a wheel alone writes nothing to the data.
        QCOMPARE(pages.data->temp_birthday, QStringLiteral("4月1日"));
        // The controller reports the chooser closed at once; the dialog gets 0.3 s to leave the
        // accessible tree.
        t.advance(0.3);
        QVERIFY(!findShown(QAccessible::queryAccessibleInterface(&t.window()), QAccessible::Dialog,
                           QStringLiteral("誕生日をえらぶ")));
    }

    void restDayPageUnderItsHeader()
    {
        TestEngine t;
        ProfilePages pages(t);
        QVERIFY(pages.ready());
        QCOMPARE(pages.stack->title(), QStringLiteral("プロフィール"));
        QVERIFY(!pages.stack->leftButtonShown());
        // Set before the page opens, so the toggle checked below can only have come from the data.
        // Day 0 is Sunday, which makes 2 Tuesday.
        pages.data->setRestDay(2, true);
        pages.stack->SettingToRest();
        // The state changes at once while the title waits for the slide, hence the wait below.
        QCOMPARE(pages.stack->state(), 1);
        // The header turns once the page has slid in, and the toggles show the pending days.
        QVERIFY(t.advanceUntil([&] { return pages.stack->title() == QStringLiteral("休日設定"); }, 1));
        QVERIFY(pages.stack->leftButtonShown());
        QCOMPARE(pages.rest->toggles().value(2).toBool(), true);
        pages.rest->setToggle(1, true);
        pages.rest->setToggle(2, false);
        for (int day = 3; day <= 5; ++day)
            pages.rest->setToggle(day, true);
        // Toggles write through to the data without a save. With Tuesday off, days 1, 3, 4 and 5
        // are listed one by one.
        QCOMPARE(pages.data->getRestDayText(), QStringLiteral("月・水・木・金"));
        // Tuesday completes Monday to Friday, and the five names give way to the single label 平日.
        pages.rest->setToggle(2, true);
        pages.stack->RestToSetting();
        QCOMPARE(pages.stack->state(), 0);
        // On the way back the title changes together with the state, with no slide to wait for.
        QCOMPARE(pages.stack->title(), QStringLiteral("プロフィール"));
        QCOMPARE(pages.page->restday(), QStringLiteral("平日"));
    }
};

QTEST_MAIN(TestFirstProfile)
#include "tst_first_profile.moc"
