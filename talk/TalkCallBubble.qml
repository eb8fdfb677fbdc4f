import QtQuick
import Lumora.ui
import Lumora.talk

// A call: missed (tap to call back) or answered with its length (tap to hear it again).
TalkBubble {
    id: row
    required property string messageText
    required property bool missedCall
    bubbleWidth: 196
    bubbleHeight: 64
    Accessible.role: Accessible.Button
    Accessible.onPressAction: controller.ReplayCall(bubble)

    Rectangle {
        x: row.bubbleX
        y: row.bubbleY
        width: row.bubbleWidth
        height: row.bubbleHeight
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
            Accessible.ignored: true
            TalkGlyph { anchors.centerIn: parent; glyph: "📞"; pixelSize: 20 }
        }
        Column {
            anchors.left: phone.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
            Text {
                text: row.missedCall ? row.messageText : "通話時間 " + row.messageText
                color: row.missedCall ? "#E0607C" : Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
            }
            Text {
                text: row.missedCall ? "タップしてかけなおす" : "もう一度きく"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
        MouseArea { anchors.fill: parent; onClicked: row.controller.ReplayCall(row.bubble) }
    }
}
