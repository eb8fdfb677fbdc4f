// Clip lengths read from WAV files, well-formed and broken ones.
#include "sound/SoundClip.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <sys/resource.h>

namespace {

// Builds WAV files in memory, loads each through SoundClip::fromWavFile and checks the clip's
// length in seconds, or that a null clip comes back. The bytes are nested from the inside out: a
// format body goes into a chunk, chunks go into a RIFF wrapper, and the result is one row of the
// data table. Each row is written to a temporary file and loaded under a lowered address-space
// limit, so that allocating the 4 GiB some rows declare fails.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The declared size is written as given, so a header can disagree with its body. Padding follows
// the real body and is not counted: "abc" declares 3 and takes 4 + 4 + 3 + 1 = 12 bytes.
QByteArray chunk(const char *id, const QByteArray &body, quint32 declaredSize)
{
    QByteArray out = QByteArray(id, 4) + le32(declaredSize) + body;
    if (body.size() % 2)
        out += '\0';
    return out;
}

QByteArray chunk(const char *id, const QByteArray &body)
{
    return chunk(id, body, quint32(body.size()));
}

// Mono 8-bit PCM at the given byte rate, with extra bytes after the 16 the format needs.
QByteArray format(quint32 byteRate, const QByteArray &extra = {})
{
    QByteArray f;
    f += QByteArray::fromHex("0100"
                             "0100"); // PCM, one channel
    f += le32(byteRate);              // sample rate
    f += le32(byteRate);              // byte rate
    f += QByteArray::fromHex("0100"
                             "0800"); // block align 1, 8 bits
    return f + extra;
}

// The outer size counts the bytes really present plus 4 for "WAVE", so it stays true even when a
// chunk inside declares a false one.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// Lowers the address-space limit for its lifetime, so that a read sized by a file's word
// fails here as it would on a phone instead of passing on a large machine.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 headroom)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        QFile statm(QStringLiteral("/proc/self/statm"));
        const qint64 pages =
            statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(0).toLongLong() : 0;
        // Only the soft limit is lowered; keeping the hard one lets the destructor raise it back
        // without privileges.
        rlimit limited = m_saved;
        limited.rlim_cur = rlim_t(pages * 4096 + headroom);
        // Stays false if the process size could not be read, the new limit would not be lower, or
        // the call failed; the destructor then leaves the limit alone.
        m_active = pages > 0 && (m_saved.rlim_cur == RLIM_INFINITY || limited.rlim_cur < m_saved.rlim_cur) &&
                   setrlimit(RLIMIT_AS, &limited) == 0;
    }
    ~AddressSpaceLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_AS, &m_saved);
    }
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};

} // namespace

class TestSoundClip : public QObject
{
    Q_OBJECT

private slots:
    void length_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<double>("seconds"); // negative: not a clip

        const QByteArray second = chunk("data", QByteArray(8000, '\x80'));
        QTest::newRow("plain PCM") << riff(chunk("fmt ", format(8000)) + second) << 1.0;
        QTest::newRow("format with its extension size")
            << riff(chunk("fmt ", format(8000, QByteArray(2, '\0'))) + second) << 1.0;
        QTest::newRow("extensible format")
            << riff(chunk("fmt ", format(8000, QByteArray(24, '\x01'))) + second) << 1.0;
        QTest::newRow("odd format chunk is padded") << riff(chunk("fmt ", format(8000, "x")) + second) << 1.0;
        QTest::newRow("odd list chunk before the data")
            << riff(chunk("fmt ", format(4000)) + chunk("LIST", "abc") + second) << 2.0;
        // 16000 declared bytes at 8000 a second give 2.0, though only 4 follow.
        QTest::newRow("data size counts, not the bytes present")
            << riff(chunk("fmt ", format(8000)) + chunk("data", QByteArray(4, '\0'), 16000)) << 2.0;
        QTest::newRow("data before the format") << riff(second + chunk("fmt ", format(8000))) << -1.0;
        QTest::newRow("format too short") << riff(chunk("fmt ", format(8000).left(14)) + second) << -1.0;
        // The cut leaves the 8-byte chunk header, which still declares 16, and half of the format.
        QTest::newRow("format cut off") << riff(chunk("fmt ", format(8000)).left(16)) << -1.0;
        QTest::newRow("zero byte rate") << riff(chunk("fmt ", format(0)) + second) << -1.0;
        QTest::newRow("format size of 4 GiB") << riff(chunk("fmt ", QByteArray(), 0xffffffff)) << -1.0;
        QTest::newRow("format size of 4 GiB before real chunks")
            << riff(chunk("fmt ", format(8000), 0xfffffff0) + second) << -1.0;
        // The size is odd, so rounding it up in 32 bits would wrap to 0 and lead straight to the
        // data chunk, giving 1.0 instead of a refusal.
        QTest::newRow("list size of 4 GiB")
            << riff(chunk("fmt ", format(8000)) + chunk("LIST", {}, 0xffffffff) + second) << -1.0;
        QTest::newRow("not RIFF") << QByteArray("RIFX") + riff(second).mid(4) << -1.0;
        QTest::newRow("empty") << QByteArray() << -1.0;
    }
    void length()
    {
        QFETCH(QByteArray, file);
        QFETCH(double, seconds);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.wav"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();

        // Must be set before the load; an expected message that never comes fails the test, so
        // broken files have to warn as well as give a null clip.
        if (seconds < 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a PCM WAV file")));
        SoundClip clip;
        {
            // The inner scope lifts the limit before the comparisons, while the clip outlives it.
            const AddressSpaceLimit limit(512 * 1024 * 1024);
            QVERIFY(limit.active());
            clip = SoundClip::fromWavFile(QStringLiteral("call"), path);
        }
        QCOMPARE(clip.isNull(), seconds < 0);
        if (seconds >= 0) {
            QCOMPARE(clip.length, seconds);
            QCOMPARE(clip.name, QStringLiteral("call"));
        }
    }
};

QTEST_GUILESS_MAIN(TestSoundClip)
#include "tst_sound_clip.moc"
