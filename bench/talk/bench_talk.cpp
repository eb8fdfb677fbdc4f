// Opening the talk with a full log of mixed lines, and scrolling it, against a reference view of
// the same look written plainly (ReferenceTalk.qml: the same room picture, header, bubbles of
// every kind with their pictures, avatars and times, and input bar, over the same 200 lines read
// from the store and parsed once), in the same window: the time until the first frame that
// shows the newest bubbles (pictures may still be on their way in either), and the median time
// of a frame while scrolling from one end to the other once the pictures in view are in. Also
// how the talk's open grows with the log: a log of 2,000 lines against one of 200.
#include "ReferenceLines.h"

#include "assets/AssetsPool.h"
#include "assets/catalogue/Chara.h"
#include "assets/StampPool.h"
#include "net/chat/SocketIOManager.h"
#include "net/socketio/SocketIOClient.h"
#include "platform/json/JsonMapper.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "store/DatabaseHelper.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

namespace {

constexpr int kOpenRounds = 11;
constexpr int kScrollRounds = 7;
constexpr int kLines = 200;
constexpr int kLongLog = 2000;
constexpr double kOpenGoal = 1.2;
constexpr double kScrollGoal = 1.1;
constexpr double kGrowthGoal = 1.2;

// The operator server the app talks to, local, so that the catalogue answers as it does in use.
LocalServer *server = nullptr;
// The files the reference view shows, read once as the app holds its catalogue and media.
const ReferencePictures *pictures = nullptr;

TestEngine::Options withServer()
{
    TestEngine::Options options;
    options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server->apiPort());
    options.servers.NODEJS_SERVER = server->chatUrl().toString();
    return options;
}

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "%s\n", why);
    server->stop();
    std::exit(1);
}

void fillLog(DatabaseHelper &db, int lines)
{
    TSchedule entry;
    entry.event_id = 1;
    entry.event_name = QStringLiteral("美容院");
    entry.start_time = QStringLiteral("2026-04-01 15:00");
    entry.event_seal = QStringLiteral("salon");
    const QStringList kinds = {
        QStringLiteral("おはよう！きょうもいい天気だね"),
        QStringLiteral("[stamp:1]"),
        QStringLiteral("きょうは友だちとカフェに行くよ。新しいお店ができたんだって、とっても楽しみ"),
        QStringLiteral("[telephone:0]"),
        QStringLiteral("[window:rain]"),
        QStringLiteral("[weather_now:rain,午後から雨みたい。かさを持っていってね]"),
        QStringLiteral("[image:1]"),
        QStringLiteral("[receivedcall:0]"),
        QStringLiteral("[remind:") + QString::fromUtf8(JsonMapper::toJson(entry)) + QStringLiteral("]"),
        QStringLiteral("[voice:1]"),
    };
    for (int i = 0; i < lines; ++i)
        db.InsertDB(1, kinds.at(i % kinds.size()), QStringLiteral("10:00"), i % 3 == 0 ? 1 : 0);
}

QQuickItem *listOf(QObject *root)
{
    return root->findChild<QQuickItem *>(QStringLiteral("TalkContent"));
}

