#pragma once

#include <QString>

class QFont;
class QObject;
class QSizeF;

// Label texts cut with an ellipsis. The label is any object with a "text" property (a QML Text
// or TextField); the Alarm variant also reads its "font", "width", "height" and "wrapMode".
class TextExtension
{
public:
    // Cut at the first line feed or after nine characters, marked with "...".
    static void SetTextWithEllipsis(QObject *label, const QString &s);
    // The characters that fit the label, followed by "…" when some do not.
    static void SetTextWithEllipsisAlarm(QObject *label, const QString &s);

    static QString withEllipsis(const QString &s);
    static QString withEllipsisToFit(const QString &s, const QFont &font, const QSizeF &box, bool wrap);
    // How many UTF-16 code units of s are drawn inside box.
    static qsizetype visibleCharacters(const QString &s, const QFont &font, const QSizeF &box, bool wrap);
};
