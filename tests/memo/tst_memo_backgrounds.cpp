// The memo backgrounds: the server's list as read (and refused), the cache name that stays in
// the data folder, the unlocks a full gauge earns in list order, the backgrounds published
// since the last visit, and the picker's offer.
#include "net/chat/SocketIOManager.h"
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/memo/FriendshipPopupController.h"
#include "screens/memo/MemoBackgroundAPI.h"
#include "screens/memo/MemoBackgroundController.h"
#include "screens/memo/MemoBgList.h"
#include "screens/memo/MemoController.h"
#include "screens/memo/MemoKeys.h"
#include "screens/memo/PopupCreateController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"
#include "ui/AnimationController.h"
#include "ui/ClosePopUpSetter.h"
#include "ui/ErrorPopUpManager.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

namespace {

// Flags are the texts "1" and "0", as in the server's list. The far end date keeps an entry on
// offer unless a test says otherwise, and only limited entries get a description, which the new
// background popup is checked for.
TMemoBg background(const char *id, bool locked, const char *end = "2099-12-31 23:59:59", bool limited = false)
{
    TMemoBg bg;
    bg.memo_background_id = QString::fromLatin1(id);
    bg.color = QStringLiteral("#4F6C8C");
    bg.end_date = QString::fromLatin1(end);
    bg.lock_memo_background = QString::fromLatin1(locked ? "1" : "0");
    bg.limited = QString::fromLatin1(limited ? "1" : "0");
    bg.description = limited ? QStringLiteral("限定のきせかえ ") + bg.memo_background_id : QString();
    return bg;
}

// The talk scene's list, then the memo scene over it.
struct Screens
{
    // Everything is put in place before the scene is first loaded: the effects, the chat manager,
    // the tutorial mark and the list. The Memo scene is only registered here; open() loads it.
    Screens(TestEngine &t, const QList<TMemoBg> &list) : t(t)
    {
        t.services().effects().start();
        // Started only while it has no DatabaseHelper, so a manager that is already running is not
        // started again.
        if (!SocketIOManager::Instance()->DatabaseHelper)
            SocketIOManager::Instance()->start();
        t.engine().preferences().setInt(MemoKeys::MemoTutorial, 1);
        api.useList(list);
        t.engine().scenes().registerScene(QStringLiteral("Memo"),
                                          QUrl(QStringLiteral("qrc:/Lumora/screens/memo/Memo.qml")));
    }
    // Each call is a new visit: a loaded Memo scene is unloaded first, and memo then points into
    // the new one. Pointers taken from the earlier scene, such as its picker or popups, must not
    // be used afterwards. The result is null when the scene does not load, so callers check it.
    MemoController *open()
    {
        Scenes &scenes = t.engine().scenes();
        if (scenes.isLoaded(QStringLiteral("Memo")))
            scenes.unload(QStringLiteral("Memo"));
        if (!scenes.loadAdditive(QStringLiteral("Memo")))
            return nullptr;
        memo = scenes.sceneRoot(QStringLiteral("Memo"))->findChild<MemoController *>();
        // Gives the scene time to go through its opening steps before a test looks at it.
        t.advance(0.3);
        return memo;
    }
    // The gauge popup shown and closed as its button does; the unlock check runs.
    void closeGauge()
    {
        // Shown before it is closed, since closing is what leads to the unlock check; the time
        // after it lets that check finish.
        memo->gauge()->ShowFriendship();
        memo->gauge()->ClosePopup();
        t.advance(0.3);
    }
    int heart() const { return t.engine().preferences().getInt(MemoKeys::Heart); }
    void setHeart(int value) { t.engine().preferences().setInt(MemoKeys::Heart, value); }
    QString unlocked() const { return t.engine().preferences().getString(MemoKeys::UnlockedBg); }

    // Only a reference, so the TestEngine has to be declared before Screens and outlive it.
    TestEngine &t;
    MemoBackgroundAPI api;
    MemoController *memo = nullptr;
};

} // namespace

