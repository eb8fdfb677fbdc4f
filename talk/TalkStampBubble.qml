import QtQuick
import Lumora.ui
import Lumora.talk

// A stamp, drawn without a bubble around it.
TalkBubble {
    id: row
    required property url picture
    bubbleWidth: 118
    bubbleHeight: 118
    Accessible.role: Accessible.Graphic

    Image {
        x: row.bubbleX
        y: row.bubbleY
        width: row.bubbleWidth
        height: row.bubbleHeight
        source: row.picture
        asynchronous: true
        sourceSize.width: width * Screen.devicePixelRatio
        fillMode: Image.PreserveAspectFit
    }
    // A stamp still on its way shows a soft placeholder.
    Rectangle {
        x: row.bubbleX
        y: row.bubbleY
        width: row.bubbleWidth
        height: row.bubbleHeight
        visible: row.picture.toString().length === 0
        radius: 24
        color: "#66FFFFFF"
        border.color: Theme.accentSoft
        Text { anchors.centerIn: parent; text: "…"; color: Theme.inkSoft; font.pixelSize: 28; Accessible.ignored: true }
    }
}
