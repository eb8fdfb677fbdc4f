import QtQuick
import Lumora.ui

// The ring around the control that has the keyboard's focus; drawn only when focus came from the
// keyboard, so a tap leaves the look as it was.
Rectangle {
    // The control it marks.
    required property Item control
    // Whether the control shows focus (a control's visualFocus).
    required property bool shown
    property real gap: 3
    parent: control
    anchors.fill: parent
    anchors.margins: -gap
    radius: Math.min(width, height) / 2
    visible: shown
    color: "transparent"
    border.width: 2
    border.color: Theme.focus
    z: 100
}