class TestMemoBackgrounds : public QObject
{
    Q_OBJECT

private:
    // One server serves all tests of the class, so whatever a test changes on it lasts until it is
    // undone.
    LocalServer server;

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    // Runs after each test, also after a failed one, so that a maintenance set in one test does
    // not refuse the requests of the next.
    void cleanup() { server.admin("DELETE", QStringLiteral("/maintenance")); }

    // Runs before each test, so a warning from QML fails the test during which it appears.
    void init() { failOnQmlWarnings(); }

    void theListIsRead_data()
    {
        // A count of -1 means the answer was refused as a whole; 0 means a list was read and
        // nothing in it was usable.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("image");
        // One entry with three kinds of address: https, which is kept, plain http, and a number
        // where text is expected. The last two must read as empty.
        const QByteArray one = "{\"message\":\"\",\"error\":false,\"data\":{\"memo_background\":[{"
                               "\"memo_background_id\":\"7\",\"image\":\"https://h/content/memo/a.png\","
                               "\"list_image\":\"http://h/a_list.png\",\"thumb_image\":5,"
                               "\"color\":\"#112233\",\"lock_memo_background\":\"1\"}]}}";
        QTest::newRow("a background") << one << 1 << "https://h/content/memo/a.png";
        // Replacing works on a copy, so the original answer stays as it is for the last row.
        QTest::newRow("error true") << QByteArray(one).replace("\"error\":false", "\"error\":true") << -1
                                    << "";
        // The list itself is in order here, but an answer that does not say error is false is
        // refused.
        QTest::newRow("no error member") << QByteArray("{\"data\":{\"memo_background\":[]}}") << -1 << "";
        QTest::newRow("not JSON") << QByteArray("<html>") << -1 << "";
        QTest::newRow("no list") << QByteArray("{\"error\":false,\"data\":{}}") << -1 << "";
        // The entry is dropped for want of an id while the answer still counts as read, hence 0
        // and not -1.
        QTest::newRow("an entry without id")
            << QByteArray("{\"error\":false,\"data\":{\"memo_background\":[{\"image\":\"x\"}]}}") << 0 << "";
        // Only the address is emptied; the background stays in the list.
        QTest::newRow("an address with a password")
            << QByteArray(one).replace("https://h/", "https://u:p@h/") << 1 << "";
    }
    void theListIsRead()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QFETCH(QString, image);
        const std::optional<QList<TMemoBg>> list = MemoBgList::parse(body);
        // A refused answer has no list, and mapping it to -1 keeps it distinct from an empty list.
        QCOMPARE(list ? int(list->size()) : -1, count);
        if (count == 1) {
            QCOMPARE(list->first().image, image);
            // Only https pictures are fetched; a member that is no text reads as "".
            QCOMPARE(list->first().list_image, QString());
            QCOMPARE(list->first().thumb_image, QString());
            QCOMPARE(list->first().GetColor(), QColor("#112233"));
            QVERIFY(list->first().isLocked());
        }
    }

    void aColourThatIsNoneIsBlack()
    {
        TMemoBg bg;
        bg.color = QStringLiteral("not a colour");
        // QColor turns unknown text into an invalid colour, so GetColor() has to replace that with
        // black itself.
        QCOMPARE(bg.GetColor(), QColor(Qt::black));
    }

    void theCacheStaysInTheDataFolder_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("a picture") << "https://h/content/memo/memo_dots.png"
                                   << "memo_dots";
        // %2F is decoded before the last part is taken, so the escaped slashes separate too and
        // only "passwd" is left.
        QTest::newRow("climbing out") << "https://h/a/..%2F..%2F..%2Fetc%2Fpasswd.png"
                                      << "passwd";
        // Backslashes separate like slashes, which matters where the platform reads them as
        // folders.
        QTest::newRow("backslashes") << "https://h/x\\..\\..\\evil.png"
                                     << "evil";
        // The "_" is not the exact name wanted: for this row the check accepts a name without a
        // slash that is neither "." nor "..".
        QTest::newRow("dots only") << "https://h/...png"
                                   << "_";
        QTest::newRow("nothing") << "https://h/"
                                 << "";
        // Three kana and a blank each become "_", which with the 1 gives "____1".
        QTest::newRow("odd letters") << "https://h/さくら 1.png"
                                     << "____1";
    }
    void theCacheStaysInTheDataFolder()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        const QString got = MemoBgList::cacheName(address);
        QVERIFY2(got == name || (name == "_" && !got.contains(u'/') && got != "." && got != ".."),
                 qPrintable(got));
        // The path lies below the engine's data folder, so an engine has to exist before
        // cachePath() is asked.
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2026, 4, 1), QTime(9, 0))));
        const QString path = MemoBackgroundAPI::cachePath(address);
        // An address with no file name must give no path; otherwise the path would name the folder
        // itself.
        if (got.isEmpty()) {
            QVERIFY(path.isEmpty());
        } else {
            const QString folder = QDir(t.engine().dataFolder()).filePath(QStringLiteral("data"));
            // The parent folder has to be exactly the data folder: a separator left in the name
            // would move the file one level down or out of it.
            QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        }
    }

    // A and B locked: the first full gauge unlocks A and starts the gauge again; the next
    // unlocks B, the last, and the all-unlocked popup follows with the gauge left full.
    void fullGaugesUnlockInListOrder()
    {
        TestEngine t;
        Screens s(t, {background("1", false), background("A", true), background("B", true)});
        QVERIFY(s.open());
        // From 95 the gauge popup brings the heart to full, so each round needs only this one
        // step.
        s.setHeart(95);
        s.closeGauge();
        QVERIFY(s.memo->unlockPopup()->isActive());
        // Each unlocked id is kept in braces, and later ones are added behind it, as "{A}{B}"
        // below shows.
        QCOMPARE(s.unlocked(), QStringLiteral("{A}"));
        // With B still locked, this second check empties the gauge for the next round and shows no
        // popup for having everything.
        s.memo->CheckUnlockBackGround();
        t.advance(0.5);
        QCOMPARE(s.heart(), 0);
        QCOMPARE(s.memo->gauge()->percent(), 0);
        QVERIFY(!s.memo->allUnlockedPopup()->isActive());

        s.setHeart(95);
        s.closeGauge();
        QCOMPARE(s.unlocked(), QStringLiteral("{A}{B}"));
        s.memo->CheckUnlockBackGround();
        t.advance(0.5);
        QVERIFY(s.memo->allUnlockedPopup()->isActive());
        // Nothing is left to earn, so the heart stays at 100 where the first round went back to 0.
        QCOMPARE(s.heart(), 100);

        // Below full nothing is unlocked.
        s.memo->CloseUnlockedAll();
        s.setHeart(40);
        s.closeGauge();
        QVERIFY(!s.memo->unlockPopup()->isActive());
        QVERIFY(!s.memo->allUnlockedPopup()->isActive());
    }

    // A locked background past its end is neither offered nor unlocked; an unlocked one can be
    // chosen right away, a free one always.
    void thePickerOffersWhatIsStillOn()
    {
        TestEngine t;
        // The ended background stands before A. If it were not skipped, the full gauge would
        // unlock it instead of A.
        Screens s(t, {background("1", false), background("old", true, "2026-03-31 23:59:59"),
                      background("A", true), background("B", true)});
        QVERIFY(s.open());
        s.setHeart(95);
        s.closeGauge();
        QCOMPARE(s.unlocked(), QStringLiteral("{A}"));

        s.memo->OnAddButtonClick();
        QVERIFY(t.advanceUntil([&] { return s.memo->editor()->panel()->isActive(); }, 1));
        s.memo->OpenPicker();
        QVERIFY(t.advanceUntil([&] { return s.memo->picker()->panel()->isActive(); }, 1));
        // Belongs to the scene that is open now, so the reference would not survive another
        // open().
        MemoBackgroundController &picker = *s.memo->picker();
        // Four are listed and the ended one is left out, which makes the rows 1, A and B.
        QCOMPARE(picker.count(), 3);
        const auto cell = [&](int row, int role) { return picker.data(picker.index(row), role); };
        QCOMPARE(cell(0, MemoBackgroundController::IdRole).toString(), QStringLiteral("1"));
        // A memo with no background has the first one.
        QVERIFY(cell(0, MemoBackgroundController::SelectedRole).toBool());
        QVERIFY(!cell(1, MemoBackgroundController::LockedRole).toBool());
        QVERIFY(cell(2, MemoBackgroundController::LockedRole).toBool());
        // Row 2 is the locked B, so choosing it must leave the selection on "1".
        picker.Toggle(2, true);
        QCOMPARE(picker.selected(), QStringLiteral("1"));
        picker.Toggle(1, true);
        QCOMPARE(picker.selected(), QStringLiteral("A"));
        // Saving goes back to the editor, whose text takes the background's colour, the one
        // background() gives each entry.
        picker.SaveChangeBG();
        QVERIFY(s.memo->editor()->isEditing());
        QCOMPARE(s.memo->editor()->textColor(), QColor("#4F6C8C"));
    }

    void newBackgroundsAtTheNextVisit_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("heart");
        // The heart and gauge expected after the visit. A full gauge is used up only when the
        // newcomer is locked: 100 becomes 0, while 70 stays, and a free newcomer leaves 100 alone.
        QTest::addColumn<int>("after");
        QTest::newRow("a locked one with every other unlocked") << true << false << 100 << 0;
        QTest::newRow("a locked one, gauge not full") << true << false << 70 << 70;
        QTest::newRow("a free one") << false << false << 100 << 100;
        QTest::newRow("a limited edition") << true << true << 100 << 0;
    }
    void newBackgroundsAtTheNextVisit()
    {
        QFETCH(bool, locked);
        QFETCH(bool, limited);
        QFETCH(int, heart);
        QFETCH(int, after);
        TestEngine t;
        Screens s(t, {background("1", false), background("A", true)});
        // The first visit marks nothing new and shows no popup.
        QVERIFY(s.open());
        QVERIFY(!s.memo->newBackgroundPopup()->isActive());
        QVERIFY(s.memo->picker()->newIds().isEmpty());
        // The ids already seen are kept in list order, each with a bar before it. The next visit
        // finds what is new by comparing with this text, so N later makes it "|1|A|N".
        QCOMPARE(t.engine().preferences().getString(MemoKeys::ListMemoBG), QStringLiteral("|1|A"));
        // A second visit with the same list finds nothing new either.
        QVERIFY(s.open());
        QVERIFY(!s.memo->newBackgroundPopup()->isActive());

        // With A already unlocked, N is the only background that can still be locked, and the full
        // gauge of 100 has something to earn again.
        t.engine().preferences().setString(MemoKeys::UnlockedBg, QStringLiteral("{A}"));
        s.setHeart(heart);
        // The new list is set while the old scene is still loaded; it counts as new only at the
        // visit that follows.
        s.api.useList(
            {background("1", false), background("A", true), background("N", locked, "2099-01-01", limited)});
        QVERIFY(s.open());
        QVERIFY(s.memo->newBackgroundPopup()->isActive());
        QCOMPARE(s.memo->picker()->newIds(), QStringList{"N"});
        QCOMPARE(s.heart(), after);
        QCOMPARE(s.memo->gauge()->percent(), after);
        // Compares two truths: the comment must begin with the description of N for a limited one,
        // and must not for the others.
        QCOMPARE(s.memo->newBackgroundPopup()->comment().startsWith(QStringLiteral("限定のきせかえ N")),
                 limited);
        QCOMPARE(t.engine().preferences().getString(MemoKeys::ListMemoBG), QStringLiteral("|1|A|N"));
        QCOMPARE(t.engine().preferences().getInt(MemoKeys::CheckListLockNewBG), 0);
        // Seen once, it is new no more.
        QVERIFY(s.open());
        QVERIFY(!s.memo->newBackgroundPopup()->isActive());
        QVERIFY(s.memo->picker()->newIds().isEmpty());
    }

    // The server's list with its three pictures each; a picture that does not come leaves its
    // place empty, and a maintenance answer leaves the list as it was.
    void theServerListAndItsPictures()
    {
        TestEngine::Options options;
        // The address has to be in the options before the engine is built from them.
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        TestEngine t(options);
        // These services take part in the request and its failure handling, so they run before the
        // list is asked for.
        t.services().popups().start();
        t.services().state().start();
        t.services().requests().start();
        MemoBackgroundAPI api;
        api.GetAllBackground();
        const auto allIn = [&] {
            // The count comes first, because the loop below would find nothing wrong with a list
            // that is still empty.
            if (api.set().MemoBgs.size() != 6)
                return false;
            for (const TMemoBg &bg : api.set().MemoBgs)
                if (bg.Bg_sprite.isEmpty() || bg.List_sprite.isEmpty() || bg.Thumb_sprite.isEmpty())
                    return false;
            return true;
        };
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The answers arrive through the real event loop, which qWaitFor runs, while the
                // engine's own time moves only when it is advanced; the wait needs both.
                t.advance(0.02);
                return allIn();
            },
            15000));
        const QString cached = api.set().MemoBgs.at(1).Bg_sprite.toLocalFile();
        QCOMPARE(
            QFileInfo(cached).absolutePath(),
            QFileInfo(QDir(t.engine().dataFolder()).filePath(QStringLiteral("data"))).absoluteFilePath());
        // Opening it as an image shows that the file holds a picture and not merely some bytes of
        // an answer.
        QVERIFY(!QImage(cached).isNull());
        QCOMPARE(api.set().MemoBgs.at(2).lock_memo_background, QStringLiteral("1"));

        // Its addresses point to files the server does not have, and it stands first in the list
        // so that its requests go out before those of the good one.
        TMemoBg missing = background("9", false);
        missing.image = server.serverRoot() + QStringLiteral("content/memo/none.png");
        missing.thumb_image = server.serverRoot() + QStringLiteral("content/memo/none_thumb.png");
        TMemoBg present = background("10", false);
        present.thumb_image = server.serverRoot() + QStringLiteral("content/memo/memo_dots_thumb.png");
        api.useList({missing, present});
        // The good one, asked for after the missing ones, is in: those have had their answers.
        QVERIFY(QTest::qWaitFor(
            [&] {
                t.advance(0.02);
                return !api.set().MemoBgs.at(1).Thumb_sprite.isEmpty();
            },
            15000));
        // A little more real time, so that a late answer for the missing pictures would still be
        // noticed.
        QTest::qWait(200);
        QVERIFY(api.set().MemoBgs.first().Bg_sprite.isEmpty());
        QVERIFY(api.set().MemoBgs.first().Thumb_sprite.isEmpty());
        // A failed fetch must leave no file behind, or the next start would take it for the cached
        // picture.
        QVERIFY(!QFileInfo::exists(MemoBackgroundAPI::cachePath(missing.image)));

        QVERIFY(!server.admin("POST", QStringLiteral("/maintenance"), {{"seconds", 0}}).isNull());
        api.GetAllBackground();
        QVERIFY(QTest::qWaitFor(
            [&] {
                t.advance(0.02);
                return AppConfig::isMaintance();
            },
            15000));
        t.advance(0.1);
        // The two entries set by hand are still there; the server's list would have brought six.
        QCOMPARE(api.set().MemoBgs.size(), 2);
    }

    // A list that does not come leaves the one before.
    void aFailedListKeepsThePreviousOne()
    {
        TestEngine t;
        t.services().requests().start();
        MemoBackgroundAPI api;
        api.useList({background("1", false)});
        api.GetAllBackground();
        // First real time, for the request to fail, then engine time, for whatever the failure
        // sets off. Looking at the list at once would prove nothing.
        QTest::qWait(200);
        t.advance(1);
        QCOMPARE(api.set().MemoBgs.size(), 1);
    }
};

// The tests load QML scenes, so they need the application with a user interface and not the
// guiless one.
QTEST_MAIN(TestMemoBackgrounds)
#include "tst_memo_backgrounds.moc"
