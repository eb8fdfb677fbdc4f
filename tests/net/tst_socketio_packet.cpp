// The open packet's settings as a broken or hostile server may write them.
#include "net/socketio/SocketIoPacket.h"

#include <QTest>

// Feeds open packet texts to EngineIo::decodeOpen, one table row per text, and checks whether
// settings come back and with which payload limit. An unusable maxPayload does not refuse the
// packet: the limit becomes 1000000, while a missing one gives 0. An interval or timeout out of
// range, or a missing session id, refuses the whole packet.
class TestSocketIoPacket : public QObject
{
    Q_OBJECT

private slots:
    void openSettings_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("maxPayload");

        // The members are spliced in before the closing brace, so they start with a comma or are
        // empty.
        const auto packet = [](const char *members) {
            return QStringLiteral(R"({"sid":"s1","pingInterval":25000,"pingTimeout":20000)") +
                   QLatin1String(members) + u'}';
        };
        QTest::newRow("as the server sends it")
            << packet(R"(,"maxPayload":1000000)") << true << qint64(1000000);
        QTest::newRow("no limit named") << packet("") << true << qint64(0);
        QTest::newRow("large but whole")
            << packet(R"(,"maxPayload":100000000000)") << true << qint64(100000000000);
        QTest::newRow("past 64 bits") << packet(R"(,"maxPayload":1e19)") << true << qint64(1000000);
        QTest::newRow("negative") << packet(R"(,"maxPayload":-1)") << true << qint64(1000000);
        QTest::newRow("zero") << packet(R"(,"maxPayload":0)") << true << qint64(1000000);
        // Not cut down to 1: a limit that isn't whole counts as unusable.
        QTest::newRow("fraction") << packet(R"(,"maxPayload":1.5)") << true << qint64(1000000);
        QTest::newRow("text") << packet(R"(,"maxPayload":"1000")") << true << qint64(1000000);

        // Numbers are passed as text so that 25000.5 or 4294967296 reaches the decoder exactly as
        // written.
        const auto intervals = [](const char *interval, const char *timeout) {
            return QStringLiteral(R"({"sid":"s1","pingInterval":%1,"pingTimeout":%2})")
                .arg(QLatin1String(interval), QLatin1String(timeout));
        };
        QTest::newRow("ten minutes each") << intervals("600000", "600000") << true << qint64(0);
        QTest::newRow("interval past ten minutes") << intervals("600001", "20000") << false << qint64(0);
        QTest::newRow("timeout past ten minutes") << intervals("25000", "600001") << false << qint64(0);
        QTest::newRow("both at the int limit") << intervals("2147483647", "2147483647") << false << qint64(0);
        // 4294967296 is 2^32, which would wrap to 0 if narrowed to 32 bits.
        QTest::newRow("interval past 32 bits") << intervals("4294967296", "20000") << false << qint64(0);
        QTest::newRow("zero interval") << intervals("0", "20000") << false << qint64(0);
        QTest::newRow("fractional interval") << intervals("25000.5", "20000") << false << qint64(0);
        QTest::newRow("no session id")
            << QStringLiteral(R"({"pingInterval":25000,"pingTimeout":20000})") << false << qint64(0);
    }
    void openSettings()
    {
        QFETCH(QString, open);
        QFETCH(bool, accepted);
        QFETCH(qint64, maxPayload);

        const auto settings = EngineIo::decodeOpen(open);
        QCOMPARE(settings.has_value(), accepted);
        // A refused packet has nothing to read, so the 0 in its maxPayload column is never
        // compared.
        if (!settings)
            return;
        QCOMPARE(settings->maxPayload, maxPayload);
        QVERIFY(settings->silenceLimit() > 0);
        // The silence limit is in seconds and kMaxInterval in milliseconds; interval plus timeout
        // gives the factor of two.
        QVERIFY(settings->silenceLimit() <= 2 * EngineIo::OpenSettings::kMaxInterval / 1000.0);
    }
};

QTEST_GUILESS_MAIN(TestSocketIoPacket)
#include "tst_socketio_packet.moc"
