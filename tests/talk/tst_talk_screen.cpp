// The talk screen as a user sees it: the real scene rendered offscreen with a conversation,
// tapped, and kept as pictures in test-artifacts.
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "talk/StoreTalkPlanner.h"
#include "tests/support/TestEngine.h"
#include "tests/talk/LocalContent.h"
#include "tests/talk/TalkFakes.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

namespace {
// Days of talk before the conversation: bubbles of every height, so that the list's estimate of
// its content height keeps changing as rows are made.
void fillEarlierTalk(DatabaseHelper &log, int lines)
{
    const QStringList kinds = {
        QStringLiteral("きのうはありがとう♪"),
        QStringLiteral("[stamp:2]"),
        QStringLiteral("こちらこそ！駅前の本屋さんで、ずっと探していた画集がやっと見つかったんだ。帰りにケー"
                       "キも買っちゃった"),
        QStringLiteral("[telephone:0]"),
        QStringLiteral("[window:rain]"),
        QStringLiteral("[weather_now:rain,午後から雨みたい。かさを持っていってね]"),
        QStringLiteral("[image:101]"),
        QStringLiteral("うん"),
    };
    for (int i = 0; i < lines; ++i)
        log.InsertDB(1, kinds.at(i % kinds.size()),
                     QStringLiteral("07:%1").arg(i % 60, 2, 10, QLatin1Char('0')), i % 3 == 0 ? 1 : 0);
}

// The accessible of the talk list, found the way a screen reader walks the window.
QAccessibleInterface *talkListOf(QAccessibleInterface *node)
{
    if (!node)
        return nullptr;
    if (node->role() == QAccessible::List && node->text(QAccessible::Name) == QStringLiteral("トーク"))
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *found = talkListOf(node->child(i)))
            return found;
    return nullptr;
}

