// Start-up cost of the app against a bare Qt Quick window with one line of text: time from
// process start to the first rendered frame, and peak memory. Each measurement is a fresh child
// process of this program, alternating app and baseline so that both see the same machine.
#include "app/AppLauncher.h"
#include "platform/SystemClock.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {

constexpr int kRounds = 7;
constexpr double kGoal = 1.3;

// Takes the kernel's high-water mark of resident memory, so memory already freed before the first
// frame still counts. Returns 0 if the file cannot be opened or has no such line.
long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Reports on stdout once the window has shown its first frame, then quits.
void reportFirstFrame(QQuickWindow *window)
{
    // Single shot, because frameSwapped fires for each frame and the parent expects one report.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::printf("FIRST_FRAME %ld\n", peakResidentKiB());
            // Stdout is a pipe here and therefore buffered. Flushing at once lets the parent stop
            // its timer now instead of after the child has shut down.
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}

int runBare(QGuiApplication &app)
{
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\n"
                 "Window { width: 390; height: 844; visible: true\n"
                 "  Text { anchors.centerIn: parent; text: \"いつでも、となりに。\"; font.pixelSize: 18 } }");
    auto *window = qobject_cast<QQuickWindow *>(qml.rootObjects().value(0));
    // A QML load error leaves no root object, and the child then ends without a report, which
    // measure returns as false.
    if (!window)
        return 1;
    reportFirstFrame(window);
    return app.exec();
}

int runApp(QGuiApplication &app)
{
    // Each child starts on an empty data directory, so no round profits from files an earlier one
    // left. It is declared before the launcher and so is removed after the launcher is destroyed.
    QTemporaryDir data;
    AppOptions options;
    options.dataDir = data.path();
    AppLauncher launcher(options, std::make_unique<SystemClock>(), AppLauncher::desktopDevices(options));
    if (!launcher.start())
        return 1;
    reportFirstFrame(launcher.window());
    return app.exec();
}

struct Sample
{
    double ms = 0;
    double kib = 0;
};

bool measure(const QString &mode, Sample &sample)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    // Started before the child, so process creation and library loading are part of the time.
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    // The 20 seconds apply to each wait for output, not to the whole run. Lines other than the
    // report are skipped.
    while (child.waitForReadyRead(20000)) {
        const QByteArray line = child.readLine();
        if (line.startsWith("FIRST_FRAME")) {
            sample.ms = double(timer.nsecsElapsed()) / 1e6;
            sample.kib = line.split(' ').value(1).trimmed().toDouble();
            // Lets the child finish quitting so that it does not compete with the next
            // measurement; the time has already been taken.
            child.waitForFinished(5000);
            return true;
        }
    }
    // Reached when the child ends or stays silent without reporting. sample is left unchanged.
    child.kill();
    child.waitForFinished();
    return false;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void print(const char *name, double value, const char *unit, double baseline)
{
    std::printf("%s: %.1f %s ratio %.2f goal <= %.1f\n", name, value, unit, value / baseline, kGoal);
}

} // namespace

int main(int argc, char *argv[])
{
    // This branch comes before the parent's application object because a process can hold only
    // one, and the child needs the GUI kind.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        QGuiApplication app(argc, argv);
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return qstrcmp(argv[2], "app") == 0 ? runApp(app) : runBare(app);
    }

    QCoreApplication app(argc, argv);
    std::vector<double> appMs, appKib, bareMs, bareKib;
    Sample sample;
    measure(QStringLiteral("bare"), sample); // warms the file cache for both
    for (int round = 0; round < kRounds; ++round) {
        // One failed child ends the benchmark with no figures printed, so medians are never taken
        // over fewer than kRounds samples.
        if (!measure(QStringLiteral("bare"), sample))
            return 1;
        bareMs.push_back(sample.ms);
        bareKib.push_back(sample.kib);
        if (!measure(QStringLiteral("app"), sample))
            return 1;
        appMs.push_back(sample.ms);
        appKib.push_back(sample.kib);
    }
    print("startup_first_frame", median(appMs), "ms", median(bareMs));
    // Both sides are converted from KiB to MiB, which leaves their ratio unchanged.
    print("startup_peak_memory", median(appKib) / 1024.0, "MiB", median(bareKib) / 1024.0);
    return 0;
}
