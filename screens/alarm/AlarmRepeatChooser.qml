import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The repeat chooser: a toggle for each weekday, Sunday first, "毎" + the day + "曜日", in the
// chosen colour with a check mark while on. The keyboard starts on Sunday; Space and Enter turn
// the day that has it.
FocusScope {
    id: root
    required property RepeatChooserController chooser

    Flickable {
        anchors.fill: parent
        contentHeight: days.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: days
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 8

            Repeater {
                model: root.chooser.days
                delegate: CheckBox {
                    id: toggle
                    required property DateWeekScript modelData
                    required property int index
                    objectName: "repeatDay" + index
                    width: days.width
                    height: 52
                    padding: 0
                    spacing: 0
                    focus: index === 0
                    text: modelData.nameText
                    checked: modelData.isSelected
                    onToggled: root.chooser.setToggle(index, checked)
                    Accessible.name: text
                    Accessible.onPressAction: turn()
                    Accessible.onToggleAction: turn()
                    Keys.onReturnPressed: turn()
                    Keys.onEnterPressed: turn()

                    function turn() {
                        if (enabled)
                            root.chooser.toggle(index)
                    }

                    background: Rectangle {
                        radius: 14
                        color: toggle.down ? Theme.backgroundDeep : Theme.white
                        border.color: toggle.checked ? Theme.lilac : Theme.accentSoft
                        border.width: toggle.checked ? 2 : 1
                    }
                    contentItem: Item {
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 18
                            anchors.verticalCenter: parent.verticalCenter
                            text: toggle.text
                            color: toggle.checked ? Theme.lilac : Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.bold: toggle.checked
                            Accessible.ignored: true
                        }
                    }
                    indicator: Image {
                        objectName: "check"
                        x: toggle.width - width - 16
                        y: (toggle.height - height) / 2
                        width: 24
                        height: 24
                        sourceSize: Qt.size(48, 48)
                        visible: scale > 0.01
                        // The mark pops in when the day is turned on and shrinks away when off.
                        scale: toggle.checked ? 1 : 0
                        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
                        source: "images/check.svg"
                        Accessible.ignored: true
                    }
                    FocusMark { control: toggle; shown: toggle.visualFocus; radius: 14 + gap }
                }
            }
        }
    }
}
