import QtQuick
import QtQuick.Controls

// Keeps the touches off what lies under it, as a pane does; there is nothing in it to read or to
// reach by the keyboard.
Pane {
    anchors.fill: parent
    padding: 0
    background: null
    focusPolicy: Qt.NoFocus
    wheelEnabled: true
    Accessible.ignored: true
}
