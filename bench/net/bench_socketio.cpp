// Our Socket.IO client against the official Node client, both on one local official server in
// the same run: echo round trips, and the client's CPU time per event sent and received.
#include "net/socketio/SocketIOClient.h"
#include "platform/config/AppConfig.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>

namespace {

constexpr int kWarmup = 1000;
constexpr int kRounds = 10000;
constexpr int kEvents = 100000;
constexpr int kRuns = 3;

// CPU time used by all threads of this process; time spent asleep waiting for the server is not in
// it. Only the difference of two calls is used, and a reading of 2 s and 500,000 ns gives
// 2,000,500.
double cpuMicros()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// Sleeps until an event arrives, handles what is pending and tests the condition again. There is
// no time limit, so done must depend on something that an event processed here will change.
void runUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// All four values are microseconds. measureOfficial and middle fill them by position, so the field
// order matters there.
struct Figures
{
    double median = 0;
    double p99 = 0;
    double sentCpu = 0;
    double receivedCpu = 0;
};

Figures measureOurs(int port)
{
    SocketIOClient::Settings settings;
    settings.url = QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(port));
    SocketIOClient client(settings);
    int echoes = 0, ticks = 0, sinkCounts = 0;
    // The handlers are registered before the event loop first runs, and they only count, which
    // keeps their own cost out of the figures as far as possible.
    client.On(QStringLiteral("echo"), [&](const QString &, const auto &) { ++echoes; });
    client.On(QStringLiteral("tick"), [&](const QString &, const auto &) { ++ticks; });
    client.On(QStringLiteral("sinkCount"), [&](const QString &, const auto &) { ++sinkCounts; });
    runUntil([&] { return client.connected(); });

    const QByteArray payload =
        QByteArrayLiteral(R"({"user_id":"483","chara_id":"1","value":"こんにちは","item_id":"0"})");
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < kWarmup + kRounds; ++i) {
        timer.start();
        // Read before Emit, and the next echo is not sent until this one is back. With a single
        // echo in flight, any rise in the count is the answer to this round.
        const int before = echoes;
        client.Emit(QStringLiteral("echo"), payload);
        runUntil([&] { return echoes > before; });
        // The first 1,000 round trips run through the same path but are not recorded, so times
        // ends with 10,000 entries.
        if (i >= kWarmup)
            times.push_back(timer.nsecsElapsed() / 1e3);
    }
    std::sort(times.begin(), times.end());

    Figures f;
    f.median = times[times.size() / 2];
    // For 10,000 samples this is index 9900, which leaves 99 slower samples above it.
    f.p99 = times[size_t(times.size() * 0.99)];

    double cpu = cpuMicros();
    for (int i = 0; i < kEvents; ++i)
        client.Emit(QStringLiteral("sink"), QByteArray(R"({"i":)") + QByteArray::number(i) + '}');
    // Emit returning does not end the measurement: the CPU clock is read again only when the
    // sinkCount event comes back, so work the client does between the two is charged to sending as
    // well.
    client.Emit(QStringLiteral("sinkCount"));
    runUntil([&] { return sinkCounts == 1; });
    f.sentCpu = (cpuMicros() - cpu) / kEvents;

    cpu = cpuMicros();
    // One request brings the ticks, so its own cost is spread over 100,000 received events and
    // hardly shows.
    client.Emit(QStringLiteral("flood"), QJsonObject{{QStringLiteral("n"), kEvents}});
    runUntil([&] { return ticks == kEvents; });
    f.receivedCpu = (cpuMicros() - cpu) / kEvents;
    client.Close();
    return f;
}

Figures measureOfficial(int port)
{
    QProcess node;
    // Errors go straight to this program's stderr, which leaves stdout with the JSON alone for the
    // parser below.
    node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    node.start(QStringLiteral("node"),
               {QStringLiteral(LUMORA_SOURCE_DIR "/bench/net/bench-client.js"), QString::number(port),
                AppConfig::servers().CA_FILE, QString::number(kRounds), QString::number(kWarmup),
                QString::number(kEvents)});
    node.waitForFinished(600000);
    const QJsonObject o = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
    return {o.value(QLatin1String("median")).toDouble(), o.value(QLatin1String("p99")).toDouble(),
            o.value(QLatin1String("sentCpu")).toDouble(), o.value(QLatin1String("receivedCpu")).toDouble()};
}

// Each field is sorted by itself, so the result can combine different runs: medians of 5, 9 and 6
// give 6 from the third run, while the p99 may come from the first.
Figures middle(std::vector<Figures> runs)
{
    const auto mid = [&runs](double Figures::*field) {
        std::vector<double> values;
        for (const Figures &f : runs)
            values.push_back(f.*field);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {mid(&Figures::median), mid(&Figures::p99), mid(&Figures::sentCpu), mid(&Figures::receivedCpu)};
}

void print(const char *name, double ours, double official, double goal)
{
    // A zero official figure prints a ratio of 0.00 in place of a division by zero; such a ratio
    // means no comparison, not a good result.
    std::printf("%s: %.2f us ratio %.2f goal <= %.1f\n", name, ours, official > 0 ? ours / official : 0.0,
                goal);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestEngine t;
    NodeProcess peer;
    if (!peer.start(QStringLiteral("bench/net/bench-peer.js"),
                    {QStringLiteral(LUMORA_SOURCE_DIR "/certs")})) {
        std::fprintf(stderr, "bench_socketio: the benchmark server did not start\n");
        return 1;
    }
    // The first ready word is the port both clients connect to.
    const int port = peer.readyWords().value(0).toInt();
    // The machine is shared: the clients take turns, and each figure is the middle of its runs.
    std::vector<Figures> officialRuns, ourRuns;
    for (int run = 0; run < kRuns; ++run) {
        officialRuns.push_back(measureOfficial(port));
        ourRuns.push_back(measureOurs(port));
    }
    const Figures official = middle(officialRuns);
    const Figures ours = middle(ourRuns);
    std::printf("# official client: median %.2f us, p99 %.2f us, cpu %.2f us per sent and %.2f us per "
                "received event\n",
                official.median, official.p99, official.sentCpu, official.receivedCpu);
    print("socketio_echo_median", ours.median, official.median, 1.0);
    print("socketio_echo_p99", ours.p99, official.p99, 1.0);
    // The CPU goals are stricter than the latency ones: 9 us against 20 us is 0.45 and meets 0.5,
    // while a round trip only has to match the official client.
    print("socketio_cpu_per_sent_event", ours.sentCpu, official.sentCpu, 0.5);
    print("socketio_cpu_per_received_event", ours.receivedCpu, official.receivedCpu, 0.5);
    return 0;
}
