#include "platform/json/JsonMapper.h"

#include "platform/json/JsonWriter.h"

#include <limits>
#include <optional>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QVariant>

namespace {
Q_LOGGING_CATEGORY(jsonLog, "lumora.json")

const QMetaObject *gadgetType(QMetaType type)
{
    // Enums and QObject pointers can have a meta-object as well, so the flag is what tells a
    // gadget from them.
    return type.flags().testFlag(QMetaType::IsGadget) ? type.metaObject() : nullptr;
}

bool isSequence(QMetaType type)
{
    // Asking for the id registers a list type's conversions the first time it is seen.
    return type.id() != QMetaType::UnknownType &&
           QMetaType::canConvert(type, QMetaType::fromType<QSequentialIterable>());
}

// ---- writing ----

void writeValue(JsonWriter &out, const QVariant &value);

// The property count includes inherited properties, base class first, and that is the order of the
// keys.
void writeGadget(JsonWriter &out, const QMetaObject &type, const void *gadget)
{
    out.beginObject();
    for (int i = 0; i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        out.identifierKey(property.name());
        writeValue(out, property.readOnGadget(gadget));
    }
    out.endObject();
}

// Plain types are settled by id; gadgets and lists have ids of their own and are recognised after
// the switch. An enum matches neither, so it ends up as null with a warning.
void writeValue(JsonWriter &out, const QVariant &value)
{
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        out.null();
        return;
    case QMetaType::Bool:
        out.boolean(value.toBool());
        return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        out.integer(value.toLongLong());
        return;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        out.unsignedInteger(value.toULongLong());
        return;
    case QMetaType::Double:
        out.number(value.toDouble());
        return;
    case QMetaType::Float:
        out.number(value.toFloat());
        return;
    case QMetaType::QString:
        out.string(value.toString());
        return;
    default:
        break;
    }
    if (const QMetaObject *gadget = gadgetType(type)) {
        writeGadget(out, *gadget, value.constData());
    } else if (isSequence(type)) {
        out.beginArray();
        for (const QVariant &element : value.value<QSequentialIterable>())
            writeValue(out, element);
        out.endArray();
    } else {
        qCWarning(jsonLog) << "no JSON form for a value of type" << type.name() << "- written as null";
        out.null();
    }
}

// ---- reading ----

// Where a value sits in the record, put together only when a line has to name it.
struct Where
{
    const Where *parent = nullptr;
    const char *member = nullptr; // set for a member; otherwise this is a list element
    qsizetype index = 0;

    // Builds the path from the root inwards: for a root type T, member "items", element 2 and
    // member "name" it gives "T.items[2].name".
    QString text() const
    {
        QString prefix = parent ? parent->text() : QString();
        if (member)
            return prefix.isEmpty() ? QString::fromLatin1(member) : prefix + u'.' + QLatin1StringView(member);
        return prefix + u'[' + QString::number(index) + u']';
    }
};

const char *jsonTypeName(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return "a bool";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "a string";
    case QJsonValue::Array:
        return "an array";
    case QJsonValue::Object:
        return "an object";
    default:
        return "null";
    }
}

class Reader
{
public:
    bool clean() const { return m_clean; }

    // Works on top of what the gadget already holds: a member that is absent or null leaves its
    // property alone, and a JSON member without a matching property is ignored without a log line.
    void readGadget(const QJsonObject &json, const QMetaObject &type, void *gadget, const Where &where)
    {
        for (int i = 0; i < type.propertyCount(); ++i) {
            const QMetaProperty property = type.property(i);
            const QJsonValue member = json.value(QLatin1StringView(property.name()));
            if (member.isUndefined() || member.isNull())
                continue;
            // The current value supplies the type to read and, for a nested gadget, the content
            // that stays where the JSON has no member.
            QVariant value = property.readOnGadget(gadget);
            if (read(member, value, Where{&where, property.name()}))
                property.writeOnGadget(gadget, std::move(value));
        }
    }

private:
    // Fills value (which holds its type and current content) from json. False when json does
    // not fit the type; value is then unusable and the mismatch has been logged.
    bool read(const QJsonValue &json, QVariant &value, const Where &where)
    {
        if (json.isNull() || json.isUndefined())
            return true;
        const QMetaType type = value.metaType();
        switch (type.id()) {
        case QMetaType::Bool:
            return json.isBool() ? assign(value, json.toBool()) : wrongType(json, type, where);
        case QMetaType::Int:
            return readInteger<int>(json, value, where);
        case QMetaType::UInt:
            return readInteger<uint>(json, value, where);
        case QMetaType::Short:
            return readInteger<short>(json, value, where);
        case QMetaType::UShort:
            return readInteger<ushort>(json, value, where);
        case QMetaType::Long:
            return readInteger<long>(json, value, where);
        case QMetaType::ULong:
            return readInteger<ulong>(json, value, where);
        case QMetaType::LongLong:
            return readInteger<qlonglong>(json, value, where);
        case QMetaType::ULongLong:
            return readInteger<qulonglong>(json, value, where);
        case QMetaType::SChar:
            return readInteger<signed char>(json, value, where);
        case QMetaType::UChar:
            return readInteger<uchar>(json, value, where);
        case QMetaType::Double:
            return json.isDouble() ? assign(value, json.toDouble()) : wrongType(json, type, where);
        case QMetaType::Float:
            return json.isDouble() ? assign(value, float(json.toDouble())) : wrongType(json, type, where);
        case QMetaType::QString:
            return json.isString() ? assign(value, json.toString()) : wrongType(json, type, where);
        default:
            break;
        }
        if (const QMetaObject *gadget = gadgetType(type)) {
            if (!json.isObject())
                return wrongType(json, type, where);
            readGadget(json.toObject(), *gadget, value.data(), where);
            return true;
        }
        if (isSequence(type))
            return json.isArray() ? readSequence(json.toArray(), value, where) : wrongType(json, type, where);
        qCWarning(jsonLog).noquote() << where.text() << "has the type" << type.name()
                                     << "which cannot be read from JSON; kept as it was";
        m_clean = false;
        return false;
    }

