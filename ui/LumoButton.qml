import QtQuick
import QtQuick.Controls
import Lumora.ui

// A rounded pill button in the app's colours; "filled" for the main choice. Space and Enter
// press it when it has the keyboard's focus.
Button {
    id: button
    property bool filled: true

    implicitWidth: Math.max(120, label.implicitWidth + 40)
    implicitHeight: 44
    padding: 0
    scale: down ? 0.96 : 1.0
    Behavior on scale { NumberAnimation { duration: 80 } }
    // Said outright: the toolkit names a control only once a screen reader is running.
    Accessible.name: text
    // Qt 6.4's controls list a press action that does nothing; this one presses.
    Accessible.onPressAction: if (enabled) button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Rectangle {
        radius: height / 2
        color: button.filled ? (button.down ? Qt.darker(Theme.accent, 1.1) : Theme.accent) : Theme.white
        border.width: button.filled ? 0 : 2
        border.color: Theme.accentSoft
    }
    // The label centred by anchors, which keep it on whole pixels.
    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Text {
            id: label
            anchors.centerIn: parent
            text: button.text
            color: button.filled ? Theme.white : Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
    FocusMark { control: button; shown: button.visualFocus }
}