struct Screen
{
    Screen(TestEngine &t, QSize size, QRectF safe = {}, bool firstStart = false, int earlierLines = 0)
        : engine(t)
    {
        if (!firstStart)
            t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        // The memo screen's notice has been seen: these tests are about the talk below it.
        t.engine().preferences().setInt(PrefKeys::UpdateP3, 1);
        t.engine().preferences().setInt(PrefKeys::BackgroundId, 0);
        log.CreateSchedulesTable();
        t.window().resize(size);
        const QRectF area = safe.isNull() ? QRectF(QPointF(0, 0), QSizeF(size)) : safe;
        t.devices().screenMetrics->set(QSizeF(size), area);
        fillEarlierTalk(log, earlierLines);
        log.InsertDB(1, QStringLiteral("おはよう、ピルナ！"), QStringLiteral("08:01"), 1);
        log.InsertDB(1, QStringLiteral("おはよう♪きょうもいい天気だね！お出かけの予定はあるのかな？"),
                     QStringLiteral("08:01"), 0);
        log.InsertDB(1, QStringLiteral("[stamp:3]"), QStringLiteral("08:02"), 0);
        log.InsertDB(1, QStringLiteral("友だちとカフェに行くよ。新しいお店ができたんだって"),
                     QStringLiteral("08:03"), 1);
        log.InsertDB(1, QStringLiteral("[stamp:5]"), QStringLiteral("08:03"), 1);
        log.InsertDB(1, QStringLiteral("[telephone:0]"), QStringLiteral("08:10"), 0);
        log.InsertDB(1, QStringLiteral("[window:clear-day]"), QStringLiteral("09:00"), 0);
        log.InsertDB(1, QStringLiteral("[weather_now:clear-day,きょうは一日晴れるみたい♪おでかけ日和だね！]"),
                     QStringLiteral("09:00"), 0);
        log.InsertDB(1, QStringLiteral("[image:101]"), QStringLiteral("09:05"), 0);
        QVERIFY(t.engine().scenes().load(QStringLiteral("MainTalk")));
        root = qobject_cast<QQuickItem *>(t.engine().scenes().sceneRoot(QStringLiteral("MainTalk")));
        QVERIFY(root);
        talk = root->findChild<LumoTalkController *>();
        QVERIFY(talk);
        talk->setServices({&log, &planner, &link, &pictures, &items});
        talk->RebuildStampFrame();
        // The scene's pool replays the log once it is there (here with no catalogue server).
        QTRY_COMPARE_WITH_TIMEOUT(talk->bubbles()->rowCount(), 9 + earlierLines, 15000);
        talk->MessageAdd(false, QStringLiteral("そうなんだ！楽しんできてね♡ 帰ったらおはなし聞かせてね"),
                         QStringLiteral("09:06"));
        t.window().show();
        settle();
    }
    // Clock time for the app's routines and the drawings' animations alike; then the window
    // draws a frame, as it does after every change in the app.
    void settle(int ms = 900)
    {
        engine.advance(ms / 1000.0);
        engine.window().grabWindow();
    }
    QQuickItem *item(const char *name) const { return root->findChild<QQuickItem *>(QLatin1String(name)); }
    QQuickItem *list() const { return item("TalkContent"); }
    // A finger drag over the list, down (dy > 0, towards older lines) or up, in small steps as a
    // hand moves; then the frames run until the list has come to rest. False when the rows ever
    // went against the finger on the way.
    bool drag(int dy)
    {
        QQuickItem *view = list();
        const QPoint start =
            view->mapToScene(QPointF(view->width() / 2, view->height() * (dy > 0 ? 0.2 : 0.8))).toPoint();
        QTest::mousePress(&engine.window(), Qt::LeftButton, {}, start);
        bool withFinger = true;
        int row = topRow();
        const int steps = 16;
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(&engine.window(), start + QPoint(0, dy * i / steps), 16);
            engine.advance(1.0 / 60);
            const int now = topRow();
            withFinger = withFinger && (dy > 0 ? now <= row : now >= row);
            row = now;
        }
        QTest::mouseRelease(&engine.window(), Qt::LeftButton, {}, start + QPoint(0, dy), 16);
        engine.advanceUntil([view] { return !view->property("moving").toBool(); });
        return withFinger;
    }
    // The number of the bubble drawn at the top of the list's visible area.
    int topRow() const
    {
        QQuickItem *view = list();
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem *, row),
                                  Q_ARG(qreal, view->width() / 2),
                                  Q_ARG(qreal, view->property("contentY").toReal() + 20));
        return row ? row->property("bubble").toInt() : -1;
    }
    // How far the visible area is above the list's (estimated) end.
    qreal distanceFromEnd() const
    {
        QQuickItem *view = list();
        const qreal end =
            view->property("originY").toReal() + view->property("contentHeight").toReal() - view->height();
        return end - view->property("contentY").toReal();
    }
    QPoint centreOf(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void tap(QQuickItem *target)
    {
        QTest::mouseClick(&engine.window(), Qt::LeftButton, {}, centreOf(target));
        settle(400);
    }
    void save(const QString &name)
    {
        const QString folder = qEnvironmentVariable("LUMORA_ARTIFACTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            engine.window().grabWindow().save(folder + QLatin1Char('/') + name);
    }
    // The row of the newest bubble, when the list has made it.
    QQuickItem *newestRow() const
    {
        QQuickItem *contentItem = list()->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : contentItem->childItems())
            if (child->isVisible() && child->property("bubble").toInt() == talk->bubbles()->rowCount() - 1)
                return child;
        return nullptr;
    }
    // The newest bubble lies whole inside the list's visible area, a bottom margin above the
    // stamp picker and the input bar under the list.
    bool newestInView() const
    {
        QQuickItem *newest = newestRow();
        if (!newest)
            return false;
        QQuickItem *view = list();
        const QRectF box = newest->mapRectToItem(view, newest->boundingRect());
        const qreal bottom = view->height() - view->property("bottomMargin").toReal();
        const qreal barTop = item("StampAriePanel")->mapToItem(view, QPointF()).y();
        return box.top() >= -1 && box.bottom() <= bottom + 0.5 && box.bottom() <= barTop;
    }
    // The cue that new lines wait below.
    bool cueShown() const { return item("newLineCue")->isVisible(); }

    TestEngine &engine;
    TDataClass items = localCatalogue(1);
    DatabaseHelper log;
    StoreTalkPlanner planner{log};
    RecordingTalkLink link;
    LocalPictures pictures{1};
    QQuickItem *root = nullptr;
    LumoTalkController *talk = nullptr;
};
} // namespace

