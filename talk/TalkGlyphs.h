#pragma once

#include <QObject>
#include <QQuickImageProvider>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// Colour emoji drawn once into a picture and shared by every bubble that shows them: painting
// such a glyph decodes and scales the font's bitmap each time, which a cached picture does not.
class TalkGlyphs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static inline const QString kProviderName = QStringLiteral("talkglyph");

    // The address of `text` drawn at `pixelSize`, rendered `scale` times larger for dense screens;
    // installs the picture provider on the engine on first use.
    Q_INVOKABLE QUrl source(const QString &text, int pixelSize, int scale) const;

    // The text as styled text whose emoji are the shared colour pictures, inline and sized as
    // the font would lay them out; empty when the text has no emoji (it then draws as plain
    // text). The text fonts hold outline shapes of many emoji, which a Text would pick first.
    Q_INVOKABLE QString inlineEmoji(const QString &text, int pixelSize, int scale) const;
};

// The font of the emoji pictures: the colour font first, then the app's.
QFont emojiFont(int pixelSize);

// Renders "<pixelSize>/<scale>/<text>" as a line of text would lay it out.
class TalkGlyphPictures final : public QQuickImageProvider
{
public:
    TalkGlyphPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
