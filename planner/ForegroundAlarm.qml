import QtQuick
import Lumora.ui
import Lumora.planner

// The stop button of an alarm voice playing in the front, above every scene. It covers only
// itself, so the app under it stays in use and it takes no keyboard from it: Tab reaches it
// after the screen's controls, Space and Enter press it, and Escape stops the ringing from
// anywhere in the window while no popup is over it.
Item {
    id: layer
    required property IOSForegroundManage manager
    anchors.fill: parent
    // Above every scene (each scene's z is its place in the stack).
    z: 1000

    // What had the keyboard before the stop button took it; it has it back when the button goes.
    property Item keyboardBefore
    readonly property Item focused: Window.activeFocusItem
    onFocusedChanged: if (focused && focused !== stop) keyboardBefore = focused

    Shortcut {
        sequence: "Escape"
        enabled: layer.manager.stopShown
        onActivated: layer.manager.stopAlarm()
    }

    TapButton {
        id: stop
        objectName: "alarmStop"
        visible: layer.manager.stopShown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 96
        width: 200; height: 56
        focusRadius: 28
        text: "アラームをとめる"
        onClicked: layer.manager.stopAlarm()
        onVisibleChanged: {
            if (!visible && activeFocus && layer.keyboardBefore)
                layer.keyboardBefore.forceActiveFocus(focusReason)
        }

        Rectangle {
            anchors.fill: parent
            radius: 28
            color: stop.pressed ? Theme.accentSoft : Theme.accent
            border.color: Theme.white
            border.width: 3
        }
        Text {
            anchors.centerIn: parent
            text: stop.text
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 17
            font.bold: true
            Accessible.ignored: true
        }
    }
}
