#pragma once

#include <QString>

// Typed access to the app's preferences. Writes are not saved at once: the store flushes them
// itself; only Me saves after each write.
class DataSave
{
public:
    static void SaveDataWithTypeInt(const QString &key, int value);
    static void SaveDataWithTypeString(const QString &key, const QString &value);
    static void SaveDataWithTypeFloat(const QString &key, float value);

    static int GetDataWithTypeInt(const QString &key);
    static QString GetDataWithTypeString(const QString &key);
    static float GetDataTypeFloat(const QString &key);

    // Write only when the key is absent: a default that never overwrites.
    static void CheckDataTypeInt(const QString &key, int value);
    static void CheckDataTypeString(const QString &key, const QString &value);
    static void CheckDataTypeFloat(const QString &key, float value);

    static void SaveBookShelfFirst(const QString &key, const QString &value);
    static QString GetBookShelfFirst(const QString &key);

    static bool HasKey(const QString &key);
};
