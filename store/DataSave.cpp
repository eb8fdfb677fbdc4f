/*
 * Passes static calls on to the engine's Preferences, with separate methods for int, string and
 * float, and keeps no state of its own. The engine must exist before any of them is called. The
 * getters give no default of their own, so the result for an absent key is left to Preferences.
 */
#include "store/DataSave.h"

#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace {
Preferences &prefs()
{
    return Engine::instance()->preferences();
}
} // namespace

void DataSave::SaveDataWithTypeInt(const QString &key, int value)
{
    prefs().setInt(key, value);
}

void DataSave::SaveDataWithTypeString(const QString &key, const QString &value)
{
    prefs().setString(key, value);
}

void DataSave::SaveDataWithTypeFloat(const QString &key, float value)
{
    prefs().setFloat(key, value);
}

int DataSave::GetDataWithTypeInt(const QString &key)
{
    return prefs().getInt(key);
}

QString DataSave::GetDataWithTypeString(const QString &key)
{
    return prefs().getString(key);
}

float DataSave::GetDataTypeFloat(const QString &key)
{
    return prefs().getFloat(key);
}

// Presence decides, not the value: a key that holds 0 keeps it when this is called with 5.
void DataSave::CheckDataTypeInt(const QString &key, int value)
{
    if (!prefs().hasKey(key))
        prefs().setInt(key, value);
}

void DataSave::CheckDataTypeString(const QString &key, const QString &value)
{
    if (!prefs().hasKey(key))
        prefs().setString(key, value);
}

void DataSave::CheckDataTypeFloat(const QString &key, float value)
{
    if (!prefs().hasKey(key))
        prefs().setFloat(key, value);
}

// The key is used unchanged in the same string store, so it must not clash with other keys.
void DataSave::SaveBookShelfFirst(const QString &key, const QString &value)
{
    SaveDataWithTypeString(key, value);
}

QString DataSave::GetBookShelfFirst(const QString &key)
{
    return GetDataWithTypeString(key);
}

bool DataSave::HasKey(const QString &key)
{
    return prefs().hasKey(key);
}
