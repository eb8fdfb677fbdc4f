import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// One alarm of the list on its card: the time, the repeat label with its icon and the voice
// line, which open the editor, and the on/off switch beside them. Tab stops on the row and then
// on its switch; Space or Enter opens the row or turns the switch.
Rectangle {
    id: row
    required property AlarmAreaController alarm
    signal opened()
    // The part that opens the editor, which has the keyboard back when the editor goes.
    readonly property Item opener: open
    readonly property color ink: alarm.isOn ? Theme.lilac : Theme.inkSoft

    height: 96
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.accentSoft
    border.width: 1

    TapButton {
        id: open
        objectName: "alarmRow" + row.alarm.id
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: toggle.left
        focus: row.alarm.id === 0
        focusRadius: Theme.radius - 2
        text: row.alarm.accessibleName
        onClicked: row.opened()

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.radius - 2
            color: open.down ? Theme.backgroundDeep : "transparent"
        }
        Text {
            id: time
            objectName: "time"
            x: 18
            y: 10
            text: row.alarm.time
            color: row.ink
            font.family: Theme.fontFamily
            font.pixelSize: 34
            font.bold: true
            Accessible.ignored: true
        }
        Row {
            anchors.left: time.right
            anchors.leftMargin: 12
            anchors.verticalCenter: time.verticalCenter
            anchors.verticalCenterOffset: 3
            spacing: 4
            visible: row.alarm.repeatText !== ""
            Image {
                objectName: "repeatIcon"
                anchors.verticalCenter: repeat.verticalCenter
                width: 18
                height: 18
                sourceSize: Qt.size(36, 36)
                source: row.alarm.isOn ? "images/repeat-on.svg" : "images/repeat-off.svg"
                Accessible.ignored: true
            }
            Text {
                id: repeat
                objectName: "repeatText"
                text: row.alarm.repeatText
                color: row.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Accessible.ignored: true
            }
        }
        Image {
            id: voiceIcon
            objectName: "voiceIcon"
            x: 18
            y: 62
            width: 18
            height: 18
            sourceSize: Qt.size(36, 36)
            source: row.alarm.isOn ? "images/voice-on.svg" : "images/voice-off.svg"
            Accessible.ignored: true
        }
        Text {
            objectName: "voiceTitle"
            anchors.left: voiceIcon.right
            anchors.leftMargin: 6
            anchors.right: parent.right
            anchors.verticalCenter: voiceIcon.verticalCenter
            anchors.rightMargin: 8
            // One line: only the width cuts it.
            text: AlarmTexts.fitted(row.alarm.voiceTitle, font, width, font.pixelSize * 4)
            color: row.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            Accessible.ignored: true
        }
    }

    LumoSwitch {
        id: toggle
        objectName: "alarmSwitch" + row.alarm.id
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.alarm.time + "のアラーム"
        checked: row.alarm.enable.isOn
        position: (row.alarm.enable.State + 1) / 2
        // The script owns the state: the switch's own turn is handed to it and the binding
        // comes back.
        onToggled: {
            row.alarm.enable.setOn(checked)
            checked = Qt.binding(() => row.alarm.enable.isOn)
        }
    }
}
