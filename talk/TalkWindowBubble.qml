import QtQuick
import Lumora.ui
import Lumora.talk

// The character at the window, in the weather of now. A press knocks on her window, as the
// talk's window does.
TalkBubble {
    id: row
    required property url picture
    property KnockWindowController knock
    bubbleWidth: 168
    bubbleHeight: 168
    pressable: true

    TalkBubbleButton {
        row: row
        objectName: "windowBubble"
        focusRadius: 20
        enabled: row.knock !== null
        onClicked: row.knock.editorCheck()

        Rectangle {
            anchors.fill: parent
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
}
