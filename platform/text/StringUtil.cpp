#include "platform/text/StringUtil.h"

#include <array>

namespace {
struct Entity
{
    QStringView character;
    QStringView entity;
};

// Order matters, the same both ways: the ampersand goes first when encoding, so the entities
// written after it stay intact, and first when decoding, so a doubly encoded entity decodes one
// level further.
constexpr std::array<Entity, 7> kEntities{{
    {u"&", u"&amp;"},
    {u"\"", u"&quot;"},
    {u"'", u"&#x27;"},
    {u"<", u"&lt;"},
    {u">", u"&gt;"},
    {u"/", u"&#x2F;"},
    {u"`", u"&#96;"},
}};
} // namespace

QString StringUtil::escape(const QString &text)
{
    QString out = text;
    out.replace(u'\\', QChar(0xFF3C));
    for (const auto &[character, entity] : kEntities)
        out.replace(character.toString(), entity.toString());
    return out;
}

QString StringUtil::unescape(const QString &text)
{
    QString out = text;
    for (const auto &[character, entity] : kEntities)
        out.replace(entity.toString(), character.toString());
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
