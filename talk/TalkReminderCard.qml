import QtQuick
import Lumora

// A reminder card with its seal, name and times; a tap opens the schedule.
TalkBubble {
    id: row
    required property string messageText
    required property string scheduleTime
    required property string scheduleTimeEnd
    required property int seal
    bubbleWidth: Math.min(maxBubbleWidth, 300)
    bubbleHeight: 96
    Accessible.role: Accessible.Button
    Accessible.onPressAction: controller.GoToDetails(bubble)

    Rectangle {
        x: row.bubbleX
        y: row.bubbleY
        width: row.bubbleWidth
        height: row.bubbleHeight
        radius: 18
        color: Theme.cream
        border.color: "#F5D98F"
        border.width: 2
        Rectangle {
            id: sealMark
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 52; height: 52; radius: 26
            color: Theme.white
            border.color: "#F5D98F"
            border.width: 2
            SealGlyph {
                anchors.centerIn: parent
                pixelSize: 26
                seal: row.seal
            }
        }
        Column {
            anchors.left: sealMark.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Accessible.ignored: true
            Text {
                text: "リマインダー"
                color: "#C9A227"
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.bold: true
            }
            Text {
                width: parent.width
                text: row.messageText
                elide: Text.ElideRight
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
            }
            Text {
                width: parent.width
                text: row.scheduleTime + (row.scheduleTimeEnd.length > 0 ? " 〜 " + row.scheduleTimeEnd.slice(-5) : "")
                elide: Text.ElideRight
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
        MouseArea { anchors.fill: parent; onClicked: row.controller.GoToDetails(row.bubble) }
    }
}
