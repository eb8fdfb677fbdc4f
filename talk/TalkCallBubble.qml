import QtQuick
import Lumora.ui
import Lumora.talk

// A call: missed (press to call back) or answered with its length (press to hear it again).
TalkBubble {
    id: row
    required property bool missedCall
    required property string callLine
    required property string callHint
    bubbleWidth: 196
    bubbleHeight: 64
    pressable: true

    TalkBubbleButton {
        row: row
        focusRadius: 18
        onClicked: row.controller.ReplayCall(row.bubble)

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.white
            border.color: row.missedCall ? "#F7B7C4" : Theme.mint
            border.width: 2
            // A returned call turns from the missed colours to the answered ones in place.
            Behavior on border.color { ColorAnimation { duration: 400 } }
            Rectangle {
                id: phone
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 40; height: 40; radius: 20
                color: row.missedCall ? "#FF7A93" : "#6CC7A9"
                Behavior on color { ColorAnimation { duration: 400 } }
                TalkGlyph { anchors.centerIn: parent; glyph: "📞"; pixelSize: 20 }
            }
            Column {
                anchors.left: phone.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    Accessible.ignored: true
                    text: row.callLine
                    color: row.missedCall ? Theme.missed : Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                }
                Text {
                    Accessible.ignored: true
                    text: row.callHint
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
        }
    }
}
