import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The four-digit code panel: four circles lit for the digits typed, the keypad, a key that
// takes the last digit back and one that closes the panel. Digit keys and Backspace of a
// keyboard work too; Escape closes it as its close key does.
LumoPopup {
    id: panel
    required property MemoController memo
    readonly property string heading: memo.settingCode ? "4けたのパスワードを決めてね" : "パスワードを入力してね"

    shown: memo.passwordPanel.active
    closing: memo.passwordPanel.close
    onClosed: if (memo.passwordPanel.close) memo.passwordPanel.HideObject()
    onEscapePressed: memo.InpurtPasswordCancel()
    accessibleName: heading

    Column {
        width: parent.width
        spacing: 18
        focus: true
        Keys.onPressed: event => {
            if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9) {
                panel.memo.InpurtPassword(event.key - Qt.Key_0)
                event.accepted = true
            } else if (event.key === Qt.Key_Backspace) {
                panel.memo.InpurtPasswordDelete()
                event.accepted = true
            }
        }

        Text {
            width: parent.width
            text: panel.heading
            Accessible.role: Accessible.Heading
            Accessible.name: text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
        }
        Row {
            objectName: "codeCircles"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            Accessible.role: Accessible.Indicator
            Accessible.name: panel.memo.typedDigits + "けた入力済み"
            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    objectName: "codeCircle"
                    readonly property bool lit: panel.memo.typedDigits > index
                    width: 22
                    height: 22
                    radius: 11
                    color: lit ? Theme.accent : Theme.white
                    border.color: Theme.accent
                    border.width: 2
                }
            }
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 12
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "けす", "0", "とじる"]
                TapButton {
                    id: key
                    required property string modelData
                    required property int index
                    objectName: "codeKey"
                    width: 64
                    height: 52
                    focus: index === 0
                    focusRadius: 16
                    text: modelData
                    onClicked: {
                        if (modelData === "けす")
                            panel.memo.InpurtPasswordDelete()
                        else if (modelData === "とじる")
                            panel.memo.InpurtPasswordCancel()
                        else
                            panel.memo.InpurtPassword(Number(modelData))
                    }
                    background: Rectangle {
                        radius: 16
                        color: key.down ? Theme.accentSoft : (key.index >= 9 && key.index !== 10 ? Theme.background : Theme.backgroundDeep)
                    }
                    contentItem: Item {
                        Text {
                            anchors.centerIn: parent
                            text: key.modelData
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: key.modelData.length === 1 ? 22 : 15
                            font.bold: true
                        }
                    }
                }
            }
        }
    }
}
