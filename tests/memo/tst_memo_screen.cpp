// The memo scene on its own over a fresh store: memos made, saved, ordered and deleted as the
// table keeps them, the code that locks them (kept only as a salted hash), the friendship gauge
// and its popup, the swipe and hold thresholds, the header art's day, and the body's links.
#include "net/chat/SocketIOManager.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/memo/FriendshipPopupController.h"
#include "screens/memo/MemoController.h"
#include "screens/memo/MemoHeaderArt.h"
#include "screens/memo/MemoInputController.h"
#include "screens/memo/MemoItemController.h"
#include "screens/memo/MemoKeys.h"
#include "screens/memo/MemoListModel.h"
#include "screens/memo/MemoLock.h"
#include "screens/memo/PopupCreateController.h"
#include "screens/memo/SortPannelController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "store/ResultTable.h"
#include "store/RowReaders.h"
#include "tests/support/TestEngine.h"
#include "ui/AnimationController.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// The scene as the talk's menu opens it.
struct MemoScreen
{
    // The tutorial flag is set before the scene is loaded, because the scene decides on opening
    // whether to show the tutorial: with tutorialDone false the flag is left alone and the
    // tutorial panel is already up when the constructor returns. The scene stays loaded in the
    // engine, so a second MemoScreen on the same TestEngine can open it again once the first has
    // closed it.
    explicit MemoScreen(TestEngine &t, bool tutorialDone = true) : t(t)
    {
        Preferences &prefs = t.engine().preferences();
        if (tutorialDone)
            prefs.setInt(MemoKeys::MemoTutorial, 1);
        Scenes &scenes = t.engine().scenes();
        scenes.registerScene(QStringLiteral("Memo"),
                             QUrl(QStringLiteral("qrc:/Lumora/screens/memo/Memo.qml")));
        // On a failed load root and memo stay null, which ready() reports.
        if (!scenes.loadAdditive(QStringLiteral("Memo")))
            return;
        root = qobject_cast<QQuickItem *>(scenes.sceneRoot(QStringLiteral("Memo")));
        memo = root ? root->findChild<MemoController *>() : nullptr;
        t.advance(0.3);
    }
    // The helpers that go through memo, such as editor(), shownTitles() and write(), need this to
    // be true; stored() and storedById() need only the store.
    bool ready() const { return memo != nullptr; }
    PopupCreateController &editor() const { return *memo->editor(); }
    DatabaseHelper &db() const { return *SocketIOManager::Instance()->DatabaseHelper; }
    // Reads the table anew on each call, so a test can hold it against what the list model shows.
    // The rows come in the table's own order, which is not the order on the screen.
    QList<TMemo> stored() const
    {
        QList<TMemo> memos;
        for (const ResultRow &row : db().GetAllMemo())
            memos.append(readMemo(row));
        return memos;
    }
    // An unknown id gives a default TMemo, so a comparison of its title or content fails as a
    // normal test failure instead of reading a missing row.
    TMemo storedById(int id) const
    {
        for (const TMemo &m : stored())
            if (m.memo_id == id)
                return m;
        return TMemo();
    }
    // Items of the window by object name, the popups' included.
    QList<QQuickItem *> items(const char *name) const
    {
        // The walk starts at the window's content item, not at root, since a popup's items hang
        // elsewhere in the window. It follows childItems(), the visual tree, with a list used as a
        // stack, so the order of the result says nothing about the order on the screen.
        QList<QQuickItem *> found;
        QList<QQuickItem *> pending{root->window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->objectName() == QLatin1String(name))
                found.append(item);
            pending.append(item->childItems());
        }
        return found;
    }
    // Titles from top to bottom as the model holds them. The table may still have another order
    // until the screen closes.
    QStringList shownTitles() const
    {
        QStringList titles;
        for (const TMemo &m : memo->model()->memos())
            titles.append(m.title);
        return titles;
    }
    // A new memo written and saved through the editor's operations.
    bool write(const QString &title, const QString &code = {})
    {
        // The steps depend on each other: the editor has to be open before it takes text, and the
        // code is set while the memo is still in the editor, so that one save stores both. False
        // means that a panel did not open or close in time. The body is made from the title, and
        // tests compare against that wording.
        memo->OnAddButtonClick();
        if (!t.advanceUntil([&] { return editor().panel()->isActive(); }, 1))
            return false;
        editor().EndInput(title, QStringLiteral("body of ") + title);
        if (!code.isEmpty() && !lock(code))
            return false;
        return save();
    }
    // For a memo without a lock: LogButton() then opens the code panel, while on a locked memo it
    // takes the lock off. The panel closes by itself after the fourth digit, so a shorter code
    // would leave it open and give false after a second.
    bool lock(const QString &code)
    {
        memo->LogButton();
        if (!t.advanceUntil([&] { return memo->passwordPanel()->isActive(); }, 1))
            return false;
        // digitValue() is -1 for a character that is no digit, so codes passed here are made of
        // digits only.
        for (const QChar c : code)
            memo->InpurtPassword(c.digitValue());
        return t.advanceUntil([&] { return !memo->passwordPanel()->isActive(); }, 1);
    }
    // Serves new and existing memos alike. Success is read from the editor closing; when the save
    // is turned down, as with an empty title, the panel stays open and this returns false after 2
    // s.
    bool save()
    {
        editor().InsertDataMemo();
        return t.advanceUntil([&] { return !editor().panel()->isActive(); }, 2);
    }
    // Closed with its animation, as its close button closes it.
    bool close()
    {
        // The new order reaches the table only as the screen closes, so a test that looks at the
        // stored order calls this first and waits for the scene to be gone.
        memo->OnCloseButtonClick();
        return t.advanceUntil([&] { return !t.engine().scenes().isLoaded(QStringLiteral("Memo")); }, 2);
    }
    static QUrl lastEffect() { return CorvelSoundEffectPlayer::Instance()->lastEffect(); }
    // Looks the sound up by property name. A name the player lacks gives an empty URL, so the
    // spelling has to match the property exactly.
    static QUrl effect(const char *name)
    {
        return CorvelSoundEffectPlayer::Instance()->property(name).toUrl();
    }

    // Held by reference: the TestEngine is declared before the MemoScreen so that it outlives it.
    TestEngine &t;
    // Both pointers lead into the loaded scene and are not owned here. After close() the tests use
    // only the helpers that read the store.
    QQuickItem *root = nullptr;
    MemoController *memo = nullptr;
};

