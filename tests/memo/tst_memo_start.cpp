// The memo screen opened from the talk's menu of a returning user, on the real window and scenes
// against the local server: the tutorial's first gauge, a locked memo written and opened again
// with its code, a second memo dragged above it by its handle, the backgrounds the server
// publishes in the picker, every page read through the accessibility layer, and, after the app
// starts again on the same data, the order kept and a memo written by keys alone.
#include "net/chat/SocketIOManager.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/memo/FriendshipPopupController.h"
#include "screens/memo/MemoBackgroundAPI.h"
#include "screens/memo/MemoBackgroundController.h"
#include "screens/memo/MemoController.h"
#include "screens/memo/MemoHeaderArt.h"
#include "screens/memo/MemoKeys.h"
#include "screens/memo/MemoListModel.h"
#include "screens/memo/MemoLock.h"
#include "screens/memo/PopupCreateController.h"
#include "screens/memo/SortPannelController.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/ResultTable.h"
#include "store/RowReaders.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"
#include "tests/support/TestEngine.h"
#include "ui/AnimationController.h"

#include <QAccessible>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Whether some pixel of the rectangle is about the colour.
bool drawsColour(const QImage &image, const QRect &area, QColor colour)
{
    // Both edges are included, because a QRect's bottom() and right() are the last row and column
    // inside it: a rectangle 10 high from y 20 runs from 20 to 29. The first pixel within the
    // tolerance of 10 ends the search, and an empty rectangle gives false.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (nearColour(image.pixelColor(x, y), colour, 10))
                return true;
    return false;
}

} // namespace

// Each test starts its own app against the one server, and the static helpers take that app as an
// argument, so nothing on the screen is kept in the class. The long test is one chain of steps:
// its gauge values, row orders and stored memos build on what the earlier steps left.
class TestMemoStart : public QObject
{
    Q_OBJECT

private:
    // Started once for all tests. The apps are locals of the test functions, so the server
    // outlives each of them.
    LocalServer server;
    // Looks the controller up afresh on each call, by its type, below the scene's root. It gives
    // null when there is no such root, so callers can poll it while the scene is still to come.
    // The pointer belongs to the scene and must not be kept beyond it.
    static MemoController *memo(StartedApp &app)
    {
        QObject *root = app.launcher().engine().scenes().sceneRoot(QStringLiteral("Memo"));
        return root ? root->findChild<MemoController *>() : nullptr;
    }
    // The scene being loaded isn't enough: the sheet must also stand at exactly y 0, so a sheet at
    // any other offset doesn't count as shown yet.
    static bool memoShown(StartedApp &app)
    {
        QQuickItem *sheet = app.find(QStringLiteral("memoSheet"));
        return memo(app) && sheet && sheet->y() == 0;
    }
    // Works from the talk, whose menu holds the entry. When the entry can't be tapped, the wait is
    // skipped and the result is false at once.
    static bool openMemo(StartedApp &app)
    {
        return app.tapMenuEntry(QStringLiteral("メモ")) &&
               app.advanceUntil([&] { return memoShown(app); }, 3);
    }
    // The rows as drawn, top to bottom.
    static QStringList rowTitles(StartedApp &app)
    {
        // Walks the item tree with a list used as a stack: the last item is taken off and its
        // children are put on, until none are left. The walk starts at memoList, so the memo
        // screen must be loaded when this is called.
        QList<QQuickItem *> rows;
        QList<QQuickItem *> pending{app.find(QStringLiteral("memoList"))};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            // isVisible() is also false for an item whose parent is hidden, so titles in rows that
            // aren't shown are left out.
            if (item->objectName() == QLatin1String("memoTitle") && item->isVisible())
                rows.append(item);
            pending.append(item->childItems());
        }
        // The walk meets the rows in tree order, which says nothing about where they are drawn.
        // Sorting by the scene y of each top left corner gives the order the user sees, also after
        // a drag.
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList titles;
        for (QQuickItem *row : rows)
            titles.append(row->property("text").toString());
        return titles;
    }
    static QList<QQuickItem *> named(StartedApp &app, const char *name)
    {
        // The same walk as in rowTitles, but from the window's root, so it covers whatever lies in
        // the window. The result is in tree order, not screen order: a caller that needs top to
        // bottom must sort it.
        QList<QQuickItem *> found;
        QList<QQuickItem *> pending{app.window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->objectName() == QLatin1String(name) && item->isVisible())
                found.append(item);
            pending.append(item->childItems());
        }
        return found;
    }
    // The visible control under the name whose label is text.
    static QQuickItem *key(StartedApp &app, const char *name, const QString &text)
    {
        // The label must match exactly, and the first match in tree order wins. An item without a
        // text property counts as having an empty label.
        for (QQuickItem *item : named(app, name))
            if (item->property("text").toString() == text)
                return item;
        return nullptr;
    }
    // Reads the table itself through the running app's database, not the list on the screen, so a
    // test can tell what was saved from what is only shown.
    static QList<TMemo> stored()
    {
        QList<TMemo> memos;
        for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->GetAllMemo())
            memos.append(readMemo(row));
        return memos;
    }

