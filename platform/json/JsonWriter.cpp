#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <iterator>

void JsonWriter::beginObject()
{
    beforeValue();
    m_out += '{';
    m_needsComma = false;
}

void JsonWriter::endObject()
{
    m_out += '}';
    m_needsComma = true;
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_out += '[';
    m_needsComma = false;
}

void JsonWriter::endArray()
{
    m_out += ']';
    m_needsComma = true;
}

void JsonWriter::identifierKey(const char *name)
{
    // The comma goes before the key, and clearing the flag afterwards keeps another from landing
    // after the colon: two members come out as {"a":1,"b":2}.
    beforeValue();
    m_out += '"';
    m_out += name;
    m_out += "\":";
    m_needsComma = false;
}

void JsonWriter::string(QStringView text)
{
    beforeValue();
    m_out += '"';
    // Escape by code unit; everything else goes out as UTF-8, surrogate pairs included.
    qsizetype plainStart = 0;
    auto flushPlain = [&](qsizetype end) { m_out += text.mid(plainStart, end - plainStart).toUtf8(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char *escape = nullptr;
        switch (c) {
        case u'"':
            escape = "\\\"";
            break;
        case u'\\':
            escape = "\\\\";
            break;
        case u'\b':
            escape = "\\b";
            break;
        case u'\f':
            escape = "\\f";
            break;
        case u'\n':
            escape = "\\n";
            break;
        case u'\r':
            escape = "\\r";
            break;
        case u'\t':
            escape = "\\t";
            break;
        default:
            break;
        }
        if (!escape && c >= 0x20 && !QChar::isSurrogate(c))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        flushPlain(i);
        if (escape)
            m_out += escape;
        else // a control character, or half a surrogate pair, which UTF-8 cannot carry
            m_out += "\\u" + QByteArray::number(int(c), 16).rightJustified(4, '0');
        plainStart = i + 1;
    }
    flushPlain(text.size());
    m_out += '"';
    m_needsComma = true;
}

void JsonWriter::boolean(bool value)
{
    beforeValue();
    m_out += value ? "true" : "false";
    m_needsComma = true;
}

void JsonWriter::integer(qint64 value)
{
    beforeValue();
    m_out += QByteArray::number(value);
    m_needsComma = true;
}

void JsonWriter::unsignedInteger(quint64 value)
{
    beforeValue();
    m_out += QByteArray::number(value);
    m_needsComma = true;
}

void JsonWriter::number(double value)
{
    floating(value);
}

void JsonWriter::number(float value)
{
    floating(value);
}

template <typename F> void JsonWriter::floating(F value)
{
    if (!std::isfinite(value)) {
        null();
        return;
    }
    beforeValue();
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    m_out.append(text, end - text);
    m_needsComma = true;
}

void JsonWriter::null()
{
    beforeValue();
    m_out += "null";
    m_needsComma = true;
}

void JsonWriter::beforeValue()
{
    if (m_needsComma)
        m_out += ',';
}
