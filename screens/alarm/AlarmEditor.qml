import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The editor's page: the time, repeat and voice rows, each opening its chooser, and the snooze
// switch. The keyboard starts on the time row and comes back to the row it left.
FocusScope {
    id: root
    required property AlarmFrameController frame
    readonly property AlarmEditController editor: frame.alarmSetting

    Column {
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 8

        Rectangle {
            width: parent.width
            height: rows.height
            radius: Theme.radius
            color: Theme.white
            border.color: Theme.accentSoft
            border.width: 1
            Column {
                id: rows
                width: parent.width
                EditRow {
                    objectName: "timeRow"
                    focus: true
                    label: "時刻"
                    value: root.editor.time
                    valueSize: 26
                    onClicked: root.frame.SettingToTime()
                }
                Divider {}
                EditRow {
                    objectName: "repeatRow"
                    label: "繰り返し"
                    value: root.editor.repeat
                    onClicked: root.frame.SettingToRepeat()
                }
                Divider {}
                EditRow {
                    objectName: "voiceRow"
                    label: "ボイス"
                    value: root.editor.voice
                    onClicked: root.frame.SettingToVoice()
                }
                Divider {}
                Item {
                    width: parent.width
                    height: 56
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        text: "スヌーズ"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        Accessible.ignored: true
                    }
                    // The switch spans the row, so a tap on the label turns it too.
                    LumoSwitch {
                        objectName: "sneezeSwitch"
                        anchors.fill: parent
                        rightPadding: 16
                        text: "スヌーズ"
                        checked: root.editor.sneeze.isOn
                        position: (root.editor.sneeze.State + 1) / 2
                        onToggled: {
                            root.editor.sneeze.setOn(checked)
                            checked = Qt.binding(() => root.editor.sneeze.isOn)
                        }
                    }
                }
            }
        }
        Text {
            width: parent.width
            leftPadding: 6
            wrapMode: Text.Wrap
            text: "スヌーズをオンにすると、9分後と18分後にもう一度鳴るよ。"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }

    component Divider: Rectangle {
        x: 16
        width: parent.width - 32
        height: 1
        color: Theme.backgroundDeep
    }

    // A row that opens a chooser: the label, the value in the chosen colour and a chevron.
    component EditRow: TapButton {
        id: entry
        property string label
        property string value
        property int valueSize: Theme.fontBody
        width: parent.width
        height: 56
        focusRadius: Theme.radius - 2
        text: label + " " + value
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.radius - 2
            color: entry.down ? Theme.backgroundDeep : "transparent"
        }
        Text {
            id: labelText
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: entry.label
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
        Text {
            objectName: "value"
            anchors.left: labelText.right
            anchors.leftMargin: 16
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: AlarmTexts.fitted(entry.value, font, width, font.pixelSize * 4)
            color: Theme.lilac
            font.family: Theme.fontFamily
            font.pixelSize: entry.valueSize
            font.bold: true
            Accessible.ignored: true
        }
        Text {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            color: Theme.accent
            font.pixelSize: 26
            Accessible.ignored: true
        }
    }
}
