import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.ui
import Lumora.screens

// The background picker: a cell per background, one chosen at a time; a locked one shows the
// lock and cannot be chosen, a new one says so. Confirming puts the choice on the memo.
LumoPopup {
    id: popup
    required property MemoBackgroundController picker

    shown: picker.panel.active
    closing: picker.panel.close
    onClosed: if (picker.panel.close) picker.panel.HideObject()
    onEscapePressed: picker.Close()
    accessibleName: "きせかえ"

    ColumnLayout {
        width: parent.width
        spacing: 14
        Text {
            Layout.fillWidth: true
            text: "きせかえ"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 19
            font.bold: true
        }
        Text {
            Layout.fillWidth: true
            visible: popup.picker.count === 0
            text: "きせかえを読みこめなかったよ"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }
        Flickable {
            id: cells
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(grid.height, 300)
            visible: popup.picker.count > 0
            contentHeight: grid.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: grid
                width: cells.width
                columns: 3
                spacing: 10
                Repeater {
                    model: popup.shown ? popup.picker : null
                    TapButton {
                        id: cell
                        required property int index
                        required property string spoken
                        required property url thumb
                        required property bool locked
                        required property bool isNew
                        required property bool selected
                        objectName: "pickerCell"
                        width: (grid.width - 20) / 3
                        height: width
                        focus: index === 0
                        focusRadius: 14
                        checkable: true
                        checked: selected
                        enabled: !locked
                        text: spoken
                        Accessible.role: Accessible.RadioButton
                        Accessible.checkable: true
                        Accessible.checked: selected
                        readonly property bool inView: y + height > cells.contentY + 0.5 && y < cells.contentY + cells.height - 0.5
                        Accessible.ignored: !inView
                        onToggled: popup.picker.Toggle(index, checked)
                        onActiveFocusChanged: {
                            if (!activeFocus)
                                return
                            if (y < cells.contentY)
                                cells.contentY = y
                            else if (y + height > cells.contentY + cells.height)
                                cells.contentY = y + height - cells.height
                        }
                        background: Rectangle {
                            radius: 14
                            color: Theme.white
                            border.width: cell.selected ? 3 : 1
                            border.color: cell.selected ? Theme.accent : Theme.accentSoft
                        }
                        contentItem: Item {
                            Image {
                                anchors.fill: parent
                                anchors.margins: 6
                                source: cell.locked ? "qrc:/Lumora/screens/memo/art/locked_bg.svg" : cell.thumb
                                sourceSize: Qt.size(320, 320)
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                            }
                            Rectangle {
                                visible: cell.isNew
                                anchors.top: parent.top
                                anchors.right: parent.right
                                anchors.margins: 4
                                width: badge.implicitWidth + 10
                                height: 20
                                radius: 10
                                color: Theme.notice
                                Text {
                                    id: badge
                                    anchors.centerIn: parent
                                    text: "NEW"
                                    color: Theme.white
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 11
                                    font.bold: true
                                }
                            }
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            LumoButton {
                filled: false
                text: "キャンセル"
                onClicked: popup.picker.Close()
            }
            LumoButton {
                objectName: "pickerSave"
                focus: popup.picker.count === 0
                enabled: popup.picker.count > 0
                text: "けってい"
                onClicked: popup.picker.SaveChangeBG()
            }
        }
    }
}
