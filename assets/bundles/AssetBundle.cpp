/*
 * Reads the index of a tar archive by hopping from header to header, without reading the file
 * contents. readIndex() checks each header against the device's size before it moves on, and
 * open() wraps the resulting list with the path, address and version. The bundle keeps offsets
 * only and no open file.
 */
#include "assets/bundles/AssetBundle.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr qint64 kBlock = 512;

// A tar number: octal digits, ended by NUL or space; none when it is anything else or too big.
std::optional<qint64> octal(const char *field, int length)
{
    // The check before each step keeps value * 8 + 7 within qint64. A field without digits gives
    // none, not 0; "00000001750" gives 1000.
    qint64 value = 0;
    int i = 0;
    while (i < length && field[i] == ' ')
        ++i;
    bool any = false;
    for (; i < length && field[i] >= '0' && field[i] <= '7'; ++i) {
        if (value > (std::numeric_limits<qint64>::max() >> 3))
            return std::nullopt;
        value = value * 8 + (field[i] - '0');
        any = true;
    }
    if (!any || (i < length && field[i] != '\0' && field[i] != ' '))
        return std::nullopt;
    return value;
}

// A name that fills its whole field has no closing NUL, so the length bounds the scan.
QString text(const char *field, int length)
{
    return QString::fromUtf8(field, qstrnlen(field, length));
}

} // namespace

std::optional<QList<AssetBundle::Entry>> AssetBundle::readIndex(QIODevice &device)
{
    const qint64 total = device.size();
    QList<Entry> entries;
    qint64 at = 0;
    while (true) {
        // An archive that stops without a zero block ends here as broken, as does one whose last
        // padding runs past the end.
        if (at + kBlock > total || !device.seek(at))
            return std::nullopt;
        char header[kBlock];
        if (device.read(header, kBlock) != kBlock)
            return std::nullopt;
        // A zero block ends the archive.
        if (std::all_of(header, header + kBlock, [](char c) { return c == '\0'; }))
            return entries.isEmpty() ? std::nullopt : std::optional(entries);
        const std::optional<qint64> size = octal(header + 124, 12);
        // Refusing sizes above the total first keeps the sums below from overflowing.
        if (!size || *size > total)
            return std::nullopt;
        const qint64 data = at + kBlock;
        // Contents are padded to whole blocks: 1000 bytes after a header at 0 start at 512 and
        // take 1024, so the next header is at 1536. An empty file adds nothing, yet the header
        // still moves the loop on.
        const qint64 next = data + (*size + kBlock - 1) / kBlock * kBlock;
        if (data + *size > total)
            return std::nullopt;
        const char type = header[156];
        // Regular files only; folders and the rest are passed over.
        if (type == '0' || type == '\0') {
            if (entries.size() >= kMaxEntries)
                return std::nullopt;
            QString name = text(header, 100);
            // Only headers with this mark have a prefix field, which holds the front of a long
            // path: prefix "a/b" and name "c.png" give "a/b/c.png".
            if (std::memcmp(header + 257, "ustar", 5) == 0) {
                const QString prefix = text(header + 345, 155);
                if (!prefix.isEmpty())
                    name = prefix + u'/' + name;
            }
            entries.append({name, data, *size});
        }
        at = next;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::open(const QString &path, const QString &address, int version)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    std::optional<QList<Entry>> entries = readIndex(file);
    if (!entries)
        return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    bundle->m_address = address;
    bundle->m_version = version;
    bundle->m_path = path;
    bundle->m_entries = std::move(*entries);
    return bundle;
}

QStringList AssetBundle::names() const
{
    QStringList list;
    for (const Entry &entry : m_entries)
        list.append(entry.name);
    return list;
}
