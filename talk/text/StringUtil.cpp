#include "StringUtil.h"

#include <array>
#include <utility>

namespace {
using Pair = std::pair<QStringView, QStringView>;

// Order matters: the ampersand goes first when encoding, so the entities written after it stay
// intact, and first when decoding, so a doubly encoded entity decodes one level further.
constexpr std::array<Pair, 7> kEscapes{{
    {u"&", u"&amp;"},
    {u"\"", u"&quot;"},
    {u"'", u"&#x27;"},
    {u"<", u"&lt;"},
    {u">", u"&gt;"},
    {u"/", u"&#x2F;"},
    {u"`", u"&#96;"},
}};

constexpr std::array<Pair, 7> kUnescapes{{
    {u"&amp;", u"&"},
    {u"&quot;", u"\""},
    {u"&#x27;", u"'"},
    {u"&lt;", u"<"},
    {u"&gt;", u">"},
    {u"&#x2F;", u"/"},
    {u"&#96;", u"`"},
}};
} // namespace

QString StringUtil::escape(const QString &text)
{
    QString out = text;
    out.replace(u'\\', QChar(0xFF3C));
    for (const auto &[from, to] : kEscapes)
        out.replace(from.toString(), to.toString());
    return out;
}

QString StringUtil::unescape(const QString &text)
{
    QString out = text;
    for (const auto &[from, to] : kUnescapes)
        out.replace(from.toString(), to.toString());
    return out;
}

QString StringUtil::checkNullToEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

bool StringUtil::checkNull(const QString &text)
{
    return !text.isNull();
}

bool StringUtil::isNotNullOrNotEmpty(const QString &text)
{
    return !text.isEmpty();
}
