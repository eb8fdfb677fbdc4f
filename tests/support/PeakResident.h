#pragma once

// How much the process's peak resident memory grows over a stretch of a test, from
// /proc/self/status (Linux): what a hostile file or picture costs before it is refused.
#include <QByteArray>
#include <QFile>

class PeakResident
{
public:
    // Starts the stretch: writing 5 to clear_refs resets the peak (VmHWM) to what is resident now.
    PeakResident()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        m_started = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        m_before = statusKb("VmRSS");
    }
    // Whether the peak could be reset and read.
    bool started() const { return m_started && m_before > 0; }
    // The peak's growth since the start, in kB.
    qint64 growthKb() const { return statusKb("VmHWM") - m_before; }

private:
    // A line of /proc/self/status in kB ("VmRSS", "VmHWM").
    static qint64 statusKb(const char *field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray prefix = QByteArray(field) + ':';
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(prefix))
                return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }

    bool m_started = false;
    qint64 m_before = 0;
};
