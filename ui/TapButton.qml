import QtQuick
import QtQuick.Controls
import Lumora.ui

// Anything drawn that is pressed like a button (an icon, a card, a row): the drawing goes inside
// as children; the toolkit gives it focus, Space, the press action and its role, and Enter
// presses it too. `text` is what a screen reader says; it is not drawn.
AbstractButton {
    id: control
    // The focus ring's corners; a pill by default.
    property real focusRadius: Math.min(width, height) / 2

    // Said outright: the toolkit names a control only once a screen reader is running.
    Accessible.name: text
    // Qt 6.4's controls list a press action that does nothing; this one presses.
    Accessible.onPressAction: if (enabled) control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    FocusMark { control: control; shown: control.visualFocus; radius: control.focusRadius + gap }
}
