/*
 * Looks up memo backgrounds and keeps the user's history with them as texts in the preferences.
 * Unlocked and used ids are stored in braces, as in "{3}{12}", and known ids behind bars, as in
 * "|3|12". checkNew() compares MemoBgs with the known list and extends it; GetLockedMemoBg()
 * combines the records, the unlocked text and the end dates.
 */
#include "screens/memo/MemoBgSet.h"

#include "platform/DateText.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "screens/memo/MemoKeys.h"

namespace {

Preferences &prefs()
{
    return Engine::instance()->preferences();
}

// The braces make a substring search exact: "{1}" is not found in "{12}", while a bare "1" would
// be.
QString braced(const QString &id)
{
    return u'{' + id + u'}';
}

} // namespace

// The pointer refers into MemoBgs and holds until that list is changed.
const TMemoBg *MemoBgSet::GetMemoBgByID(const QString &id) const
{
    for (const TMemoBg &bg : MemoBgs)
        if (bg.memo_background_id == id)
            return &bg;
    return MemoBgs.isEmpty() ? nullptr : &MemoBgs.first();
}

// Unlike GetMemoBgByID(), an unknown id gives null and not the first background.
TMemoBg *MemoBgSet::find(const QString &id)
{
    for (TMemoBg &bg : MemoBgs)
        if (bg.memo_background_id == id)
            return &bg;
    return nullptr;
}

bool MemoBgSet::MemoBGUnlocked(const QString &id)
{
    return prefs().getString(MemoKeys::UnlockedBg).contains(braced(id));
}

void MemoBgSet::UnclockMemoBg(const QString &id)
{
    prefs().setString(MemoKeys::UnlockedBg, prefs().getString(MemoKeys::UnlockedBg) + braced(id));
}

bool MemoBgSet::MemoBGUsed(const QString &id)
{
    return prefs().getString(MemoKeys::UsedBg).contains(braced(id));
}

void MemoBgSet::SetMemoBGUsed(const QString &id)
{
    // Tested first so that repeated use does not lengthen the stored text.
    if (!MemoBGUsed(id))
        prefs().setString(MemoKeys::UsedBg, prefs().getString(MemoKeys::UsedBg) + braced(id));
}

bool MemoBgSet::beforeEnd(const TMemoBg &bg, const QDateTime &now)
{
    // The end is exclusive: at the very moment of end_date the background is over.
    const QDateTime end = DateText::parse(bg.end_date);
    // An end the app cannot read does not hide a background.
    return !end.isValid() || now < end;
}

QStringList MemoBgSet::GetLockedMemoBg(const QDateTime &now) const
{
    QStringList ids;
    for (const TMemoBg &bg : MemoBgs)
        if (bg.isLocked() && !MemoBGUnlocked(bg.memo_background_id) && beforeEnd(bg, now))
            ids.append(bg.memo_background_id);
    return ids;
}

void MemoBgSet::SaveListBGCurrent() const
{
    // Each id gets a leading bar, so checkNew() can append to the stored text in the same form.
    QString text;
    for (const TMemoBg &bg : MemoBgs)
        text += u'|' + bg.memo_background_id;
    prefs().setString(MemoKeys::ListMemoBG, text);
}

void MemoBgSet::SaveTextListBG(const QString &text)
{
    // An empty text leaves the stored list as it is.
    if (!text.isEmpty())
        prefs().setString(MemoKeys::ListMemoBG, text);
}

QString MemoBgSet::ReadTextListBG()
{
    return prefs().getString(MemoKeys::ListMemoBG);
}

MemoBgSet::NewOnes MemoBgSet::checkNew() const
{
    NewOnes found;
    QString text = ReadTextListBG();
    const QStringList known = text.split(u'|');
    const TMemoBg *last = nullptr;
    for (const TMemoBg &bg : MemoBgs) {
        // The second test keeps an id that occurs twice in the list from being reported twice.
        if (known.contains(bg.memo_background_id) || found.ids.contains(bg.memo_background_id))
            continue;
        found.ids.append(bg.memo_background_id);
        // Raised before the extended list is saved. If the app stops in between, the next check
        // still finds 1 here and shows the popup.
        prefs().setInt(MemoKeys::CheckListLockNewBG, 1);
        text += u'|' + bg.memo_background_id;
        last = &bg;
        found.anyLocked = found.anyLocked || bg.lock_memo_background == QLatin1String("1");
    }
    if (prefs().getInt(MemoKeys::CheckListLockNewBG) == 1) {
        SaveTextListBG(text);
        prefs().setInt(MemoKeys::CheckListLockNewBG, 0);
        found.show = true;
    }
    // last stays null when the popup shows just because of a leftover mark; limitedText is then
    // empty.
    if (last && last->limited == QLatin1String("1"))
        found.limitedText = last->description;
    return found;
}
