import QtQuick
import Lumora.ui
import Lumora.talk

// A reminder card with its seal, name and times; a press opens the schedule.
TalkBubble {
    id: row
    required property string messageText
    required property string scheduleTime
    required property string scheduleTimeEnd
    required property int seal
    required property int remindTextHeight
    required property int remindTimeHeight
    // The card's layout numbers are units of a 1080-wide canvas, across which a bubble takes
    // 68 of every 100: at its widest the card keeps the shape it has on a phone.
    readonly property real unit: bubbleWidth / (1080 * 0.68)
    bubbleWidth: Math.min(maxBubbleWidth, 300)
    bubbleHeight: content.height + 44 * unit
    pressable: true

    TalkBubbleButton {
        row: row
        focusRadius: 18
        onClicked: row.controller.GoToDetails(row.bubble)

        Rectangle {
            objectName: "reminderCard"
            anchors.fill: parent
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
                id: content
                anchors.left: sealMark.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    Accessible.ignored: true
                    text: "リマインダー"
                    color: "#8C6F04"
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.bold: true
                }
                // A long title gets room for a second line.
                Item {
                    width: parent.width
                    height: row.remindTextHeight * row.unit
                    Text {
                        Accessible.ignored: true
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.messageText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.bold: true
                    }
                }
                // The start, and the end below it where there is one.
                Item {
                    width: parent.width
                    height: row.remindTimeHeight * row.unit
                    Column {
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            Accessible.ignored: true
                            width: parent.width
                            text: row.scheduleTime
                            elide: Text.ElideRight
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                        }
                        Text {
                            Accessible.ignored: true
                            visible: row.scheduleTimeEnd.length > 0
                            width: parent.width
                            text: "〜 " + row.scheduleTimeEnd
                            elide: Text.ElideRight
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }
}
