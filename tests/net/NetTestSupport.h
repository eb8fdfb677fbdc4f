#pragma once

#include "net/tls/TlsTrust.h"
#include "tests/support/TestEngine.h"

#include <functional>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTest>
#include <QTimer>

// Network tests talk to real peers while the app's clock stands still: a peer's answer takes
// the real time it takes, and no deadline or back-off of the app passes meanwhile. Each burst of
// events that comes in is followed by one frame, so routines awaiting it go on. Time that the
// app measures itself (reply lines, back-offs, countdowns) is moved by the test once the awaited
// event is in (TestEngine::advance, TestEngine::advanceUntil), so it costs no real time.
inline bool pumpUntil(ManualClock &clock, const std::function<bool()> &done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    // Ends a wait for events in time to see the deadline; its own wake-ups run no frame.
    bool woke = false;
    QTimer wake;
    QObject::connect(&wake, &QTimer::timeout, [&woke] { woke = true; });
    wake.start(50);
    QEventLoop loop;
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        if (!std::exchange(woke, false))
            clock.advanceFrames(1);
    }
    return true;
}

inline bool pumpUntil(TestEngine &t, const std::function<bool()> &done, int timeoutMs = 5000)
{
    return pumpUntil(t.clock(), done, timeoutMs);
}

// The clock follows real time until done, within timeoutMs: for the dialogue between a peer's
// own timing and the app's clock (keep-alive pings, a deadline against a trickling answer), and
// nothing else.
inline bool pumpInRealTimeUntil(TestEngine &t, const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    qint64 accounted = 0;
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
        const qint64 frames = (timer.elapsed() - accounted) * ManualClock::kFramesPerSecond / 1000;
        if (frames > 0) {
            t.clock().advanceFrames(int(frames));
            accounted += frames * 1000 / ManualClock::kFramesPerSecond;
        }
    }
    return true;
}

inline void pumpFor(TestEngine &t, int ms)
{
    pumpInRealTimeUntil(
        t, [] { return false; }, ms);
}

// The JSON a GET of url answers, trusting the app's CA; null when the request failed.
inline QJsonDocument fetchJson(TestEngine &t, const QUrl &url)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setSslConfiguration(TlsTrust::configuration());
    QNetworkReply *reply = network.get(request);
    pumpUntil(t, [reply] { return reply->isFinished(); });
    reply->deleteLater();
    return QJsonDocument::fromJson(reply->readAll());
}

inline QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("LUMORA_SOURCE_DIR"));
}

// The server side of the local CA's certificate, as the operator server uses it.
inline QSslConfiguration
localServerTls(const QString &certFile = sourceDir() + QStringLiteral("/certs/server.pem"),
               const QString &keyFile = sourceDir() + QStringLiteral("/certs/server.key"))
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QFile cert(certFile), key(keyFile);
    if (cert.open(QIODevice::ReadOnly))
        config.setLocalCertificateChain(QSslCertificate::fromData(cert.readAll(), QSsl::Pem));
    if (key.open(QIODevice::ReadOnly))
        config.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa, QSsl::Pem));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}

// A self-signed certificate for 127.0.0.1 in the folder (stranger.pem, stranger.key): a server
// the app must refuse, since no CA it trusts signed it.
inline bool makeStrangerCertificate(const QString &folder)
{
    QProcess openssl;
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.setStandardErrorFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   folder + QStringLiteral("/stranger.key"), QStringLiteral("-out"),
                   folder + QStringLiteral("/stranger.pem"), QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
    return openssl.waitForFinished(30000) && openssl.exitCode() == 0;
}