// The sounds, and the store as the talk under the screen has opened it.
void startSounds(TestEngine &t)
{
    t.services().effects().start();
    // The manager is a single instance, so it is started only when it has no store open yet.
    if (!SocketIOManager::Instance()->DatabaseHelper)
        SocketIOManager::Instance()->start();
}

} // namespace

// Each test that opens the scene makes its own TestEngine. Those that reopen it keep the same
// engine, so the store and preferences carry over from one opening to the next. The tests of the
// model, the hash, the swipe and the link text need no engine at all.
class TestMemoScreen : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a QML warning fails the very row that caused it.
    void init() { failOnQmlWarnings(); }

    void theListModelIsSound()
    {
        MemoListModel model;
        // Made before the first change, because it checks the model's signals and indexes while
        // rows are inserted, moved and removed, and reports a mismatch as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        TMemo a, b, c;
        a.title = QStringLiteral("a");
        b.title = QStringLiteral("b");
        c.title = QStringLiteral("c");
        c.password = MemoLock::hash(QStringLiteral("1234"));
        // The rows go a b, then c a b, then a b c after move(0, 2), back to c a b after move(2,
        // 0), and c b once row 1 is removed.
        model.reset({a, b});
        model.insertTop(c);
        model.move(0, 2);
        model.move(2, 0);
        model.setSlideOpen(1);
        model.remove(1);
        // The removed row was the one slid open. The index has to fall back to -1, or the row that
        // moves up into its place would appear slid open.
        QCOMPARE(model.slideOpen(), -1);
        QCOMPARE(model.count(), 2);
        // A locked row says so, and never its body.
        QCOMPARE(model.data(model.index(0), MemoListModel::SpokenRole).toString(),
                 QStringLiteral("c ロック中"));
        // The top row has no divider; the one below it has.
        QCOMPARE(model.data(model.index(0), MemoListModel::DividerRole).toBool(), false);
        QCOMPARE(model.data(model.index(1), MemoListModel::DividerRole).toBool(), true);
    }

    void theCodeIsKeptHashed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        // The salt makes each hash different, so the expected text can't be written out here; the
        // rows share this one and vary only what is typed.
        const QString hashed = MemoLock::hash(QStringLiteral("2580"));
        QTest::newRow("hash, right code") << hashed << "2580" << true;
        QTest::newRow("hash, wrong code") << hashed << "2581" << false;
        QTest::newRow("an older install's plain code") << "0417"
                                                       << "0417" << true;
        QTest::newRow("plain code, wrong") << "0417"
                                           << "0418" << false;
        QTest::newRow("three digits typed") << hashed << "258" << false;
        // Only the scheme's name is changed. Cost, salt and digest still fit the code, so this row
        // passes only if the name itself is checked.
        QTest::newRow("another scheme") << QString(hashed).replace("pbkdf2-sha256", "md5") << "2580" << false;
        // The cost is part of the stored text. A value like this has to be refused, not run, or a
        // damaged row would hold up the screen.
        QTest::newRow("a cost past all reason") << "pbkdf2-sha256$2000000000$AAAA$AAAA"
                                                << "2580" << false;
        // The scheme is right but the fields after it are empty, which has to count as a wrong
        // code and nothing worse.
        QTest::newRow("broken text") << "pbkdf2-sha256$$"
                                     << "2580" << false;
    }
    void theCodeIsKeptHashed()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        QCOMPARE(MemoLock::opens(stored, typed), opens);
        // A stored value is legacy exactly when it is itself a code: true for "0417", false for a
        // hash and for the broken texts.
        QCOMPARE(MemoLock::isLegacy(stored), MemoLock::isCode(stored));
    }

    void twoHashesOfOneCodeDiffer()
    {
        const QString a = MemoLock::hash(QStringLiteral("1111"));
        const QString b = MemoLock::hash(QStringLiteral("1111"));
        // With a salt of its own for each hash, two memos with the same code can't be told from
        // the table to share it.
        QVERIFY(a != b);
        QVERIFY(!a.contains(QStringLiteral("1111")));
        // The iteration count stands in the text after the scheme, so a stored hash carries the
        // cost it was made with.
        QVERIFY(a.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(MemoLock::kIterations)));
        // A hash passes through upgraded() unchanged, for hashing it again would leave a text that
        // the code no longer opens. A plain code comes out hashed and still opens.
        QCOMPARE(MemoLock::upgraded(a), a);
        QVERIFY(MemoLock::opens(MemoLock::upgraded(QStringLiteral("1111")), QStringLiteral("1111")));
    }

    // No memos: an empty list. Two saved in a row both have sort id 0 until the screen closes;
    // reopened, the list is in the order last shown, also after a move.
    void newMemosGoOnTopAndTheOrderIsKept()
    {
        // The engine stands outside the blocks, so each opening of the screen finds what the one
        // before it stored.
        TestEngine t;
        startSounds(t);
        {
            MemoScreen screen(t);
            QVERIFY(screen.ready());
            QCOMPARE(screen.memo->model()->count(), 0);
            QVERIFY(screen.write(QStringLiteral("first")));
            QVERIFY(screen.write(QStringLiteral("second")));
            QCOMPARE(screen.shownTitles(), (QStringList{"second", "first"}));
            // The fallback is -1, so a missing column fails here instead of passing for a sort id
            // of 0.
            for (const ResultRow &row : screen.db().GetAllMemo())
                QCOMPARE(row.integer("sort_id", -1), 0);
            const TMemo newest = screen.memo->model()->at(0);
            // The engine's clock starts at nine on this day. The seconds are left open because
            // opening the screen and writing the memos take engine time.
            QVERIFY(newest.created_time.startsWith(QStringLiteral("2026-04-01 09:00:")));
            QCOMPARE(newest.updated_time, newest.created_time);
            QCOMPARE(newest.content, QStringLiteral("body of second"));
            QVERIFY(screen.close());
        }
        {
            MemoScreen screen(t);
            QCOMPARE(screen.shownTitles(), (QStringList{"second", "first"}));
            QVERIFY(screen.write(QStringLiteral("third")));
            // The second argument is the row's final place: third, second, first becomes second,
            // first, third.
            screen.memo->MoveRow(0, 2);
            QCOMPARE(screen.shownTitles(), (QStringList{"second", "first", "third"}));
            QVERIFY(screen.close());
        }
        MemoScreen screen(t);
        QCOMPARE(screen.shownTitles(), (QStringList{"second", "first", "third"}));
    }

    void editsAndDeletionsReachTheTable()
    {
        TestEngine t;
        startSounds(t);
        MemoScreen screen(t);
        QVERIFY(screen.write(QStringLiteral("keep")));
        QVERIFY(screen.write(QStringLiteral("drop")));

        // Left without saving, the stored memo stays as it was.
        const int keepId = screen.memo->model()->at(1).memo_id;
        // "drop" was written last and is on top, so "keep" is row 1. It has no lock, so the click
        // opens the editor at once.
        screen.memo->OnItemClick(1);
        QVERIFY(screen.editor().panel()->isActive());
        screen.editor().EndInput(QStringLiteral("changed"), QString());
        // Leaving with changed text only raises the question; the editor closes after the yes.
        screen.memo->ExitCreatEdit();
        QVERIFY(screen.memo->discardPopup()->isActive());
        screen.memo->PressYesDiscard();
        QVERIFY(t.advanceUntil([&] { return !screen.editor().panel()->isActive(); }, 1));
        QCOMPARE(screen.storedById(keepId).title, QStringLiteral("keep"));

        // An empty title asks for one and saves nothing.
        screen.memo->OnItemClick(1);
        // The editor was opened again on "keep" just above, so the check that the title is still
        // "keep" proves the refused save left the table alone.
        screen.editor().EndInput(QString(), QStringLiteral("text"));
        screen.editor().InsertDataMemo();
        t.advance(0.5);
        QVERIFY(screen.memo->titlePopup()->isActive());
        QVERIFY(screen.editor().panel()->isActive());
        QCOMPARE(screen.storedById(keepId).title, QStringLiteral("keep"));
        screen.memo->CloseTitlePopup();

        // Saved, the row and the table have the new text and time.
        t.clock().advance(60);
        // The clock has moved a minute so that the updated time must differ from the created one.
        // Both are texts with the year first, so comparing them as strings also compares them in
        // time.
        screen.editor().EndInput(QStringLiteral("kept"), QStringLiteral("new body"));
        QVERIFY(screen.save());
        // The edited memo keeps its place at row 1; only new memos go on top. The count of 2 below
        // shows that the save replaced the stored row and added none.
        const TMemo kept = screen.memo->model()->at(1);
        QCOMPARE(kept.title, QStringLiteral("kept"));
        QCOMPARE(screen.stored().size(), 2);
        QCOMPARE(screen.storedById(keepId).content, QStringLiteral("new body"));
        QVERIFY(screen.storedById(keepId).updated_time > screen.storedById(keepId).created_time);

        // Deleted from the list: confirmed, then gone from both.
        screen.memo->OnChangeSlide(0, true);
        // The delete button only asks. A no leaves both memos, and the question has to be raised
        // again before the yes counts.
        screen.memo->onDeleteClick(0);
        QVERIFY(screen.memo->listDeletePopup()->isActive());
        screen.memo->PressNoPopupDelete();
        QCOMPARE(screen.stored().size(), 2);
        screen.memo->onDeleteClick(0);
        screen.memo->PressYesPopupDelete();
        // No time has to pass: the row is gone from model and table as soon as yes is pressed, and
        // "kept" is now row 0.
        QCOMPARE(screen.shownTitles(), QStringList{"kept"});
        QCOMPARE(screen.stored().size(), 1);

        // Deleted from the editor.
        screen.memo->OnItemClick(0);
        screen.memo->DeleteFromEditor();
        QVERIFY(screen.memo->deletePopup()->isActive());
        // The editor's delete has a popup of its own, but the same yes answers it and the list's.
        // Here the editor also has to close, and that takes time.
        screen.memo->PressYesPopupDelete();
        QVERIFY(t.advanceUntil([&] { return !screen.editor().panel()->isActive(); }, 1));
        QCOMPARE(screen.memo->model()->count(), 0);
        QVERIFY(screen.stored().isEmpty());
    }

    // The code set through the lock button is stored as its hash; the panel opens the memo only
    // with it. Three digits and two deletes leave one circle lit.
    void theCodePanelOpensOnlyWithTheCode()
    {
        TestEngine t;
        startSounds(t);
        MemoScreen screen(t);
        QVERIFY(screen.write(QStringLiteral("secret"), QStringLiteral("4721")));
        const QString stored = screen.stored().first().password;
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(QStringLiteral("4721")));
        QVERIFY(MemoLock::opens(stored, QStringLiteral("4721")));

        screen.memo->OnItemClick(0);
        QVERIFY(screen.memo->passwordPanel()->isActive());
        // One panel serves both for choosing a code and for opening a memo; settingCode() tells
        // the two apart.
        QVERIFY(!screen.memo->settingCode());
        QVERIFY(!screen.editor().panel()->isActive());
        for (const int d : {4, 7, 2})
            screen.memo->InpurtPassword(d);
        QCOMPARE(screen.memo->typedDigits(), 3);
        screen.memo->InpurtPasswordDelete();
        screen.memo->InpurtPasswordDelete();
        QCOMPARE(screen.memo->typedDigits(), 1);
        QCOMPARE(MemoScreen::lastEffect(), MemoScreen::effect("PassCancel"));
        // Looked up through the window, as the panel's circles are drawn there. The lit ones are
        // counted by adding up their bool property.
        const QList<QQuickItem *> circles = screen.items("codeCircle");
        QCOMPARE(circles.size(), 4);
        int lit = 0;
        for (QQuickItem *circle : circles)
            lit += circle->property("lit").toBool();
        QCOMPARE(lit, 1);

        // Wrong: the miss sound, the digits gone, the memo still shut.
        for (const int d : {1, 2, 3})
            screen.memo->InpurtPassword(d);
        // The 4 left from before makes the full code 4123, which is compared with 4721 on the
        // fourth digit. A miss clears all the digits, so the next try starts from none.
        QCOMPARE(MemoScreen::lastEffect(), MemoScreen::effect("PassMiss"));
        QCOMPARE(screen.memo->typedDigits(), 0);
        QVERIFY(screen.memo->passwordPanel()->isActive());
        QVERIFY(!screen.editor().panel()->isActive());
        for (const int d : {4, 7, 2, 1})
            screen.memo->InpurtPassword(d);
        // The panel closes with its animation, hence the wait.
        QVERIFY(t.advanceUntil([&] { return !screen.memo->passwordPanel()->isActive(); }, 1));
        QVERIFY(screen.editor().panel()->isActive());
        QCOMPARE(screen.editor().content(), QStringLiteral("body of secret"));

        // The lock button takes the lock off without asking for the code.
        screen.memo->LogButton();
        t.advance(0.3);
        QVERIFY(!screen.editor().locked());
        QVERIFY(screen.save());
        // An empty password is how the table marks a memo without a lock.
        QCOMPARE(screen.stored().first().password, QString());
    }

    // A memo an older install locked with its plain code still opens with it, and its next save
    // keeps only the hash.
    void anOlderPlainCodeStillOpensAndIsReplaced()
    {
        TestEngine t;
        startSounds(t);
        TMemo old;
        old.title = QStringLiteral("old");
        old.content = QStringLiteral("from before");
        old.password = QStringLiteral("0903");
        // Stored before the scene opens, since the list is read from the table on opening. Written
        // directly, the password stays the plain code.
        QVERIFY(SocketIOManager::Instance()->DatabaseHelper->InsertMemo(old));
        MemoScreen screen(t);
        screen.memo->OnItemClick(0);
        // The leading zero counts: the code is kept as text, and as a number 0903 would lose a
        // digit.
        for (const int d : {0, 9, 0, 3})
            screen.memo->InpurtPassword(d);
        QVERIFY(screen.editor().panel()->isActive());
        QVERIFY(screen.save());
        const QString stored = screen.stored().first().password;
        QVERIFY(stored != QStringLiteral("0903"));
        QVERIFY(MemoLock::opens(stored, QStringLiteral("0903")));
        // Saved unchanged, it was no new secret: the gauge stays.
        t.advance(1);
        // The second just passed is longer than the popup's delay of 0.75 s, so a popup on its way
        // would be up by now.
        QVERIFY(!screen.memo->gauge()->popup()->isActive());
    }

    // heart and after are the gauge before and after the save. An empty sound means that no popup
    // is expected.
    void theGaugeRises_data()
    {
        QTest::addColumn<int>("heart");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("after");
        QTest::addColumn<QByteArray>("sound");
        // A rise is 5 points: 50 becomes 55. Reaching 100 plays a different sound, and a gauge
        // already at 100 neither rises nor shows its popup.
        QTest::newRow("a new secret memo") << 50 << true << false << true << 55 << QByteArray("PopOpen");
        QTest::newRow("95 to full") << 95 << true << false << true << 100 << QByteArray("Release");
        QTest::newRow("already full") << 100 << true << false << true << 100 << QByteArray();
        QTest::newRow("an open memo") << 50 << false << false << true << 50 << QByteArray();
        QTest::newRow("a secret memo saved unchanged") << 50 << true << true << false << 50 << QByteArray();
        QTest::newRow("a secret memo with a new title")
            << 60 << true << true << true << 65 << QByteArray("PopOpen");
    }
    void theGaugeRises()
    {
        QFETCH(int, heart);
        QFETCH(bool, locked);
        QFETCH(bool, existing);
        QFETCH(bool, changed);
        QFETCH(int, after);
        QFETCH(QByteArray, sound);
        TestEngine t;
        startSounds(t);
        Preferences &prefs = t.engine().preferences();
        // Set before the scene opens. The checks at the end expect the ordinary texts, not the
        // first-time ones that follow the tutorial.
        prefs.setInt(MemoKeys::Firts, 1);
        prefs.setInt(MemoKeys::FirstFSPoint, 1);
        if (existing) {
            TMemo m;
            m.title = QStringLiteral("kept");
            // Hashed from a known code, so that the test can open the memo with 1, 2, 3, 4.
            m.password = MemoLock::hash(QStringLiteral("1234"));
            QVERIFY(SocketIOManager::Instance()->DatabaseHelper->InsertMemo(m));
        }
        prefs.setInt(MemoKeys::Heart, heart);
        MemoScreen screen(t);
        if (existing) {
            screen.memo->OnItemClick(0);
            for (const int d : {1, 2, 3, 4})
                screen.memo->InpurtPassword(d);
            QVERIFY(screen.editor().panel()->isActive());
            // With changed false the memo is saved just as it was opened, which must not count as
            // a new secret.
            if (changed)
                screen.editor().EndInput(QStringLiteral("retitled"), QString());
            QVERIFY(screen.save());
        } else {
            QVERIFY(screen.write(QStringLiteral("m"), locked ? QStringLiteral("1234") : QString()));
        }
        // The popup comes 0.75 s after the tap.
        QVERIFY(!screen.memo->gauge()->popup()->isActive());
        // The editor's closing has already used up part of the 0.75 s since the tap, so 0.6 s more
        // is enough to pass it.
        t.advance(0.6);
        QCOMPARE(screen.memo->gauge()->popup()->isActive(), !sound.isEmpty());
        QCOMPARE(prefs.getInt(MemoKeys::Heart), after);
        // The gauge and the preference have to agree in every row, also where nothing rose.
        QCOMPARE(screen.memo->gauge()->percent(), after);
        if (!sound.isEmpty()) {
            QCOMPARE(MemoScreen::lastEffect(), MemoScreen::effect(sound.constData()));
            QCOMPARE(screen.memo->gauge()->amount(), QStringLiteral("+5%"));
            QCOMPARE(screen.memo->gauge()->title(), QStringLiteral("なかよし度がアップしました"));
        }
    }

    // The rows fit one number picture per 5 percent and one heart per full 10, counted from 0: 55
    // gives number 11 and heart 5 - 1 = 4, and 5 gives heart -1, which is none. Past 100 both stay
    // at their last picture: 115 would give number 23 but stays at 20.
    void theGaugeShows_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("heart");
        QTest::addColumn<int>("number");
        QTest::newRow("0: no heart") << 0 << -1 << 0;
        QTest::newRow("5: no heart yet") << 5 << -1 << 1;
        QTest::newRow("55") << 55 << 4 << 11;
        QTest::newRow("100") << 100 << 9 << 20;
        QTest::newRow("past full") << 115 << 9 << 20;
    }
    void theGaugeShows()
    {
        QFETCH(int, percent);
        QFETCH(int, heart);
        QFETCH(int, number);
        TestEngine t;
        FriendshipPopupController gauge;
        // The gauge is set directly, without the scene, so only the choice of pictures is tested.
        gauge.SetFriendShip(percent);
        QCOMPARE(gauge.heartIndex(), heart);
        QCOMPARE(gauge.numberIndex(), number);
    }

    // The tutorial's end sets the gauge to half with the first-time texts; closing the popup at
    // less than full unlocks nothing.
    void theTutorialStartsTheGauge()
    {
        TestEngine t;
        startSounds(t);
        MemoScreen screen(t, false);
        QVERIFY(screen.memo->tutorialPanel()->isActive());
        // The gauge's value and the Firts flag are already written while the tutorial is still
        // open; only its popup waits for TutorialDone().
        QCOMPARE(t.engine().preferences().getInt(MemoKeys::Heart), 50);
        QCOMPARE(t.engine().preferences().getInt(MemoKeys::Firts), 1);
        screen.memo->TutorialDone();
        // Checked at 0.7 s and again at 0.8 s, on either side of the 0.75 s delay.
        t.advance(0.7);
        QVERIFY(!screen.memo->gauge()->popup()->isActive());
        t.advance(0.1);
        FriendshipPopupController &gauge = *screen.memo->gauge();
        QVERIFY(gauge.popup()->isActive());
        QCOMPARE(gauge.amount(), QStringLiteral("+50%"));
        QCOMPARE(gauge.title(), QStringLiteral("はじめてくれてありがとう♪\nなかよし度がアップしました"));
        QCOMPARE(gauge.line(), QStringLiteral("メモ帳い〜っぱい\n使ってくれると\nピルナうれしいな♪"));
        QCOMPARE(gauge.animationState(), 1);
        QCOMPARE(gauge.percent(), 50);
        // With the tutorial marked as done, the next opening goes straight to the list.
        QCOMPARE(t.engine().preferences().getInt(MemoKeys::MemoTutorial), 1);
        gauge.ClosePopup();
        t.advance(0.5);
        QVERIFY(!screen.memo->unlockPopup()->isActive());
        QVERIFY(!screen.memo->allUnlockedPopup()->isActive());
    }

    void aSwipeNeedsItsDistance_data()
    {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<int>("slide");
        // The distance has to be more than 20, so 20 itself is no swipe and 21 is.
        QTest::newRow("20 to the left") << QPointF(-20, 0) << true << int(MemoItemController::None);
        QTest::newRow("21 to the left") << QPointF(-21, 0) << true << int(MemoItemController::Open);
        QTest::newRow("21 to the right") << QPointF(21, 0) << true << int(MemoItemController::Shut);
        // 30 sideways would be far enough, but the finger went 40 down, so the move is left to the
        // list's scrolling.
        QTest::newRow("mainly down") << QPointF(-30, 40) << true << int(MemoItemController::None);
        QTest::newRow("begun beside the row") << QPointF(-60, 0) << false << int(MemoItemController::None);
    }
    void aSwipeNeedsItsDistance()
    {
        QFETCH(QPointF, to);
        QFETCH(bool, inside);
        QFETCH(int, slide);
        MemoItemController swipe;
        // The controller takes positions, not distances: the gesture starts at (100, 30), and 21
        // to the left arrives as (79, 30).
        swipe.touchStarted(100, 30, inside);
        QCOMPARE(swipe.touchMoved(100 + to.x(), 30 + to.y()), slide);
        QCOMPARE(swipe.swiped(), slide != MemoItemController::None);
        // One slide per gesture.
        if (slide != MemoItemController::None)
            QCOMPARE(swipe.touchMoved(100 + 3 * to.x(), 30 + to.y()), int(MemoItemController::None));
    }

    void aSortNeedsItsHold_data()
    {
        QTest::addColumn<double>("held");
        QTest::addColumn<bool>("sorts");
        QTest::newRow("250 ms") << 0.25 << false;
        QTest::newRow("300 ms") << 0.3 << true;
    }
    void aSortNeedsItsHold()
    {
        QFETCH(double, held);
        QFETCH(bool, sorts);
        TestEngine t;
        startSounds(t);
        MemoScreen screen(t);
        // New memos go on top, so writing c, b, a shows a, b, c.
        for (const char *title : {"c", "b", "a"})
            QVERIFY(screen.write(QString::fromLatin1(title)));
        SortPannelController &sort = *screen.memo->sort();
        // Rows 72 apart; the finger on the first one's handle.
        sort.press(0, 36, 72, 0, 400, 216);
        // The hold is timed by the engine's clock, so 0.25 s and 0.3 s fall exactly on either side
        // of the limit.
        t.advance(held);
        // Let go too early, the hold must be cancelled: after 0.2 s more, 0.45 s from the press,
        // sorting still must not have begun.
        if (!sorts) {
            sort.release();
            t.advance(0.2);
        }
        QCOMPARE(sort.active(), sorts);
        if (!sorts)
            return;
        QCOMPARE(sort.title(), QStringLiteral("a"));
        // Dragged to the place of the third row and dropped.
        sort.moveTo(100);
        // With rows of 72, y 100 lies in row 1 and y 180 in row 2. The rows change places during
        // the drag, so a, b, c is already b, c, a before the finger lifts.
        sort.moveTo(180);
        QCOMPARE(screen.shownTitles(), (QStringList{"b", "c", "a"}));
        QCOMPARE(screen.memo->model()->dragged(), 2);
        sort.release();
        QVERIFY(!sort.active());
        // -1 means that no row is being dragged.
        QCOMPARE(screen.memo->model()->dragged(), -1);
        QVERIFY(screen.close());
        QList<TMemo> stored = screen.stored();
        // The table hands the memos out from the bottom of the list to the top, so the copy is
        // turned round before it is compared with the shown order.
        std::reverse(stored.begin(), stored.end());
        QCOMPARE(stored.first().title, QStringLiteral("b"));
        QCOMPARE(stored.last().title, QStringLiteral("a"));
    }

    // Held past the list's bottom edge the list scrolls, four rows a second, to its end and no
    // further; the dragged row follows the finger's place in it.
    void aDragPastTheEdgeScrolls()
    {
        TestEngine t;
        startSounds(t);
        MemoScreen screen(t);
        // The titles run from 0 to 7 and the newest is on top, so the row picked up below is "7".
        for (int n = 0; n < 8; ++n)
            QVERIFY(screen.write(QString::number(n)));
        SortPannelController &sort = *screen.memo->sort();
        // Watched from before the press, so that no scroll request is missed.
        QSignalSpy scrolled(&sort, &SortPannelController::scrollWanted);
        // Eight rows of 72 in a view of 216: the content ends 360 down.
        sort.press(0, 36, 72, 0, 216, 576);
        t.advance(0.3);
        QVERIFY(sort.active());
        // 14 below the view's bottom edge at 216.
        sort.moveTo(230);
        t.advance(0.5);
        QVERIFY(!scrolled.isEmpty());
        const double halfway = scrolled.last().first().toDouble();
        // Four rows of 72 a second make 288, so about 144 after half a second. The wide bounds
        // allow for the steps in which frames advance it.
        QVERIFY2(halfway > 100 && halfway < 190, qPrintable(QString::number(halfway)));
        // Two seconds more would carry it well past 700 if nothing held it, so stopping at exactly
        // 360 shows the limit at work.
        t.advance(2);
        QCOMPARE(scrolled.last().first().toDouble(), 360.0);
        QCOMPARE(sort.row(), 7);
        QCOMPARE(screen.shownTitles().last(), QStringLiteral("7"));
        // Back inside, the scrolling stops and asks for no more frames; the row takes the place
        // under the finger.
        sort.moveTo(100);
        // The list is still scrolled by 360, so the finger at 100 is at 460 in the content. 460 /
        // 72 is a little over 6, hence row 6 after the drop.
        t.advance(0.1);
        QVERIFY(!t.engine().frames().needsFrames());
        sort.release();
        QCOMPARE(screen.shownTitles().at(6), QStringLiteral("7"));
    }

    // Past midnight, with the screen open, a new picture and line, never the one of the day
    // before; reopened the same day, the same one.
    void theHeaderArtChangesAtMidnight()
    {
        // Half a minute before midnight, so that the first step of 40 s crosses into the next day.
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2026, 4, 1), QTime(23, 59, 30))));
        Preferences &prefs = t.engine().preferences();
        MemoHeaderArt art;
        art.start();
        const int first = art.index();
        QVERIFY(first >= 0 && first < MemoHeaderArt::kCount);
        // The day is kept along with the picture's id; together they tell a later opening whether
        // the picture is still today's.
        QCOMPARE(prefs.getString(MemoKeys::ListArtChangedDate), QStringLiteral("2026-04-01"));
        QCOMPARE(art.line(), MemoHeaderArt::lineOf(first));
        int previous = first;
        // After the first 40 s the clock stands at 00:00:10 on 2 April. Each further step is a
        // full day, so every step crosses one midnight and the twelfth ends on 13 April.
        for (int day = 0; day < 12; ++day) {
            t.advance(day == 0 ? 40 : 24 * 3600);
            QVERIFY(art.index() != previous);
            QCOMPARE(prefs.getInt(MemoKeys::ListArtChangedId), art.index());
            previous = art.index();
        }
        QCOMPARE(prefs.getString(MemoKeys::ListArtChangedDate), QStringLiteral("2026-04-13"));
        // A second object on the same day, with no state of its own, has to take the picture from
        // the preferences and not choose a new one.
        MemoHeaderArt again;
        again.update();
        QCOMPARE(again.index(), previous);
        // Asleep between midnights: only the timer to the next one is pending.
        QVERIFY(!t.engine().frames().needsFrames());
    }

    void theBodyShowsItsLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        // The address ends before the Japanese comma, though no space stands between them, and the
        // text after it stays outside the link.
        QTest::newRow("a link") << "see https://example.com/a?b=1、ね"
                                << "see <a href=\"https://example.com/a?b=1\" style=\"color:#9ccbc2\">"
                                   "https://example.com/a?b=1</a>、ね";
        // The user's own markup is escaped and the line break becomes a tag, so the only live
        // markup in the result is what linkedText() adds.
        QTest::newRow("markup is text") << "<b>x</b>\nhttp://a.b"
                                        << "&lt;b&gt;x&lt;/b&gt;<br>"
                                           "<a href=\"http://a.b\" style=\"color:#9ccbc2\">http://a.b</a>";
        QTest::newRow("no address") << "ftp://host"
                                    << "ftp://host";
    }
    void theBodyShowsItsLinks()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        // Compared as a whole string, so a change to the link colour or the order of attributes
        // has to be made in the rows above too.
        QCOMPARE(MemoInputController::linkedText(text), html);
    }

    void onlyAddressesOpenTheBrowser()
    {
        TestEngine t;
        QVERIFY(MemoInputController::openLink(QStringLiteral("https://example.com/page")));
        // Refused for its scheme. The next one begins like a proper address but holds a quote and
        // angle brackets, which would break out of the link's attribute.
        QVERIFY(!MemoInputController::openLink(QStringLiteral("javascript:alert(1)")));
        QVERIFY(!MemoInputController::openLink(QStringLiteral("https://example.com/x\"><b>")));
        // The browser's list holds just the first address, so the two refused ones were never
        // passed on, whatever openLink() returned.
        QCOMPARE(t.devices().browser->opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/page"))});
    }
};

// Supplies main(). The moc file is included below it because the Q_OBJECT class is defined in this
// source file, and it has to come after the class.
QTEST_MAIN(TestMemoScreen)
#include "tst_memo_screen.moc"