// Runs the app a frame of its clock at a time until `shown` holds, then renders the window once.
// A view that never gets there ends the bench rather than leaving it spinning.
void renderedAfter(TestEngine &t, const std::function<bool()> &shown)
{
    QElapsedTimer wall;
    wall.start();
    while (!shown()) {
        if (wall.elapsed() > 20000)
            fail("the view did not show its rows within 20 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        t.clock().advanceFrames(1);
    }
    t.window().grabWindow();
}

// The talk shows its newest bubbles in the first frame with its rows in: its opening rises from
// the window's colour with the scene drawn whole.
void talkShown(TestEngine &t, QObject *root)
{
    auto *talk = root->findChild<LumoTalkController *>();
    if (!talk)
        fail("the talk scene has no controller");
    renderedAfter(t, [talk] { return talk->bubbles()->rowCount() >= kLines; });
}

// Runs the app until `done`, the app's clock following real time as the network's deadlines do.
void runUntil(TestEngine &t, const std::function<bool()> &done, const char *late)
{
    QElapsedTimer wall;
    wall.start();
    qint64 accounted = 0;
    while (!done()) {
        if (wall.elapsed() > 20000)
            fail(late);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 frames = (wall.elapsed() - accounted) * ManualClock::kFramesPerSecond / 1000;
        if (frames > 0) {
            t.clock().advanceFrames(int(frames));
            accounted += frames * 1000 / ManualClock::kFramesPerSecond;
        }
    }
}

// The talk opens without waiting for the catalogue's pictures, which come after; this waits until
// they are all in.
void untilPoolFilled(TestEngine &t)
{
    runUntil(
        t,
        [] {
            const AssetsPool *pool = AssetsPool::instance();
            if (!pool || !pool->Stamp || pool->Stamp->isEmpty())
                return false;
            for (qsizetype p = 0; p < pool->Stamp->size(); ++p) {
                if (!pool->Stamp->hasPicture(p))
                    return false;
            }
            return true;
        },
        "the picture pool did not fill within 20 s");
}

// In the app the splash and the title come before the talk: by then the services have the
// catalogue, over a secure connection already made, the talk's scene is compiled, and a
// returning user's chat link is open.
void untilServicesReady(TestEngine &t)
{
    runUntil(
        t,
        [&t] {
            const Chara *chara = Chara::Instance();
            const SocketIOManager *chat = SocketIOManager::Instance();
            return chara && chara->isSetData() &&
                   t.engine().scenes().isPrepared(QStringLiteral("MainTalk")) && chat && chat->socket &&
                   chat->socket->connected();
        },
        "the services did not have the catalogue and the chat link within 20 s");
}

// Starts the clock with the script heap's garbage already collected, so that neither view pays
// for a collection the other left behind.
void startClock(TestEngine &t, QElapsedTimer &clock)
{
    t.qml().collectGarbage();
    clock.start();
}

// The talk scene over a full log, opened as the app opens it: after the start-up scenes made
// the long-lived services. Timing starts just before the scene is loaded.
QObject *loadTalk(TestEngine &t, QElapsedTimer &clock)
{
    // A returning user's data folder, as the app finds it when it starts.
    t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
    t.engine().preferences().setInt(PrefKeys::UpdateP3, 1);
    DataSave::SaveDataWithTypeString(PrefKeys::UserId, QStringLiteral("483"));
    DataSave::SaveDataWithTypeString(PrefKeys::IsTutoFinish, QStringLiteral("4"));
    {
        DatabaseHelper db;
        fillLog(db, kLines);
    }
    // The setup's own settings are written now, not in the open's first pass.
    t.engine().preferences().save();
    t.services().start();
    untilServicesReady(t);
    t.window().show();
    startClock(t, clock);
    t.engine().scenes().load(QStringLiteral("MainTalk"));
    QObject *root = t.engine().scenes().sceneRoot(QStringLiteral("MainTalk"));
    talkShown(t, root);
    return root;
}

// The reference view and the lines it shows.
struct ReferenceView
{
    std::unique_ptr<ReferenceLines> lines;
    std::unique_ptr<QObject> root;
};

// The reference view over `log` in the same window. Timing starts just before the log is read;
// the store is open already, as the chat session's is when the talk opens.
ReferenceView loadReference(TestEngine &t, DatabaseHelper &log, QElapsedTimer &clock)
{
    t.window().show();
    startClock(t, clock);
    ReferenceView view;
    view.lines = std::make_unique<ReferenceLines>(log.findByCharaId(1), *pictures);
    QQmlComponent component(&t.qml(), QUrl(QStringLiteral("qrc:/LumoraBench/talk/ReferenceTalk.qml")));
    view.root.reset(component.createWithInitialProperties({
        {QStringLiteral("lines"), QVariant::fromValue<QObject *>(view.lines.get())},
        {QStringLiteral("background"), pictures->media.BackgroundSprite.value(0)},
        {QStringLiteral("width"), t.window().width()},
        {QStringLiteral("height"), t.window().height()},
    }));
    if (!view.root) {
        std::fprintf(stderr, "%s", qPrintable(component.errorString()));
        fail("the reference view did not build");
    }
    qobject_cast<QQuickItem *>(view.root.get())->setParentItem(t.window().contentItem());
    QQuickItem *list = listOf(view.root.get());
    renderedAfter(t, [list] { return list->property("count").toInt() >= kLines; });
    return view;
}

// The first open of a run, with the catalogue in but no picture pool yet; a talk opened again in
// the same run takes the run's picture pool, whole. Before it opens again the log grows
// to `logLines` (the replay shows the newest 200; the rest is trimmed as the talk opens).
struct TalkOpen
{
    double first = 0;
    double poolHeld = 0;
};

TalkOpen openTalk(int logLines = kLines)
{
    TestEngine t(withServer());
    QElapsedTimer clock;
    loadTalk(t, clock);
    TalkOpen open;
    open.first = clock.nsecsElapsed() / 1e6;
    untilPoolFilled(t);
    {
        DatabaseHelper db;
        fillLog(db, logLines - kLines);
    }
    // The first talk goes before the clock starts, as the reference view's teardown is not timed.
    t.engine().scenes().unload(QStringLiteral("MainTalk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    startClock(t, clock);
    t.engine().scenes().load(QStringLiteral("MainTalk"));
    talkShown(t, t.engine().scenes().sceneRoot(QStringLiteral("MainTalk")));
    open.poolHeld = clock.nsecsElapsed() / 1e6;
    return open;
}

double openReference()
{
    TestEngine t;
    DatabaseHelper log;
    fillLog(log, kLines);
    QElapsedTimer clock;
    const ReferenceView view = loadReference(t, log, clock);
    return clock.nsecsElapsed() / 1e6;
}

// The median time of one rendered frame while the list scrolls from its end to its start. The
// steps are set from code; the list hears that a movement starts and ends as a finger's drag tells
// it, so it treats them as the user's scrolling.
double scrollFrame(TestEngine &t, QQuickItem *list)
{
    const double top = list->property("originY").toDouble();
    const double bottom = top + list->property("contentHeight").toDouble() - list->height();
    QMetaObject::invokeMethod(list, "movementStarted");
    QList<double> frames;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        list->setProperty("contentY", bottom - (bottom - top) * i / steps);
        QElapsedTimer frame;
        frame.start();
        QCoreApplication::processEvents();
        t.window().grabWindow();
        frames.append(frame.nsecsElapsed() / 1e6);
    }
    if (list->property("contentY").toDouble() > top + list->height())
        std::fprintf(stderr, "the list did not scroll to its first row\n");
    QMetaObject::invokeMethod(list, "movementEnded");
    std::sort(frames.begin(), frames.end());
    return frames.at(frames.size() / 2);
}

// Whether a picture that shows in the window is still being loaded.
bool pictureLoading(const QQuickItem *item, const QRectF &window)
{
    if (!item->isVisible())
        return false;
    constexpr int kLoading = 2; // Image.Loading
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == kLoading &&
        item->mapRectToScene(item->boundingRect()).intersects(window))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem *child) { return pictureLoading(child, window); });
}

