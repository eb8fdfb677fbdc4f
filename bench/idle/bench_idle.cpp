// How often the app wakes while the user only reads: the app itself (a returning user on the
// talk screen, against the local server) and a bare Qt Quick window with one text, each a child
// process left at rest and then watched for 10 s; then the talk through one of her calls, watched
// while it rings and once it has been missed and the talk rests again; then a first start typed
// on the keyboard of a virtual display, watched once her first call has rung out. A wake-up is a
// context switch of any of the process's threads, read from /proc.
#include "platform/Preferences.h"
#include "store/PrefKeys.h"
#include "tests/support/LocalServer.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QThread>

namespace {

constexpr int kRestSeconds = 5;
constexpr int kWatchSeconds = 10;
// The splash, the title and the first talk frames come before the rest.
constexpr int kStartSeconds = 8;
constexpr double kFramesPerSecond = 60;
constexpr double kGoal = 0.02;
// The call rings 7 s and its panel closes a second later; the ringing is watched from 1 s in.
constexpr int kRingWatchSeconds = 4;
constexpr int kAfterCallSeconds = 6 + kRestSeconds;
constexpr double kAfterCallGoal = 1.0;
// Her greeting, her first call ringing out and the notice that follows it.
constexpr int kFirstCallSeconds = 30;

// Context switches of every thread of the process, by thread id.
QHash<QString, qint64> switchesByThread(qint64 pid)
{
    QHash<QString, qint64> switches;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                switches[tid] += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return switches;
}

// Wake-ups per second of the running process over the watch window.
double wakeupsPerSecond(const QProcess &process, int seconds = kWatchSeconds)
{
    const QHash<QString, qint64> before = switchesByThread(process.processId());
    QThread::sleep(seconds);
    const QHash<QString, qint64> after = switchesByThread(process.processId());
    qint64 total = 0;
    for (auto it = after.begin(); it != after.end(); ++it)
        total += it.value() - before.value(it.key(), 0);
    return double(total) / seconds;
}

void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
}

double watch(QProcess &process, int startSeconds)
{
    if (!process.waitForStarted(10000))
        return -1;
    QThread::sleep(startSeconds + kRestSeconds);
    if (process.state() != QProcess::Running)
        return -1;
    const double rate = wakeupsPerSecond(process);
    stop(process);
    return rate;
}

struct CallRates
{
    double ringing = -1;
    double after = -1;
};

// The talk at rest, then her call pushed by the server and left to ring out.
CallRates watchThroughACall(QProcess &process, LocalServer &server)
{
    CallRates rates;
    if (!process.waitForStarted(10000))
        return rates;
    QThread::sleep(kStartSeconds + kRestSeconds);
    const QJsonDocument sent = server.admin("POST", QStringLiteral("/chat/send"),
                                            {{QStringLiteral("value"), QStringLiteral("[telephone:0]")}});
    if (process.state() != QProcess::Running ||
        sent[QLatin1String("data")][QLatin1String("clients")].toInt() < 1) {
        stop(process);
        return rates;
    }
    QThread::sleep(1);
    rates.ringing = wakeupsPerSecond(process, kRingWatchSeconds);
    QThread::sleep(kAfterCallSeconds);
    rates.after = wakeupsPerSecond(process);
    if (process.state() != QProcess::Running)
        rates.after = -1;
    stop(process);
    return rates;
}

// The app on the data folder, its output dropped.
void startApp(QProcess &app, const QTemporaryDir &data, const QString &configFile)
{
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setStandardErrorFile(QProcess::nullDevice());
    app.start(QStringLiteral(LUMORA_APP_PATH),
              {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--config"), configFile});
}

// A virtual display of a phone's size on the first free number.
bool startDisplay(QProcess &xvfb, QString &display)
{
    for (int n = 40; n < 80; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        display = QStringLiteral(":%1").arg(n);
        xvfb.setStandardOutputFile(QProcess::nullDevice());
        xvfb.setStandardErrorFile(QProcess::nullDevice());
        xvfb.start(QStringLiteral("Xvfb"),
                   {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("600x1000x24")});
        if (!xvfb.waitForStarted(5000))
            return false;
        for (int wait = 0; wait < 50 && xvfb.state() == QProcess::Running; ++wait) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    return false;
}

// One step of the first start: keys or text for the focused window, then a pause for the screen.
struct Step
{
    QStringList xdotool;
    double pauseSeconds;
};

// The whole first start by keyboard: はじめる; the nickname, the birthday chooser (one month
// back, 決定), the rest days (Sunday, back), 登録する and つぎへ; then every tutorial page.
const QList<Step> kFirstStart{
    {{QStringLiteral("key"), QStringLiteral("Return")}, 1.5},
    {{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("miki")}, 0.5},
    {{QStringLiteral("key"), QStringLiteral("Tab")}, 0.3},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 1},
    {{QStringLiteral("key"), QStringLiteral("Down")}, 0.3},
    {{QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab")}, 0.3},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 1},
    {{QStringLiteral("key"), QStringLiteral("Tab")}, 0.3},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 1},
    {{QStringLiteral("key"), QStringLiteral("space")}, 0.3},
    {{QStringLiteral("key"), QStringLiteral("Escape")}, 1},
    {{QStringLiteral("key"), QStringLiteral("Tab")}, 0.3},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 3},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 2},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 1},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 1},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 1},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 1},
    {{QStringLiteral("key"), QStringLiteral("Return")}, 1},
};

