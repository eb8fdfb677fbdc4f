import QtQuick
import Lumora.ui
import Lumora.talk

// A picture from the character; a press opens it large from where it is drawn.
TalkBubble {
    id: row
    required property url picture
    bubbleWidth: Math.min(maxBubbleWidth, 220)
    bubbleHeight: bubbleWidth * 0.75
    pressable: true

    TalkBubbleButton {
        row: row
        focusRadius: 16
        onClicked: {
            const centre = photo.mapToItem(null, photo.width / 2, photo.height / 2)
            row.controller.GoToImage(row.bubble, centre.x, centre.y)
        }

        Rectangle {
            anchors.fill: parent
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
        }
    }
}