class TestTalkScreen : public QObject
{
    Q_OBJECT

private slots:
    void conversationAtPhoneSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("safe");
        QTest::addColumn<QString>("file");
        QTest::newRow("390x844") << QSize(390, 844) << QRectF() << "talk-390x844.png";
        QTest::newRow("360x640") << QSize(360, 640) << QRectF() << "talk-360x640.png";
        QTest::newRow("430x932 with notch")
            << QSize(430, 932) << QRectF(0, 47, 430, 851) << "talk-430x932-notch.png";
    }
    void conversationAtPhoneSizes()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, safe);
        QFETCH(QString, file);
        TestEngine t;
        Screen screen(t, size, safe);
        if (QTest::currentTestFailed())
            return;
        screen.save(file);
        QCOMPARE(screen.talk->bubbles()->rowCount(), 10);
        QVERIFY(screen.newestInView());
        // The panel keeps out of the notch.
        const QRectF panel = screen.item("SafeArea")->mapRectToScene(screen.item("SafeArea")->boundingRect());
        if (!safe.isNull())
            QVERIFY2(panel.top() >= safe.top() - 1, qPrintable(QString::number(panel.top())));
        // A long line wraps inside the screen.
        for (QQuickItem *text : screen.root->findChildren<QQuickItem *>(QStringLiteral("bubbleText"))) {
            const QRectF box = text->mapRectToScene(text->boundingRect());
            QVERIFY(box.right() <= size.width());
            QVERIFY(box.left() >= 0);
        }
    }

    void firstStartGreetsAndRings()
    {
        TestEngine t;
        t.engine().preferences().setString(PrefKeys::UserName, QStringLiteral("ゆき"));
        Screen screen(t, QSize(390, 844), {}, true);
        if (QTest::currentTestFailed())
            return;
        QQuickItem *blocker = screen.item("StopAction");
        QVERIFY(blocker->isVisible());
        // Keys wait for the greeting too: Tab and typing reach nothing.
        QCOMPARE(t.window().activeFocusItem(), blocker);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_A, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(&t.window(), key);
        QCOMPARE(t.window().activeFocusItem(), blocker);
        QCOMPARE(screen.talk->messageInputText(), QString());
        screen.settle(8000);
        QVERIFY(!blocker->isVisible());
        QQuickItem *call = screen.item("CallPanel");
        QVERIFY(call && call->isVisible());
        QVERIFY(screen.newestInView());
        screen.save(QStringLiteral("talk-first-start.png"));
        // The ringing call has the keyboard; once she hangs up it is back on the talk.
        QCOMPARE(t.window().activeFocusItem(), screen.item("TellButton"));
        QTest::keyClick(&t.window(), Qt::Key_Escape);
        QVERIFY(t.advanceUntil([&] { return !screen.talk->callPanel()->callPanel()->isActive(); }));
        QCOMPARE(t.window().activeFocusItem(), screen.item("KnockWindow"));
    }

    void stampPickerSendsAStamp()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        screen.tap(screen.item("stampButton"));
        QVERIFY(screen.talk->isStampOpen());
        screen.save(QStringLiteral("talk-stamp-picker.png"));
        auto *grid = screen.item("stampGrid");
        QVERIFY(grid->property("count").toInt() == 8);
        const QPoint firstCell = grid->mapToScene(QPointF(grid->width() / 8, grid->width() / 8)).toPoint();
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, firstCell);
        screen.settle(300);
        QCOMPARE(screen.link.sent.size(), 1);
        QCOMPARE(screen.link.sent.first().first, QStringLiteral("[stamp:1]"));
        QCOMPARE(screen.link.sent.first().second, 1);
        QVERIFY(!screen.talk->isStampOpen());
        QVERIFY(screen.newestInView());
    }

    void typedLineGoesOutAndTheEchoShows()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        screen.tap(screen.item("MessageInput"));
        // A field of only white space is not sent, by the button or by the enter key.
        for (char c : QByteArray("   "))
            QTest::keyClick(&t.window(), c);
        QTest::keyClick(&t.window(), Qt::Key_Return);
        screen.tap(screen.item("sendButton"));
        QVERIFY(screen.link.sent.isEmpty());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&t.window(), Qt::Key_Backspace);
        for (char c : QByteArray("hello"))
            QTest::keyClick(&t.window(), c);
        screen.settle(200);
        QCOMPARE(screen.talk->messageInputText(), QStringLiteral("hello"));
        screen.tap(screen.item("sendButton"));
        QCOMPARE(screen.link.sent.size(), 1);
        QCOMPARE(screen.link.sent.first().first, QStringLiteral("hello"));
        QCOMPARE(screen.item("MessageInput")->property("text").toString(), QString());
        // The chat server's echo is what shows.
        screen.talk->MessageAdd(true, QStringLiteral("hello"), QStringLiteral("09:07"));
        screen.settle(300);
        QVERIFY(screen.newestInView());
        screen.save(QStringLiteral("talk-echo.png"));
    }

    // The field grows with its lines up to four, keeping the newest bubble above it, then
    // scrolls to the line being typed; Tab leaves it without a tab in the text; Enter sends the
    // lines as one message and the field is one line again.
    void messageFieldGrowsThenScrolls()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        QQuickItem *field = screen.item("MessageInput");
        QQuickItem *box = field->parentItem()->parentItem();
        QVERIFY(box && box->inherits("QQuickFlickable"));
        const qreal rest = box->height();
        QCOMPARE(rest, 42.0);
        screen.tap(field);
        QStringList lines;
        QList<qreal> heights;
        for (int i = 1; i <= 6; ++i) {
            if (i > 1)
                QTest::keyClick(&t.window(), Qt::Key_Return, Qt::ShiftModifier);
            const QString line = QStringLiteral("line%1").arg(i);
            for (QChar c : line)
                QTest::keyClick(&t.window(), c.toLatin1());
            lines.append(line);
            screen.settle(300);
            heights.append(box->height());
            QVERIFY(screen.newestInView());
        }
        QCOMPARE(screen.talk->messageInputText(), lines.join(u'\n'));
        const qreal line = heights[1] - heights[0];
        QVERIFY2(line > 15 && line < 30, qPrintable(QString::number(line)));
        QCOMPARE(heights[2], rest + 2 * line);
        QCOMPARE(heights[3], rest + 3 * line);
        // Past four lines it stays four high and shows the last line.
        QCOMPARE(heights[4], heights[3]);
        QCOMPARE(heights[5], heights[3]);
        const qreal contentY = box->property("contentY").toReal();
        QVERIFY2(qAbs(contentY - (box->property("contentHeight").toReal() - box->height())) < 1,
                 qPrintable(QStringLiteral("%1 of %2 in %3")
                                .arg(contentY)
                                .arg(box->property("contentHeight").toReal())
                                .arg(box->height())));
        screen.save(QStringLiteral("talk-long-message.png"));

        QTest::keyClick(&t.window(), Qt::Key_Tab);
        QCOMPARE(t.window().activeFocusItem(), screen.item("sendButton"));
        QCOMPARE(screen.talk->messageInputText(), lines.join(u'\n'));
        QTest::keyClick(&t.window(), Qt::Key_Backtab);
        QCOMPARE(t.window().activeFocusItem(), field);
        QTest::keyClick(&t.window(), Qt::Key_Return);
        QCOMPARE(screen.link.sent.size(), 1);
        QCOMPARE(screen.link.sent.first().first, lines.join(u'\n'));
        screen.settle(300);
        QCOMPARE(box->height(), rest);
        QCOMPARE(screen.item("MessageInput")->property("text").toString(), QString());
    }

    void focusingTheFieldClosesThePanelsOnce()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        auto *field = screen.item("MessageInput");
        screen.talk->StampButtonPush();
        QVERIFY(screen.talk->isStampOpen());
        screen.tap(field);
        QVERIFY(field->hasActiveFocus());
        QVERIFY(!screen.talk->isStampOpen());
        // Still focused: the menu opened now stays open while typing.
        screen.talk->MenuButtonPush();
        QTest::keyClick(&t.window(), 'a');
        screen.settle(200);
        QVERIFY(screen.talk->isMenuOpen());
        // Losing the focus re-arms it.
        screen.talk->MenuButtonPush();
        field->setFocus(false);
        screen.talk->StampButtonPush();
        screen.tap(field);
        QVERIFY(!screen.talk->isStampOpen());
    }

    void menuOpensAndCloses()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        screen.talk->UpdateNumNewNotice(3, 3);
        screen.tap(screen.item("MenuOpenButton"));
        QVERIFY(screen.talk->isMenuOpen());
        QVERIFY(screen.item("MenuAriePanel"));
        QVERIFY(screen.item("MenuAriePanel")->isVisible());
        screen.save(QStringLiteral("talk-menu.png"));
        screen.tap(screen.item("MenuOpenButton"));
        QVERIFY(!screen.talk->isMenuOpen());
        // The panel switches itself off once its closing slide has ended.
        QVERIFY(
            t.advanceUntil([&] { return !screen.talk->menuPanelActive() && !screen.item("MenuAriePanel"); }));
    }

    void pictureViewerGrowsAndCloses()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        // Tap the picture bubble where it is drawn.
        QQuickItem *contentItem = screen.item("TalkContent")->property("contentItem").value<QQuickItem *>();
        QQuickItem *pictureRow = nullptr;
        for (QQuickItem *child : contentItem->childItems())
            if (child->property("kind").toString() == QLatin1String("LumoraImage"))
                pictureRow = child;
        QVERIFY(pictureRow);
        const QPoint onPicture = pictureRow->mapToScene(QPointF(120, pictureRow->height() / 2)).toPoint();
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, onPicture);
        screen.settle(500);
        ChatImageViewController *viewer = screen.talk->imageView();
        QVERIFY(viewer->isActive());
        QCOMPARE(viewer->state(), 1);
        auto *image = screen.item("image");
        QVERIFY(image->width() > 300);
        screen.save(QStringLiteral("talk-picture-viewer.png"));

        // A turn of the wheel or a drag over the picture stays with the viewer: the talk behind
        // keeps its place. Closed, the same turn scrolls the talk.
        const QPoint onViewer = screen.centreOf(image);
        // A few notches in a row, a frame apart: the list reads a speed from their times.
        ulong stamp = 1000;
        const auto wheel = [&] {
            for (int notch = 0; notch < 3; ++notch) {
                QWheelEvent turn(onViewer, t.window().mapToGlobal(onViewer), QPoint(), QPoint(0, 120),
                                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                turn.setTimestamp(stamp += 16);
                QGuiApplication::sendEvent(&t.window(), &turn);
                t.advance(1.0 / 60);
            }
            screen.settle(500);
        };
        const qreal place = screen.list()->property("contentY").toReal();
        wheel();
        QCOMPARE(screen.list()->property("contentY").toReal(), place);
        QTest::mousePress(&t.window(), Qt::LeftButton, {}, onViewer);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&t.window(), onViewer + QPoint(0, 30 * step), 16);
            t.advance(1.0 / 60);
        }
        QTest::mouseRelease(&t.window(), Qt::LeftButton, {}, onViewer + QPoint(0, 300), 16);
        screen.settle(500);
        QCOMPARE(screen.list()->property("contentY").toReal(), place);
        QVERIFY(viewer->isActive());

        screen.tap(screen.item("imageClose"));
        QCOMPARE(viewer->state(), 0);
        QVERIFY(t.advanceUntil([&] { return !viewer->isActive(); }));
        wheel();
        QVERIFY(screen.list()->property("contentY").toReal() != place);
    }

    void fingerReadingOlderLinesIsNotPulledToTheNewest()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844), {}, false, 141);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(screen.newestInView());
        const qreal page = screen.list()->height();
        for (int i = 0; i < 6; ++i)
            QVERIFY(screen.drag(600));
        QVERIFY2(screen.distanceFromEnd() > 4 * page, qPrintable(QString::number(screen.distanceFromEnd())));
        QVERIFY(!screen.newestInView());
        const int reading = screen.topRow();
        QVERIFY(reading >= 0);
        QVERIFY(reading < 120);
        // Rows made later around the reading place and a shorter list keep it where the user left it.
        screen.settle(1200);
        QCOMPARE(screen.topRow(), reading);
        screen.talk->StampButtonPush();
        screen.settle(500);
        QCOMPARE(screen.topRow(), reading);
        QVERIFY(!screen.newestInView());
        screen.talk->StampButtonPush();
        screen.settle(500);
        screen.save(QStringLiteral("talk-reading-older-lines.png"));

        // Back at the end by hand, the list follows the newest line again when it gets shorter.
        for (int i = 0; i < 30 && screen.distanceFromEnd() > 1; ++i)
            QVERIFY(screen.drag(-600));
        QVERIFY(screen.distanceFromEnd() <= 1);
        screen.talk->StampButtonPush();
        screen.settle(500);
        QVERIFY(screen.newestInView());
        screen.talk->StampButtonPush();
        screen.settle(500);

        // A new line leaves a user reading older lines where they are, with a cue that brings
        // them down to it.
        QVERIFY(screen.drag(600));
        QVERIFY(screen.drag(600));
        QVERIFY(!screen.newestInView());
        QVERIFY(!screen.cueShown());
        const int before = screen.topRow();
        screen.talk->MessageAdd(false, QStringLiteral("ねえねえ、聞いて♪"), QStringLiteral("09:10"));
        screen.settle(500);
        QCOMPARE(screen.topRow(), before);
        QVERIFY(!screen.newestInView());
        QVERIFY(screen.cueShown());
        screen.save(QStringLiteral("talk-new-line-cue.png"));
        screen.tap(screen.item("newLineCue"));
        QVERIFY(screen.newestInView());
        QVERIFY(!screen.cueShown());

        // At the end, each new line shows itself whole above the input bar, and no cue.
        for (const QString &line :
             {QStringLiteral("[stamp:4]"),
              QStringLiteral("きょうはね、駅前のパン屋さんで新しいメロンパンを見つけたの！外はサクサク、中は"
                             "ふわふわで、とってもおいしかったよ♪")}) {
            screen.talk->MessageAdd(false, line, QStringLiteral("09:11"));
            screen.settle(300);
            QVERIFY(screen.newestInView());
            QVERIFY(!screen.cueShown());
        }
        // Back at the end by hand, the cue goes as well.
        QVERIFY(screen.drag(600));
        screen.talk->MessageAdd(false, QStringLiteral("またあとでね"), QStringLiteral("09:12"));
        screen.settle(300);
        QVERIFY(screen.cueShown());
        for (int i = 0; i < 10 && screen.distanceFromEnd() > 1; ++i)
            QVERIFY(screen.drag(-600));
        QVERIFY(screen.newestInView());
        QVERIFY(!screen.cueShown());
    }

    // A screen reader reads every bubble in view: its text, the stamp's or the picture's title
    // from the catalogue, a call's state; pressing a picture bubble opens the picture.
    void screenReaderReadsTheBubbles()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        screen.talk->MessageAdd(false, QStringLiteral("[stamp:1]"), QStringLiteral("09:07"));
        screen.talk->MessageAdd(false, QStringLiteral("[misscall:0]"), QStringLiteral("09:08"));
        screen.settle(300);
        QAccessible::setActive(true);
        QAccessibleInterface *list = talkListOf(QAccessible::queryAccessibleInterface(&t.window()));
        QVERIFY(list);
        QHash<QString, QAccessible::Role> read;
        QAccessibleInterface *picture = nullptr;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *bubble = list->child(i);
            if (bubble->state().invisible || bubble->state().offscreen)
                continue;
            read.insert(bubble->text(QAccessible::Name), bubble->role());
            if (bubble->text(QAccessible::Name) == QStringLiteral("ピルナ、おひさまの公園、09:05"))
                picture = bubble;
        }
        QCOMPARE(read.value(QStringLiteral("ピルナ、にこにこ、09:07")), QAccessible::Graphic);
        QCOMPARE(read.value(QStringLiteral("ピルナ、不在着信、09:08")), QAccessible::Button);
        QCOMPARE(read.value(
                     QStringLiteral("ピルナ、そうなんだ！楽しんできてね♡ 帰ったらおはなし聞かせてね、09:06")),
                 QAccessible::StaticText);
        QCOMPARE(read.value(QStringLiteral("ピルナ、きょうは一日晴れるみたい♪おでかけ日和だね！ 09:00")),
                 QAccessible::Button);
        QCOMPARE(read.value(QStringLiteral("ピルナ、窓の外のようす、09:00")), QAccessible::Button);
        QVERIFY(picture);
        QCOMPARE(picture->role(), QAccessible::Button);
        QVERIFY(picture->actionInterface());
        QVERIFY(
            picture->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        screen.settle(500);
        QVERIFY(screen.talk->imageView()->isActive());
        QAccessible::setActive(false);
    }

    // A line of a million characters lays out its start only, at once; the log keeps it whole.
    void millionCharacterLineIsLaidOutBounded()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        const QString line(1000000, QChar(0x3042));
        QElapsedTimer took;
        took.start();
        screen.talk->SendMultipleMessage(false, line, QStringLiteral("09:07"));
        t.advance(1.0 / 60);
        t.window().grabWindow();
        QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
        QQuickItem *newest = screen.newestRow();
        QVERIFY(newest);
        auto *text = newest->findChild<QQuickItem *>(QStringLiteral("bubbleText"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString().size(), TalkBubbleModel::kShownLength + 1);
        QVERIFY(text->property("text").toString().endsWith(QStringLiteral("…")));
        QCOMPARE(screen.log.findByCharaId(1).first().text("chat_log"), line);
    }

    // Past 200 bubbles the oldest are hidden: read from the top, the talk starts at the oldest
    // bubble still shown, and the hidden ones take no room.
    void hiddenBubblesTakeNoRoom()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844), {}, false, 181);
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < 20; ++i)
            screen.talk->MessageAdd(i % 2 == 0, QStringLiteral("ねえ、%1").arg(i), QStringLiteral("09:20"));
        screen.settle(300);
        const int rows = screen.talk->bubbles()->rowCount();
        QCOMPARE(rows, 211);
        QCOMPARE(screen.talk->bubbles()->visibleCount(), 200);
        QVERIFY(screen.newestInView());
        QMetaObject::invokeMethod(screen.list(), "positionViewAtEnd");
        screen.settle(300);
        QCOMPARE(screen.topRow(), rows - 200);
    }

    void reminderCardAndPopup()
    {
        TestEngine t;
        Screen screen(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        TSchedule entry;
        entry.event_id = 3;
        entry.event_name = QStringLiteral("美容院の予約");
        entry.start_time = QStringLiteral("2026-04-01 15:00");
        entry.end_time = QStringLiteral("2026-04-01 16:30");
        entry.event_seal = QStringLiteral("salon");
        screen.talk->MessageAddRemind(entry);
        screen.settle(300);
        QVERIFY(screen.newestInView());
        screen.save(QStringLiteral("talk-reminder.png"));
        screen.talk->GoToDetails(screen.talk->bubbles()->rowCount() - 3);
        screen.settle(400);
        QVERIFY(screen.talk->oneButtonPopUp()->isActive());
        screen.save(QStringLiteral("talk-deleted-schedule.png"));
    }
};

QTEST_MAIN(TestTalkScreen)
#include "tst_talk_screen.moc"
