#pragma once

#include "platform/devices/KeychainSecretStore.h"

#include <QTest>

#include <optional>

// The store's answer for the key, waited for as the app's callers wait for it.
inline std::optional<QString> readBack(KeychainSecretStore &store, const QString &key)
{
    std::optional<QString> value;
    bool answered = false;
    store.read(key, [&](const std::optional<QString> &found) {
        value = found;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, 10000))
        return QStringLiteral("<no answer>");
    return value;
}
