import QtQuick
import Lumora.ui

// The splash's skip: the whole screen, pressed by a tap, a key or a screen reader.
TapButton {
    objectName: "splashSkip"
    focus: true
    focusRadius: 0
    text: "スキップ"
}
