import QtQuick
import Lumora.ui
import Lumora.talk

// The weather now with its icon; the card grows with the line, which is read whole. A press
// opens the weather screen.
TalkBubble {
    id: row
    required property string messageText
    required property url picture
    bubbleWidth: Math.min(maxBubbleWidth, 260)
    bubbleHeight: Math.max(84, weatherLine.implicitHeight + 24)
    pressable: true

    TalkBubbleButton {
        row: row
        focusRadius: 18
        onClicked: row.controller.GoToWeather()

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.sky
            Rectangle {
                id: icon
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 60; height: 60; radius: 14
                color: "#E8F3FD"
                // The weather's icon, once the set of icons is in.
                Image {
                    objectName: "weatherIcon"
                    anchors.fill: parent
                    anchors.margins: 6
                    source: row.picture
                    asynchronous: true
                    sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                    fillMode: Image.PreserveAspectFit
                }
            }
            Text {
                id: weatherLine
                objectName: "weatherLine"
                anchors.left: icon.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: row.messageText
                Accessible.ignored: true
                wrapMode: Text.Wrap
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
    }
}
