#pragma once

#include <QString>

// The preference keys of the memo screen and its backgrounds. The strings are what stored files
// hold (their spellings included): never change one.
namespace MemoKeys {

// 1 once the memo tutorial was finished; absent, it shows when the screen opens.
inline const QString MemoTutorial = QStringLiteral("memoTutorial");
// 0 until the screen was opened once, then 1.
inline const QString Firts = QStringLiteral("Firts");
// The friendship gauge, 0 to 100 in steps of 5.
inline const QString Heart = QStringLiteral("Heart");
// Present once the gauge popup was shown.
inline const QString FirstFSPoint = QStringLiteral("FirstFSPoint");
// The day ("yyyy-MM-dd") the header art last changed, and its index 0 to 4.
inline const QString ListArtChangedDate = QStringLiteral("ListArtChangedDate");
inline const QString ListArtChangedId = QStringLiteral("ListArtChangedId");

// "{id}" for every background the user unlocked, in unlock order.
inline const QString UnlockedBg = QStringLiteral("UNLOCKED_BG");
// "{id}" for every background marked as used.
inline const QString UsedBg = QStringLiteral("USED_BG");
// "|id" for every background id seen so far.
inline const QString ListMemoBG = QStringLiteral("ListMemoBG");
// 1 while a new-background check has found new ids and not yet finished.
inline const QString CheckListLockNewBG = QStringLiteral("CheckListLockNewBG");

} // namespace MemoKeys