    // A new list, so elements missing from the array do not linger from the default.
    bool readSequence(const QJsonArray &json, QVariant &value, const Where &where)
    {
        QVariant list(value.metaType());
        // The meta-sequence describes the list type and not this one list, so it can be kept after
        // the temporary iterable is gone.
        const QMetaSequence sequence = list.value<QSequentialIterable>().metaContainer();
        if (!sequence.canAddValueAtEnd())
            return wrongType(json, value.metaType(), where);
        for (qsizetype i = 0; i < json.size(); ++i) {
            QVariant element(sequence.valueMetaType());
            // One unfit element gives up the whole list, and the property keeps its earlier
            // content: [1, "x", 3] for a list of int changes nothing and logs index 1. A gadget
            // element with a bad member inside does not count as unfit.
            if (!read(json.at(i), element, Where{&where, nullptr, i}))
                return false;
            // Copies from raw memory, so the element has to hold exactly the sequence's value
            // type.
            sequence.addValueAtEnd(list.data(), element.constData());
        }
        value = std::move(list);
        return true;
    }

    template <typename N> bool readInteger(const QJsonValue &json, QVariant &value, const Where &where)
    {
        const auto whole = wholeNumber(json);
        if (!whole || !inRange<N>(*whole))
            return wrongType(json, value.metaType(), where);
        return assign(value, N(*whole));
    }

    static std::optional<qint64> wholeNumber(const QJsonValue &json)
    {
        if (!json.isDouble())
            return std::nullopt;
        // toInteger() is exact for the whole numbers JSON can carry and gives up on fractions.
        const qint64 whole = json.toInteger();
        // For 2.5 toInteger() returns its default of 0, which differs from 2.5, so the number is
        // refused; a real 0 compares equal and passes.
        if (double(whole) != json.toDouble())
            return std::nullopt;
        return whole;
    }

    template <typename N> static bool inRange(qint64 number)
    {
        if constexpr (std::is_signed_v<N>)
            return number >= qint64(std::numeric_limits<N>::lowest()) &&
                   number <= qint64(std::numeric_limits<N>::max());
        else
            return number >= 0 && quint64(number) <= quint64(std::numeric_limits<N>::max());
    }

    template <typename V> static bool assign(QVariant &target, V &&value)
    {
        target = QVariant::fromValue(std::forward<V>(value));
        return true;
    }

    bool wrongType(const QJsonValue &json, QMetaType expected, const Where &where)
    {
        qCWarning(jsonLog).noquote() << where.text() << "expects" << expected.name() << "but JSON has"
                                     << jsonTypeName(json) << "- kept as it was";
        m_clean = false;
        return false;
    }

    // Goes false at the first mismatch at any depth and is not set back, so each record needs a
    // fresh Reader.
    bool m_clean = true;
};

} // namespace

namespace JsonMapper {

// The pointer carries no type, so type has to be the meta-object of the very gadget it points to;
// the properties are read straight through it.
QByteArray toJson(const QMetaObject &type, const void *gadget)
{
    JsonWriter out;
    writeGadget(out, type, gadget);
    return out.data();
}

// False does not mean the gadget is unchanged: the members that fitted have been written by then.
// A caller that wants all or nothing should read into a copy.
bool fromJson(const QJsonObject &json, const QMetaObject &type, void *gadget)
{
    Reader reader;
    reader.readGadget(json, type, gadget, Where{nullptr, type.className()});
    return reader.clean();
}

bool fromJson(const QByteArray &json, const QMetaObject &type, void *gadget)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(jsonLog).noquote() << "a" << type.className() << "record needs a JSON object:"
                                     << (error.error != QJsonParseError::NoError
                                             ? error.errorString()
                                             : QStringLiteral("other JSON value"));
        return false;
    }
    return fromJson(document.object(), type, gadget);
}

} // namespace JsonMapper
