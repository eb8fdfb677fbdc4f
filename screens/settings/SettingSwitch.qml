import QtQuick
import Lumora.ui
import Lumora.screens

// A row of the settings list with an on/off switch; the thumb slides to the side of the state.
Item {
    id: row
    required property string label
    required property CustomSliderScript control
    width: parent.width
    height: 56
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: control.isOn
    Accessible.onPressAction: control.toggle()
    Accessible.onToggleAction: control.toggle()

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        Accessible.ignored: true
    }

    Rectangle {
        id: track
        objectName: "track"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 54
        height: 30
        radius: height / 2
        color: row.control.isOn ? Theme.accent : "#E4DCE0"
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            width: 26
            height: 26
            radius: 13
            y: 2
            // Half the room either side of the middle: the stored side, then each turn's.
            x: (track.width - width) / 2 + row.control.State * (track.width - width - 4) / 2
            color: Theme.white
            border.color: "#1F000000"
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.control.toggle()
    }
}
