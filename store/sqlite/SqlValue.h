#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <variant>

// One column value as the engine gives it: NULL, INTEGER (as a 32-bit int), REAL, TEXT or BLOB.
using SqlValue = std::variant<std::monostate, int, double, QString, QByteArray>;

// NULL becomes an invalid QVariant.
inline QVariant toVariant(const SqlValue &value)
{
    return std::visit(
        [](const auto &v) -> QVariant {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return {};
            else
                return QVariant::fromValue(v);
        },
        value);
}