// Waits until the pictures in the window are in, so that their arrival is not counted as
// scrolling. They load on Qt's threads, in real time.
void untilPicturesIn(TestEngine &t)
{
    const QRectF window(QPointF(), t.window().size());
    QElapsedTimer wall;
    wall.start();
    while (pictureLoading(t.window().contentItem(), window)) {
        if (wall.elapsed() > 20000)
            fail("the pictures in view did not load within 20 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

double scrollTalk()
{
    TestEngine t(withServer());
    QElapsedTimer clock;
    QObject *root = loadTalk(t, clock);
    // The scroll is measured once the catalogue's pictures and the window's weather lines and
    // icons are in, so that their arrival is not counted as scrolling.
    untilPoolFilled(t);
    runUntil(
        t,
        [] {
            const AssetsPool *pool = AssetsPool::instance();
            return pool && !pool->WeatherTalkNow.isEmpty() && pool->WeatherIcons.isComplete();
        },
        "the weather lines and icons did not come within 20 s");
    // Touches wait while a greeting plays.
    auto *talk = root->findChild<LumoTalkController *>();
    for (int i = 0; i < 600 && talk->property("StopAction").toBool(); ++i)
        t.advance(0.1);
    t.advance(1.0);
    untilPicturesIn(t);
    return scrollFrame(t, listOf(root));
}

double scrollReference()
{
    TestEngine t;
    DatabaseHelper log;
    fillLog(log, kLines);
    QElapsedTimer clock;
    const ReferenceView view = loadReference(t, log, clock);
    untilPicturesIn(t);
    return scrollFrame(t, listOf(view.root.get()));
}

// The median and the range of a figure's rounds.
struct Figure
{
    double median = 0;
    double min = 0;
    double max = 0;
};

Figure figure(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.at(values.size() / 2), values.front(), values.back()};
}

void report(const char *name, const QList<double> &values, const QList<double> &baselineValues, double goal)
{
    const Figure value = figure(values);
    const Figure baseline = figure(baselineValues);
    std::printf("%s: %.2f ms ratio %.2f goal <= %.1f range %.2f-%.2f ms\n", name, value.median,
                value.median / baseline.median, goal, value.min, value.max);
    std::printf("%s_baseline: %.2f ms range %.2f-%.2f ms\n", name, baseline.median, baseline.min,
                baseline.max);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication app(argc, argv);
    LocalServer local;
    if (!local.start()) {
        std::fprintf(stderr, "the local server did not start\n");
        return 1;
    }
    server = &local;
    const QString sources = qEnvironmentVariable("LUMORA_SOURCE_DIR", QStringLiteral(LUMORA_SOURCE_DIR));
    const ReferencePictures files = ReferencePictures::load(sources + QStringLiteral("/server"));
    if (files.items.stamp.isEmpty())
        fail("the server's catalogue did not read");
    pictures = &files;
    // One warm-up of each so that both start with the QML types compiled and fonts loaded.
    openTalk();
    openReference();
    QList<double> talkOpen, talkOpenPoolHeld, longLogOpen, referenceOpen, talkScroll, referenceScroll;
    for (int round = 0; round < kOpenRounds; ++round) {
        const TalkOpen open = openTalk();
        talkOpen.append(open.first);
        talkOpenPoolHeld.append(open.poolHeld);
        referenceOpen.append(openReference());
        longLogOpen.append(openTalk(kLongLog).poolHeld);
    }
    for (int round = 0; round < kScrollRounds; ++round) {
        talkScroll.append(scrollTalk());
        referenceScroll.append(scrollReference());
    }
    report("talk_open_rendered", talkOpen, referenceOpen, kOpenGoal);
    report("talk_open_rendered_pool_held", talkOpenPoolHeld, referenceOpen, kOpenGoal);
    report("talk_scroll_frame", talkScroll, referenceScroll, kScrollGoal);
    report("talk_open_rendered_2000_lines", longLogOpen, talkOpenPoolHeld, kGrowthGoal);
    return 0;
}
