// Opening the talk with a full log of mixed lines, and scrolling it, against the same list drawn
// with 200 plain text rows in the same window: time until the list has rendered, and the median
// time of a frame while scrolling from one end to the other. Also how the open grows with the log:
// a log of 2,000 lines against one of 200.
#include "assets/AssetsPool.h"
#include "assets/StampPool.h"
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

constexpr int kRounds = 5;
constexpr int kLines = 200;
constexpr int kLongLog = 2000;
constexpr double kGoal = 1.5;
constexpr double kGrowthGoal = 1.2;

// The operator server the app talks to, local, so that the catalogue answers as it does in use.
LocalServer *server = nullptr;

TestEngine::Options withServer()
{
    TestEngine::Options options;
    options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server->apiPort());
    options.servers.NODEJS_SERVER = server->chatUrl().toString();
    return options;
}

const char *const kPlainList = R"(
import QtQuick
Rectangle {
    color: "#FFF2F4"
    ListView {
        objectName: "TalkContent"
        anchors.fill: parent
        anchors.topMargin: 106
        anchors.bottomMargin: 60
        model: 200
        delegate: Rectangle {
            required property int index
            width: ListView.view.width
            height: label.implicitHeight + 34
            color: "transparent"
            Rectangle {
                x: 58; y: 7
                width: Math.min(265, label.implicitWidth + 28); height: label.implicitHeight + 20
                radius: 18; color: "white"
                Text { id: label; anchors.centerIn: parent; text: "きょうもいっしょにおはなししようね " + index; font.pixelSize: 15 }
            }
        }
        Component.onCompleted: positionViewAtEnd()
    }
}
)";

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

// Runs the app until the list holds its rows, then renders the window once. A list that never
// fills ends the bench rather than leaving it spinning.
void renderedAfter(TestEngine &t, const std::function<bool()> &filled)
{
    QElapsedTimer wall;
    wall.start();
    while (!filled()) {
        if (wall.elapsed() > 20000) {
            std::fprintf(stderr, "the list did not fill within 20 s\n");
            server->stop();
            std::exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        t.clock().advanceFrames(1);
    }
    t.window().grabWindow();
}

// The talk scene over a full log, opened as the app opens it: after the start-up scenes made
// the long-lived services. Timing starts just before the scene is loaded.
QObject *loadTalk(TestEngine &t, QElapsedTimer &clock)
{
    t.services().start();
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
    t.window().show();
    clock.start();
    t.engine().scenes().load(QStringLiteral("MainTalk"));
    QObject *root = t.engine().scenes().sceneRoot(QStringLiteral("MainTalk"));
    auto *talk = root->findChild<LumoTalkController *>();
    renderedAfter(t, [talk] { return talk->bubbles()->rowCount() >= kLines; });
    return root;
}

// The plain list in the same window; timing starts just before it is made.
std::unique_ptr<QObject> loadPlain(TestEngine &t, QElapsedTimer &clock)
{
    t.window().show();
    clock.start();
    QQmlComponent component(&t.qml());
    component.setData(kPlainList, QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto *item = qobject_cast<QQuickItem *>(root.get());
    item->setParentItem(t.window().contentItem());
    item->setSize(t.window().size());
    renderedAfter(t, [] { return true; });
    return root;
}

// The talk opens without waiting for the catalogue, whose pictures come after; this waits until
// they are all in, the app's clock following real time as the downloads' deadlines do.
void untilPoolFilled(TestEngine &t)
{
    const auto filled = [] {
        const AssetsPool *pool = AssetsPool::instance();
        if (!pool || !pool->Stamp || pool->Stamp->isEmpty())
            return false;
        for (qsizetype p = 0; p < pool->Stamp->size(); ++p) {
            if (!pool->Stamp->hasPicture(p))
                return false;
        }
        return true;
    };
    QElapsedTimer wall;
    wall.start();
    qint64 accounted = 0;
    while (!filled()) {
        if (wall.elapsed() > 20000) {
            std::fprintf(stderr, "the picture pool did not fill within 20 s\n");
            server->stop();
            std::exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 frames = (wall.elapsed() - accounted) * ManualClock::kFramesPerSecond / 1000;
        if (frames > 0) {
            t.clock().advanceFrames(int(frames));
            accounted += frames * 1000 / ManualClock::kFramesPerSecond;
        }
    }
}

// The first open of a run, with the catalogue asked by the services just before; a talk opened
// again in the same run takes the run's picture pool, whole. Before it opens again the log grows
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
    clock.start();
    t.engine().scenes().load(QStringLiteral("MainTalk"));
    auto *talk = t.engine().scenes().sceneRoot(QStringLiteral("MainTalk"))->findChild<LumoTalkController *>();
    renderedAfter(t, [talk] { return talk->bubbles()->rowCount() >= kLines; });
    open.poolHeld = clock.nsecsElapsed() / 1e6;
    return open;
}

double openPlain()
{
    TestEngine t;
    QElapsedTimer clock;
    const auto root = loadPlain(t, clock);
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

double scrollTalk()
{
    TestEngine t(withServer());
    QElapsedTimer clock;
    QObject *root = loadTalk(t, clock);
    // The scroll is measured once the catalogue's pictures are in, so that their arrival is not
    // counted as scrolling.
    untilPoolFilled(t);
    // Touches wait while a greeting plays.
    auto *talk = root->findChild<LumoTalkController *>();
    for (int i = 0; i < 600 && talk->property("StopAction").toBool(); ++i)
        t.advance(0.1);
    t.advance(1.0);
    return scrollFrame(t, listOf(root));
}

double scrollPlain()
{
    TestEngine t;
    QElapsedTimer clock;
    const auto root = loadPlain(t, clock);
    return scrollFrame(t, listOf(root.get()));
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void report(const char *name, double value, double baseline, double goal = kGoal)
{
    std::printf("%s: %.2f ms ratio %.2f goal <= %.1f\n", name, value, value / baseline, goal);
    std::printf("%s_baseline: %.2f ms\n", name, baseline);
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
    // One warm-up of each so that both start with the QML types compiled and fonts loaded.
    openTalk();
    openPlain();
    QList<double> talkOpen, talkOpenPoolHeld, longLogOpen, plainOpen, talkScroll, plainScroll;
    for (int round = 0; round < kRounds; ++round) {
        const TalkOpen open = openTalk();
        talkOpen.append(open.first);
        talkOpenPoolHeld.append(open.poolHeld);
        plainOpen.append(openPlain());
        longLogOpen.append(openTalk(kLongLog).poolHeld);
    }
    for (int round = 0; round < 3; ++round) {
        talkScroll.append(scrollTalk());
        plainScroll.append(scrollPlain());
    }
    report("talk_open_rendered", median(talkOpen), median(plainOpen));
    report("talk_open_rendered_pool_held", median(talkOpenPoolHeld), median(plainOpen));
    report("talk_scroll_frame", median(talkScroll), median(plainScroll));
    report("talk_open_rendered_2000_lines", median(longLogOpen), median(talkOpenPoolHeld), kGrowthGoal);
    return 0;
}
