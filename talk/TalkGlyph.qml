import QtQuick
import Lumora

// A colour emoji drawn from the shared picture of it, at the size the text would take.
Image {
    required property string glyph
    required property int pixelSize
    readonly property int scale: Math.max(1, Math.ceil(Screen.devicePixelRatio))
    source: TalkGlyphs.source(glyph, pixelSize, scale)
    width: implicitWidth / scale
    height: implicitHeight / scale
    smooth: true
}
