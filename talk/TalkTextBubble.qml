import QtQuick
import Lumora.ui
import Lumora.talk

// A line of text in a bubble; the first of a run has a small corner that points at its speaker.
TalkBubble {
    id: row
    required property string messageText
    bubbleWidth: Math.min(maxBubbleWidth, label.implicitWidth + 28)
    bubbleHeight: label.implicitHeight + 20

    Rectangle {
        x: row.bubbleX
        y: row.bubbleY
        width: row.bubbleWidth
        height: row.bubbleHeight
        radius: 18
        color: row.mine ? Theme.accent : Theme.white
        border.color: row.mine ? "transparent" : "#F3D9E0"
        border.width: 1
        Rectangle {
            visible: row.startsRun
            width: 14; height: 14
            radius: 3
            color: parent.color
            x: row.mine ? parent.width - 10 : -4
            y: 10
            rotation: 45
            z: -1
        }
        Text {
            id: label
            objectName: "bubbleText"
            Accessible.ignored: true
            anchors.centerIn: parent
            width: Math.min(implicitWidth, row.maxBubbleWidth - 28)
            // Emoji come as the colour pictures; a line without any stays plain text.
            readonly property string withEmoji: TalkGlyphs.inlineEmoji(row.messageText, font.pixelSize, Math.max(1, Math.ceil(Screen.devicePixelRatio)))
            text: withEmoji.length > 0 ? withEmoji : row.messageText
            wrapMode: Text.Wrap
            textFormat: withEmoji.length > 0 ? Text.StyledText : Text.PlainText
            color: row.mine ? Theme.white : Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: 15
            lineHeight: 1.15
        }
    }
}
