// prefs.json as the disk may hold it after a hand edit or a damaged write: whatever loads must
// save and load again unchanged, key by key and type by type.
#include "fuzz/FuzzSupport.h"
#include "platform/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

struct Value
{
    bool present;
    int integer;
    float number;
    QString text;
    bool operator==(const Value &) const = default;
};

Value valueOf(const Preferences &prefs, const QString &key)
{
    // Fallbacks no loaded value of another type can equal.
    return {prefs.hasKey(key), prefs.getInt(key, std::numeric_limits<int>::min()),
            prefs.getFloat(key, -std::numeric_limits<float>::max()),
            prefs.getString(key, QStringLiteral("\x01absent"))};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::clearScratch();
    const QString path = Fuzz::scratchPath(QStringLiteral("prefs.json"));
    if (!Fuzz::writeScratch(path, data, size))
        return 0;
    const QStringList keys = QJsonDocument::fromJson(Fuzz::bytes(data, size)).object().keys();

    QList<Value> loaded;
    {
        Preferences prefs(path);
        for (const QString &key : keys)
            loaded.append(valueOf(prefs, key));
        FUZZ_CHECK(prefs.save());
    }
    const Preferences again(path);
    for (qsizetype i = 0; i < keys.size(); ++i)
        FUZZ_CHECK(valueOf(again, keys.at(i)) == loaded.at(i));
    return 0;
}
