import QtQuick
import Lumora.ui
import Lumora.talk

// The character at the window, in the weather of now; it shows no time.
TalkBubble {
    id: row
    required property url picture
    bubbleWidth: 168
    bubbleHeight: 168
    Accessible.role: Accessible.Graphic

    Rectangle {
        x: row.bubbleX
        y: row.bubbleY
        width: row.bubbleWidth
        height: row.bubbleHeight
        radius: 20
        color: Theme.white
        clip: true
        Image {
            anchors.fill: parent
            anchors.margins: 4
            source: row.picture
            asynchronous: true
            sourceSize.width: width * Screen.devicePixelRatio
            fillMode: Image.PreserveAspectCrop
        }
    }
}