// The app on a new data folder through its first start on the display, then watched at rest.
double watchAfterFirstStart(const QString &configFile)
{
    QProcess xvfb;
    QString display;
    QTemporaryDir data;
    if (!data.isValid() || !startDisplay(xvfb, display)) {
        std::fprintf(stderr, "bench_idle: no virtual display (Xvfb) started\n");
        return -1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess app;
    app.setProcessEnvironment(env);
    startApp(app, data, configFile);
    double rate = -1;
    if (app.waitForStarted(10000)) {
        QThread::sleep(kStartSeconds);
        for (const Step &step : kFirstStart) {
            QProcess keys;
            keys.setProcessEnvironment(env);
            keys.start(QStringLiteral("xdotool"), step.xdotool);
            keys.waitForFinished(5000);
            QThread::msleep(int(step.pauseSeconds * 1000));
        }
        QThread::sleep(kFirstCallSeconds);
        rate = app.state() == QProcess::Running ? wakeupsPerSecond(app) : -1;
    }
    stop(app);
    stop(xvfb);
    // Only a first start that registered the nickname and reached the talk counts.
    const Preferences prefs(data.filePath(QStringLiteral("prefs.json")));
    if (prefs.getString(PrefKeys::UserName) != QLatin1String("miki") ||
        !prefs.hasKey(PrefKeys::IsFirstTime)) {
        std::fprintf(stderr, "bench_idle: the first start did not get through to the talk\n");
        return -1;
    }
    return rate;
}

int runBare(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\n"
                 "Window { width: 390; height: 844; visible: true\n"
                 "  Text { anchors.centerIn: parent; text: \"いつでも、となりに。\"; font.pixelSize: 18 } }");
    return qml.rootObjects().isEmpty() ? 1 : app.exec();
}

// A returning user's data folder and the configuration that points at the server.
bool prepare(const QTemporaryDir &dir, const LocalServer &server, QString &configFile)
{
    {
        Preferences prefs(dir.filePath(QStringLiteral("prefs.json")));
        prefs.setInt(PrefKeys::IsFirstTime, 1);
        prefs.setString(PrefKeys::IsTutoFinish, QStringLiteral("4"));
        prefs.setString(PrefKeys::UserName, QStringLiteral("みき"));
        prefs.setInt(PrefKeys::UpdateP3, 1);
        if (!prefs.save())
            return false;
    }
    configFile = dir.filePath(QStringLiteral("config.json"));
    QFile config(configFile);
    const QJsonObject servers{
        {QStringLiteral("DOMAIN"), QStringLiteral("127.0.0.1:%1").arg(server.apiPort())},
        {QStringLiteral("NODEJS_SERVER"), server.chatUrl().toString()}};
    return config.open(QIODevice::WriteOnly) && config.write(QJsonDocument(servers).toJson()) > 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);

    QCoreApplication app(argc, argv);
    LocalServer server;
    QTemporaryDir data;
    QString configFile;
    if (!server.start() || !data.isValid() || !prepare(data, server, configFile)) {
        std::fprintf(stderr, "bench_idle: could not prepare the server or the data folder\n");
        return 1;
    }

    QProcess bare;
    bare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bare.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")});
    const double bareRate = watch(bare, 1);

    QProcess talk;
    startApp(talk, data, configFile);
    const double talkRate = watch(talk, kStartSeconds);

    QProcess called;
    startApp(called, data, configFile);
    const CallRates call = watchThroughACall(called, server);
    const double firstStart = watchAfterFirstStart(configFile);
    if (bareRate < 0 || talkRate < 0 || call.ringing < 0 || call.after < 0 || firstStart < 0) {
        std::fprintf(stderr, "bench_idle: a watched process did not keep running, or no call reached it\n");
        return 1;
    }
    std::printf("bare_idle_wakeups: %.1f per_s\n", bareRate);
    std::printf("talk_idle_wakeups: %.1f per_s ratio %.3f goal <= %.2f\n", talkRate,
                talkRate / kFramesPerSecond, kGoal);
    std::printf("talk_ringing_wakeups: %.1f per_s\n", call.ringing);
    std::printf("talk_after_call_wakeups: %.1f per_s against bare %.1f goal <= %.1f per_s\n", call.after,
                bareRate, kAfterCallGoal);
    std::printf("talk_after_first_start_wakeups: %.1f per_s against bare %.1f goal <= %.1f per_s\n",
                firstStart, bareRate, kAfterCallGoal);
    return 0;
}
