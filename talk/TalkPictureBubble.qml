import QtQuick
import Lumora.ui
import Lumora.talk

// A picture from the character; a tap opens it large from where it is drawn.
TalkBubble {
    id: row
    required property url picture
    bubbleWidth: Math.min(maxBubbleWidth, 220)
    bubbleHeight: bubbleWidth * 0.75
    Accessible.role: Accessible.Button
    Accessible.onPressAction: open()

    function open() {
        const centre = photo.mapToItem(null, photo.width / 2, photo.height / 2)
        controller.GoToImage(bubble, centre.x, centre.y)
    }

    Rectangle {
        x: row.bubbleX
        y: row.bubbleY
        width: row.bubbleWidth
        height: row.bubbleHeight
        radius: 16
        color: Theme.white
        clip: true
        Image {
            id: photo
            anchors.fill: parent
            anchors.margins: 3
            source: row.picture
            asynchronous: true
            sourceSize.width: width * Screen.devicePixelRatio
            fillMode: Image.PreserveAspectCrop
        }
        MouseArea { anchors.fill: parent; onClicked: row.open() }
    }
}