private slots:
    // Qt Test runs this once before the test functions, and runs none of them if a check in it
    // fails.
    void initTestCase()
    {
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }

    // The talk's notice of the memo screen leads here, with the first visit's tutorial.
    void theNoticeLeadsHere()
    {
        StartedApp app(server, QSize(390, 844), StartedApp::User::Updated);
        QVERIFY(app.reachTalk());
        QQuickItem *ok = nullptr;
        QVERIFY(app.advanceUntil(
            [&] {
                ok = app.find(QStringLiteral("P25OkButton"));
                return ok && ok->isVisible();
            },
            5));
        app.advance(0.5);
        QVERIFY(app.tap(ok));
        // No menu entry is touched here: the tap on the button alone has to load the scene and
        // bring its sheet into place.
        QVERIFY(app.advanceUntil([&] { return memoShown(app); }, 3));
        app.advance(0.3);
        QVERIFY(memo(app)->tutorialPanel()->isActive());
        QVERIFY(app.drawing(QStringLiteral("メモ帳へようこそ")));
    }

    void aLockedMemoAndTheOrderLast()
    {
        // Declared outside the block, so the folder outlives the first app and is there for the
        // second. Locals are destroyed in reverse order, so it is removed only after the second
        // app has gone.
        QTemporaryDir folder;
        {
            // The inner block ends this app before the next one starts on the same folder; two
            // apps never share the data at once.
            const std::unique_ptr<StartedApp> app =
                StartedApp::onTheTalk(server, QSize(390, 844), folder.path());
            QVERIFY(app);
            QQuickWindow *window = app->window();
            // The backgrounds are in before the screen opens.
            QVERIFY(app->pumpUntil([] {
                // Polled until all is in: the instance may not exist yet, and the six entries can
                // be there before their three pictures are.
                MemoBackgroundAPI *api = MemoBackgroundAPI::instance();
                if (!api || api->set().MemoBgs.size() != 6)
                    return false;
                for (const TMemoBg &bg : api->set().MemoBgs)
                    if (bg.List_sprite.isEmpty() || bg.Thumb_sprite.isEmpty() || bg.Bg_sprite.isEmpty())
                        return false;
                return true;
            }));
            // The full pictures are cached inside the data folder.
            const QString cached =
                MemoBackgroundAPI::instance()->set().MemoBgs.first().Bg_sprite.toLocalFile();
            // toLocalFile() gives an empty string for a URL that isn't a local file, so this also
            // fails if the entry still points to the server.
            QVERIFY(cached.startsWith(QDir(app->dataFolder()).filePath(QStringLiteral("data/"))));
            QVERIFY(QFileInfo::exists(cached));

            QVERIFY(openMemo(*app));
            QCOMPARE(app->scenesSeen().last(), QStringLiteral("Memo"));
            MemoController *screen = memo(*app);

            // The first visit: the tutorial, then the gauge at half with the first thanks.
            app->advance(0.3);
            QVERIFY(app->drawing(QStringLiteral("メモ帳へようこそ")));
            VERIFY_ACCESSIBLE_TREE(window);
            // An empty name matches the items that have no objectName, so key() searches those by
            // label. If it finds none, the item that draws the text is tapped instead.
            QVERIFY(app->tap(key(*app, "", QStringLiteral("はじめる"))
                                 ? key(*app, "", QStringLiteral("はじめる"))
                                 : app->drawing(QStringLiteral("はじめる"))));
            QVERIFY(app->advanceUntil([&] { return screen->gauge()->popup()->isActive(); }, 2));
            app->advance(0.4);
            QVERIFY(app->drawing(QStringLiteral("+50%")));
            StartedApp::saveArtifact(app->grab(), QStringLiteral("memo-gauge-first.png"));
            VERIFY_ACCESSIBLE_TREE(window);
            QVERIFY(app->tap(app->drawing(QStringLiteral("とじる"), nullptr)));
            QVERIFY(app->advanceUntil([&] { return !screen->gauge()->popup()->isActive(); }, 2));
            app->advance(0.5);

            // The empty list under her line of the day and the gauge at 50 %.
            QVERIFY(app->drawing(QStringLiteral("メモはまだないよ")));
            QVERIFY(app->drawing(QStringLiteral("50%")));
            // The expected text is taken from the controller because it changes; what is checked
            // is that this very line is drawn.
            QVERIFY(app->drawing(screen->art()->line()));
            QImage shot = app->grab();
            StartedApp::saveArtifact(shot, QStringLiteral("memo-empty.png"));
            // The sample is taken 4 pixels in from the sheet's left and bottom edges, so that it
            // lies on the sheet's own background and not on its border.
            const QRect sheet = app->pixelRect(app->find(QStringLiteral("memoSheet")));
            QVERIFY(nearColour(shot.pixelColor(sheet.left() + 4, sheet.bottom() - 4), QColor("#FFF2F4"), 16));
            // The heart is drawn half full in its pink.
            QVERIFY(drawsColour(shot, app->pixelRect(app->find(QStringLiteral("gaugeHeart"))),
                                QColor("#F57C9A")));
            VERIFY_ACCESSIBLE_TREE(window);
            // At rest, the screen asks for no frames.
            QVERIFY(!app->launcher().engine().frames().needsFrames());

            // A locked memo: title, a body with a link, the code 1234.
            QVERIFY(app->tap(app->find(QStringLiteral("memoAdd"))));
            QVERIFY(app->advanceUntil([&] { return screen->editor()->panel()->isActive(); }, 1));
            app->advance(0.3);
            VERIFY_ACCESSIBLE_TREE(window);
            QVERIFY(app->tap(app->find(QStringLiteral("titleField"))));
            typeKeys(window, QStringLiteral("ひみつ"));
            // bodyView shows the text, and a tap on it brings up bodyField for typing. Without
            // this tap the keys would still go to the title.
            QVERIFY(app->tap(app->find(QStringLiteral("bodyView"))));
            typeKeys(window, QStringLiteral("https://example.com/x を見る"));
            QVERIFY(app->tap(app->find(QStringLiteral("editorLock"))));
            QVERIFY(app->advanceUntil([&] { return screen->passwordPanel()->isActive(); }, 1));
            app->advance(0.3);
            QVERIFY(app->drawing(QStringLiteral("4けたのパスワードを決めてね")));
            VERIFY_ACCESSIBLE_TREE(window);
            // No confirming key follows: the fourth digit completes the code, and the panel closes
            // by itself.
            for (const char *digit : {"1", "2", "3", "4"})
                QVERIFY(app->tap(key(*app, "codeKey", QString::fromLatin1(digit))));
            QVERIFY(app->advanceUntil([&] { return !screen->passwordPanel()->isActive(); }, 1));
            QVERIFY(screen->editor()->locked());
            // The body shows its link in the link colour once the field is left.
            QVERIFY(app->tap(app->find(QStringLiteral("titleField"))));
            app->advance(0.3);
            shot = app->grab();
            StartedApp::saveArtifact(shot, QStringLiteral("memo-editor.png"));
            QVERIFY(drawsColour(shot, app->pixelRect(app->find(QStringLiteral("bodyText"))),
                                QColor(156, 203, 194)));
            QVERIFY(app->tap(app->find(QStringLiteral("editorSave"))));
            QVERIFY(app->advanceUntil([&] { return !screen->editor()->panel()->isActive(); }, 2));
            QCOMPARE(rowTitles(*app), QStringList{"ひみつ"});
            // Stored with its code only as a hash.
            QCOMPARE(stored().size(), 1);
            // The two checks belong together. This one shows that the code can't be read from the
            // column, the next that the stored value still accepts it. opens() takes the stored
            // value first and the typed code second.
            QVERIFY(!stored().first().password.contains(QStringLiteral("1234")));
            QVERIFY(MemoLock::opens(stored().first().password, QStringLiteral("1234")));
            // A secret memo pleases her: +5 %.
            QVERIFY(app->advanceUntil([&] { return screen->gauge()->popup()->isActive(); }, 2));
            app->advance(0.4);
            QVERIFY(app->drawing(QStringLiteral("+5%")));
            // 50 from the first visit plus 5 for this memo.
            QVERIFY(app->drawing(QStringLiteral("55%")));
            // Escape closes just the popup here. With nothing open above the list, the same key
            // closes the whole screen, as at the end of this test.
            QTest::keyClick(window, Qt::Key_Escape);
            QVERIFY(app->advanceUntil([&] { return !screen->gauge()->popup()->isActive(); }, 2));
            app->advance(0.5);

            // Opened again: the code panel first; a wrong code leaves it shut, the right one opens.
            QVERIFY(app->tap(app->find(QStringLiteral("memoRow"))));
            QVERIFY(app->advanceUntil([&] { return screen->passwordPanel()->isActive(); }, 1));
            app->advance(0.3);
            QVERIFY(app->drawing(QStringLiteral("パスワードを入力してね")));
            // Typed on the keyboard this time, while the code was set with the panel's own keys,
            // so both ways of entry are covered. After the fourth wrong digit the count must be
            // back at 0 at once, ready for a new try.
            for (const char digit : {'9', '9', '9', '9'})
                QTest::keyClick(window, digit);
            QCOMPARE(screen->typedDigits(), 0);
            QVERIFY(screen->passwordPanel()->isActive());
            for (const char digit : {'1', '2', '3', '4'})
                QTest::keyClick(window, digit);
            QVERIFY(app->advanceUntil([&] { return !screen->passwordPanel()->isActive(); }, 1));
            QVERIFY(screen->editor()->panel()->isActive());
            QCOMPARE(screen->editor()->content(), QStringLiteral("https://example.com/x を見る"));
            // The link opens the browser; a tap beside it starts editing the body.
            app->advance(0.3);
            QQuickItem *bodyText = app->find(QStringLiteral("bodyText"));
            // The link begins the body, so a point 24 right and 10 down from the text's corner
            // falls on it.
            QTest::mouseClick(window, Qt::LeftButton, {}, bodyText->mapToScene(QPointF(24, 10)).toPoint());
            app->advance(0.1);
            QCOMPARE(app->devices().browser->opened,
                     QList<QUrl>{QUrl(QStringLiteral("https://example.com/x"))});
            QVERIFY(!app->find(QStringLiteral("bodyField"))->isVisible());
            QVERIFY(app->tap(app->find(QStringLiteral("bodyView"))));
            QVERIFY(app->find(QStringLiteral("bodyField"))->isVisible());
            // Still one: the second tap started editing and opened nothing more.
            QCOMPARE(app->devices().browser->opened.size(), 1);

            // The picker: the five backgrounds still offered, the locked ones not choosable.
            QVERIFY(app->tap(app->find(QStringLiteral("editorPicker"))));
            QVERIFY(app->advanceUntil([&] { return screen->picker()->panel()->isActive(); }, 1));
            app->advance(0.4);
            // Six backgrounds were loaded above, but only five get a cell.
            const QList<QQuickItem *> cells = named(*app, "pickerCell");
            QCOMPARE(cells.size(), 5);
            int choosable = 0;
            // isEnabled() adds 1 or 0, so the sum counts the cells that can be chosen: 2 of 5,
            // which leaves 3 locked.
            for (QQuickItem *cell : cells)
                choosable += cell->isEnabled();
            QCOMPARE(choosable, 2);
            StartedApp::saveArtifact(app->grab(), QStringLiteral("memo-picker.png"));
            VERIFY_ACCESSIBLE_TREE(window);
            // The choice goes through two saves: the picker's hands the picture to the editor, and
            // the editor's writes background_id 2 to the table.
            QVERIFY(app->tap(key(*app, "pickerCell", QStringLiteral("きせかえ 2"))));
            QVERIFY(app->tap(app->find(QStringLiteral("pickerSave"))));
            QVERIFY(app->advanceUntil([&] { return !screen->picker()->panel()->isActive(); }, 1));
            QVERIFY(screen->editor()->backgroundImage().isLocalFile());
            QVERIFY(app->tap(app->find(QStringLiteral("editorSave"))));
            QVERIFY(app->advanceUntil([&] { return !screen->editor()->panel()->isActive(); }, 2));
            QCOMPARE(stored().first().background_id, 2);
            app->advance(1.5);
            // The popup for the new background may or may not be up by now. If it is, it has to go
            // before memoAdd can be tapped. The gain itself is checked after the restart, where
            // the gauge reads 60%.
            if (screen->gauge()->popup()->isActive()) {
                QVERIFY(app->tap(app->drawing(QStringLiteral("とじる"))));
                app->advance(0.8);
            }

            // A second memo, on top; then the locked one dragged above it by its handle.
            QVERIFY(app->tap(app->find(QStringLiteral("memoAdd"))));
            QVERIFY(app->advanceUntil([&] { return screen->editor()->panel()->isActive(); }, 1));
            app->advance(0.3);
            QVERIFY(app->tap(app->find(QStringLiteral("titleField"))));
            typeKeys(window, QStringLiteral("かいもの"));
            QVERIFY(app->tap(app->find(QStringLiteral("editorSave"))));
            QVERIFY(app->advanceUntil([&] { return !screen->editor()->panel()->isActive(); }, 2));
            app->advance(0.5);
            QCOMPARE(rowTitles(*app), (QStringList{"かいもの", "ひみつ"}));
            StartedApp::saveArtifact(app->grab(), QStringLiteral("memo-list.png"));
            VERIFY_ACCESSIBLE_TREE(window);

            QList<QQuickItem *> handles = named(*app, "memoHandle");
            // named() gives tree order, so the handles are sorted as drawn. handles[1] is then the
            // lower one, that of the locked memo.
            std::sort(handles.begin(), handles.end(), [](QQuickItem *a, QQuickItem *b) {
                return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
            });
            QCOMPARE(handles.size(), 2);
            const QPoint from =
                handles[1]->mapToScene(QPointF(handles[1]->width() / 2, handles[1]->height() / 2)).toPoint();
            // Holding starts the drag: after 0.35 on the app's clock with the button down and no
            // movement, sorting is active and the copy of the row is shown.
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            app->advance(0.35);
            QVERIFY(screen->sort()->active());
            QVERIFY(app->find(QStringLiteral("memoDragCopy"))->isVisible());
            // Eight moves of 10 end 80 above the start, the same point where the button is
            // released. The clock runs on a little after each move, so the drag is followed in
            // steps and not as one jump.
            for (int step = 1; step <= 8; ++step) {
                QTest::mouseMove(window, from - QPoint(0, step * 10));
                app->advance(0.02);
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(0, 80));
            app->advance(0.4);
            QVERIFY(!screen->sort()->active());
            QCOMPARE(rowTitles(*app), (QStringList{"ひみつ", "かいもの"}));

            // Closed, the order goes to the table.
            QVERIFY(app->tap(app->find(QStringLiteral("memoClose"))));
            Scenes &scenes = app->launcher().engine().scenes();
            QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(QStringLiteral("Memo")); }, 2));
            QVERIFY(scenes.isLoaded(QStringLiteral("MainTalk")));
        }

        // The app again, on what the first run left.
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, QSize(390, 844), folder.path());
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QVERIFY(openMemo(*app));
        app->advance(0.3);
        // Looked up again, since the first run's controllers went with its app.
        MemoController *screen = memo(*app);
        QCOMPARE(rowTitles(*app), (QStringList{"ひみつ", "かいもの"}));
        QVERIFY(!screen->tutorialPanel()->isActive());
        // 50, then +5 for the new secret memo and +5 for its new background.
        QVERIFY(app->drawing(QStringLiteral("60%")));
        // The locked row says that it is locked, never its text.
        QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(window);
        QVERIFY(findShown(tree, QAccessible::Button, QStringLiteral("ひみつ ロック中")));
        // The address from the memo's body stands for its text. The whole window is searched, not
        // just the row, so the text can't turn up elsewhere either.
        for (const ExposedNode &node : readingOrder(tree))
            QVERIFY2(!node.name.contains(QStringLiteral("example.com")), qPrintable(node.name));

        // By keys alone: a new memo written and saved, and Escape closes the screen.
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("新しいメモ")));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return screen->editor()->panel()->isActive(); }, 1));
        app->advance(0.3);
        // The editor puts the focus on the title by itself; the typing below relies on that, as
        // nothing is tapped.
        QCOMPARE(window->activeFocusItem(), app->find(QStringLiteral("titleField")));
        typeKeys(window, QStringLiteral("キーで"));
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("保存する")));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(app->advanceUntil([&] { return !screen->editor()->panel()->isActive(); }, 2));
        app->advance(0.3);
        QCOMPARE(rowTitles(*app), (QStringList{"キーで", "ひみつ", "かいもの"}));
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("並べ替え キーで")));
        // With the focus on a row's handle, Down moves that row one place: the new memo goes from
        // first to second.
        QTest::keyClick(window, Qt::Key_Down);
        app->advance(0.3);
        QCOMPARE(rowTitles(*app), (QStringList{"ひみつ", "キーで", "かいもの"}));
        VERIFY_ACCESSIBLE_TREE(window);

        // A swipe to the left uncovers the row's delete button; confirmed, the memo is gone.
        QQuickItem *lastRow = nullptr;
        // The row is found by its title and not by its position. The loop runs on after a match,
        // which is harmless as just one row has this title.
        for (QQuickItem *row : named(*app, "memoRow"))
            if (row->property("text").toString() == QStringLiteral("かいもの"))
                lastRow = row;
        QVERIFY(lastRow);
        const QPoint start =
            lastRow->mapToScene(QPointF(lastRow->width() / 2, lastRow->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        // Six moves of 12 end 72 to the left, where the button is released. The clock doesn't
        // advance in between, so this is a quick swipe and not a hold.
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(window, start - QPoint(step * 12, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(72, 0));
        app->advance(0.4);
        // The press began in the middle of the row, where a tap would open the memo, so the swipe
        // must not be taken for a tap as well.
        QVERIFY(!screen->editor()->panel()->isActive());
        QQuickItem *deleteButton = nullptr;
        // Visible delete buttons that are disabled are passed over: the enabled one belongs to the
        // row that was swiped open.
        for (QQuickItem *button : named(*app, "memoDelete"))
            if (button->isEnabled())
                deleteButton = button;
        QVERIFY(deleteButton);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("memo-swiped.png"));
        VERIFY_ACCESSIBLE_TREE(window);
        // This tap only brings up the question. The memo goes with the second button, 削除する.
        QVERIFY(app->tap(deleteButton));
        app->advance(0.3);
        QVERIFY(app->drawing(QStringLiteral("メモを削除する？")));
        QVERIFY(app->tap(app->drawing(QStringLiteral("削除する"))));
        app->advance(0.4);
        QCOMPARE(rowTitles(*app), (QStringList{"ひみつ", "キーで"}));

        QTest::keyClick(window, Qt::Key_Escape);
        Scenes &scenes = app->launcher().engine().scenes();
        // The order is written when the screen closes, so the table is read only after the scene
        // has gone.
        QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(QStringLiteral("Memo")); }, 2));
        QList<TMemo> rows = stored();
        // The table gives the rows in the opposite order to the list, the bottom one first.
        // Reversed, rows[0] is the top row. That there are two also shows that the deleted memo
        // has left the table.
        std::reverse(rows.begin(), rows.end());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].title, QStringLiteral("ひみつ"));
        QCOMPARE(rows[1].title, QStringLiteral("キーで"));
    }
};

// Supplies main(), which creates the application object and runs the private slots in the order
// they are declared. The .moc included below holds the class's meta-object code, needed here
// because Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TestMemoStart)
#include "tst_memo_start.moc"
