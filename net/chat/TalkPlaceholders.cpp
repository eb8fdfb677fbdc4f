/*
 * Puts the stored nickname, or a default one, into character lines.
 */
#include "net/chat/TalkPlaceholders.h"

#include "store/DataSave.h"
#include "store/PrefKeys.h"

QString TalkPlaceholders::userName()
{
    if (!DataSave::HasKey(PrefKeys::UserName))
        return NO_NAME;
    return cutName(DataSave::GetDataWithTypeString(PrefKeys::UserName));
}

QString TalkPlaceholders::cutName(const QString &name)
{
    if (name.size() <= kMaxNameLength)
        return name;
    // Sizes count UTF-16 units: if the tenth is the first half of a pair, the cut falls at 9 and
    // drops that character whole.
    const int length = name.at(kMaxNameLength - 1).isHighSurrogate() ? kMaxNameLength - 1 : kMaxNameLength;
    return name.left(length);
}

QString TalkPlaceholders::fillNameSan(const QString &line)
{
    const QString san = QStringLiteral("さん");
    if (!line.contains(NAME))
        return line;
    return QString(line).replace(NAME + san, userName() + san);
}
