#pragma once

#include <QByteArray>
#include <QStringView>

// Appends compact JSON tokens to a buffer in the order they are given, so objects keep the key
// order of their writer. The caller supplies the structure; the writer takes care of commas and
// of escaping.
class JsonWriter
{
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // A C identifier (a property name, say), which never needs escaping.
    void identifierKey(const char *name);

    void string(QStringView text);
    void boolean(bool value);
    void integer(qint64 value);
    void unsignedInteger(quint64 value);
    // The shortest text that reads back as the same value. Infinity and NaN have no JSON form;
    // they are written as null.
    void number(double value);
    void number(float value);
    void null();

    const QByteArray &data() const { return m_out; }

private:
    void beforeValue();
    template <typename F> void floating(F value);

    QByteArray m_out;
    bool m_needsComma = false;
};
