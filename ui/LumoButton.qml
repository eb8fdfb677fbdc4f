import QtQuick
import Lumora.ui

// A rounded pill button in the app's colours; "filled" for the main choice.
Rectangle {
    id: button
    property string text
    property bool filled: true
    signal clicked()

    implicitWidth: Math.max(120, label.implicitWidth + 40)
    implicitHeight: 44
    radius: height / 2
    color: filled ? (touch.pressed ? Qt.darker(Theme.accent, 1.1) : Theme.accent) : Theme.white
    border.width: filled ? 0 : 2
    border.color: Theme.accentSoft
    scale: touch.pressed ? 0.96 : 1.0
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()
    Behavior on scale { NumberAnimation { duration: 80 } }

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: button.filled ? Theme.white : Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
