import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.account

// The rest-day page: a check box for each day of the week, Sunday first. The keyboard starts on
// Sunday; Space and Enter turn the day that has it.
FocusScope {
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
            delegate: CheckBox {
                id: toggle
                required property int index
                objectName: "restToggle" + index
                width: days.width
                height: 48
                padding: 0
                spacing: 0
                focus: index === 0
                text: root.names[index]
                // The chooser holds the days; a press asks it to turn this one.
                checked: root.chooser.toggles[index] === true
                onToggled: root.chooser.setToggle(index, checked)
                Accessible.name: text
                Accessible.onPressAction: turn()
                Accessible.onToggleAction: turn()
                Keys.onReturnPressed: turn()
                Keys.onEnterPressed: turn()

                function turn() {
                    if (enabled)
                        root.chooser.setToggle(index, !checked)
                }

                background: Rectangle {
                    radius: 12
                    color: toggle.checked ? Theme.backgroundDeep : Theme.white
                    border.color: toggle.checked ? Theme.accent : Theme.accentSoft
                    border.width: 2
                }
                contentItem: Item {
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: toggle.text
                        color: toggle.index === 0 ? "#C22D5A" : (toggle.index === 6 ? "#3769B0" : Theme.ink)
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        Accessible.ignored: true
                    }
                }
                indicator: Rectangle {
                    x: toggle.width - width - 16
                    y: (toggle.height - height) / 2
                    width: 24; height: 24; radius: 12
                    color: toggle.checked ? Theme.accent : Theme.white
                    border.color: Theme.accent
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        visible: toggle.checked
                        text: "✓"
                        color: Theme.white
                        font.pixelSize: 14
                        Accessible.ignored: true
                    }
                }
                FocusMark { control: toggle; shown: toggle.visualFocus; radius: 12 + gap }
            }
        }
    }
}
