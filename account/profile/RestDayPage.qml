import QtQuick
import Lumora.ui
import Lumora.account

// The rest-day page: a toggle for each day of the week, Sunday first.
Item {
    id: root
    required property RestChooserController chooser
    readonly property var names: ["日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"]

    Column {
        id: days
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        spacing: 10

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: "お仕事や学校がお休みの日を選んでね。"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }

        Repeater {
            model: 7
            delegate: Rectangle {
                id: toggle
                required property int index
                readonly property bool on: root.chooser.toggles[index] === true
                objectName: "restToggle" + index
                width: days.width
                height: 48
                radius: 12
                color: on ? Theme.backgroundDeep : Theme.white
                border.color: on ? Theme.accent : Theme.accentSoft
                border.width: 2
                Accessible.role: Accessible.CheckBox
                Accessible.name: root.names[index]
                Accessible.checkable: true
                Accessible.checked: on
                Accessible.onPressAction: root.chooser.setToggle(index, !on)
                Accessible.onToggleAction: root.chooser.setToggle(index, !on)

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.names[toggle.index]
                    color: toggle.index === 0 ? "#E9547A" : (toggle.index === 6 ? "#5B8FD9" : Theme.ink)
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    Accessible.ignored: true
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24; height: 24; radius: 12
                    color: toggle.on ? Theme.accent : Theme.white
                    border.color: Theme.accent
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        visible: toggle.on
                        text: "✓"
                        color: Theme.white
                        font.pixelSize: 14
                        Accessible.ignored: true
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.chooser.setToggle(toggle.index, !toggle.on)
                }
            }
        }
    }
}
