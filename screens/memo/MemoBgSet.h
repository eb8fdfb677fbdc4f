#pragma once

#include "screens/memo/TMemoBg.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// The memo backgrounds of a run in the server's order (the picker's and the unlock order), and
// the bookkeeping of which the user has unlocked, used and already seen, kept in the preferences.
class MemoBgSet
{
public:
    QList<TMemoBg> MemoBgs;

    bool isEmpty() const { return MemoBgs.isEmpty(); }
    // The first background with the id; when none has it, the first of the list (null if empty).
    const TMemoBg *GetMemoBgByID(const QString &id) const;
    TMemoBg *find(const QString &id);

    static bool MemoBGUnlocked(const QString &id);
    static void UnclockMemoBg(const QString &id);
    static bool MemoBGUsed(const QString &id);
    static void SetMemoBGUsed(const QString &id);
    // Locked, not unlocked and still before their end, in list order.
    QStringList GetLockedMemoBg(const QDateTime &now) const;
    // Whether it is offered (or, locked, can be unlocked) at now: before its end date.
    static bool beforeEnd(const TMemoBg &bg, const QDateTime &now);

    void SaveListBGCurrent() const;
    static void SaveTextListBG(const QString &text);
    static QString ReadTextListBG();

    // The new-background check of an opening after the first: the ids seen for the first time,
    // in list order; the list of known ids then holds them. The gauge starts again when one of
    // them is locked and the gauge is full. The popup text is the last new one's, when limited.
    struct NewOnes
    {
        QStringList ids;
        bool anyLocked = false;
        QString limitedText;
        // The new-background popup shows (also after a check that was cut short).
        bool show = false;
    };
    NewOnes checkNew() const;
};
