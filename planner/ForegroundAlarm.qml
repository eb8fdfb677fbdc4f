import QtQuick
import Lumora.ui
import Lumora.planner

// The stop button of an alarm voice playing in the front, above every scene.
Item {
    id: layer
    required property IOSForegroundManage manager
    anchors.fill: parent
    // Above every scene (each scene's z is its place in the stack).
    z: 1000

    Rectangle {
        objectName: "alarmStop"
        visible: layer.manager.stopShown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 96
        width: 200; height: 56; radius: 28
        color: stopTouch.pressed ? Theme.accentSoft : Theme.accent
        border.color: Theme.white
        border.width: 3
        Accessible.role: Accessible.Button
        Accessible.name: "アラームをとめる"
        Accessible.onPressAction: layer.manager.stopAlarm()
        Text {
            anchors.centerIn: parent
            text: "アラームをとめる"
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 17
            font.bold: true
        }
        MouseArea { id: stopTouch; anchors.fill: parent; onClicked: layer.manager.stopAlarm() }
    }
}
