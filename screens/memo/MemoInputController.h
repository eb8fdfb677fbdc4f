#pragma once

#include <QColor>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The editor's read-only body view: the text with every web address drawn as a link in the
// link colour, which a tap opens in the device's browser.
class MemoInputController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    // What counts as a web address in a memo: "http(s)?://([\w-]+\.)+[\w-]+(/[\w- ./?%&=]*)?", its
    // hyphen in the last class written out as a hyphen (PCRE reads "\w- " as a broken range).
    static inline const QString RegexURL =
        QStringLiteral(R"(http(s)?://([\w-]+\.)+[\w-]+(/[\w\- ./?%&=]*)?)");
    static inline const QColor kLinkColor = QColor(156, 203, 194, 255);

    using QObject::QObject;

    // The text as rich text for a Text item: everything escaped, line breaks kept, the addresses
    // as links.
    Q_INVOKABLE static QString linkedText(const QString &text);
    // Opens a link of the view; only what the pattern matches, whatever the view hands in.
    Q_INVOKABLE static bool openLink(const QString &link);
};
