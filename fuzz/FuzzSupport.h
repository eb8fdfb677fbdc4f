#pragma once

// What the fuzz targets share: a Qt application object, quiet logging, a scratch folder for the
// readers that take a file, and the checks a target makes beyond "it did not crash".
#include "platform/json/JsonMapper.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

// The input as the text a reader would get from the same bytes.
QString text(const uint8_t *data, size_t size);
QByteArray bytes(const uint8_t *data, size_t size);

// A path in this process's scratch folder (in memory where the machine has /dev/shm).
QString scratchPath(const QString &name);
// Writes the input to that path; false (and the input skipped) when it cannot.
bool writeScratch(const QString &path, const uint8_t *data, size_t size);
// Removes every file of the scratch folder, so no input leaves anything for the next.
void clearScratch();

// Stops the run as a finding, with the condition that failed.
[[noreturn]] void fail(const char *what, const char *file, int line);

// A record written, read back and written again gives the same JSON: the mapper's own form is a
// fixed point.
template <typename T> bool mapsBack(const T &record)
{
    const QByteArray once = JsonMapper::toJson(record);
    T again;
    return JsonMapper::fromJson(once, again) && JsonMapper::toJson(again) == once;
}

} // namespace Fuzz

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            Fuzz::fail(#condition, __FILE__, __LINE__);                                                      \
    } while (false)
