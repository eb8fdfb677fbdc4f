import QtQuick
import Lumora.talk

// A colour emoji drawn from the shared picture of it, at the size the text would take.
Image {
    required property string glyph
    required property int pixelSize
    readonly property int scale: Math.max(1, Math.ceil(Screen.devicePixelRatio))
    source: TalkGlyphs.source(glyph, pixelSize, scale)
    width: implicitWidth / scale
    height: implicitHeight / scale
    smooth: true
    // Drawing a colour glyph decodes the font's large bitmap: done off the main thread, so a
    // first frame that shows new ones does not wait for them (the talk's opening cover is over
    // them meanwhile; every use is placed by its centre or its left edge, so nothing moves).
    asynchronous: true
}
