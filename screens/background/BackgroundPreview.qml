import QtQuick
import Lumora.ui

// The chosen background as the talk will show it: a small screen with her header, two bubbles
// and the input bar over the picture. A new choice fades in over the one before.
Rectangle {
    id: preview
    // The preview picture.
    property url source
    // The name of the background shown.
    property string label

    radius: 20
    color: Theme.white
    border.width: 1
    border.color: Theme.accentSoft
    Accessible.role: Accessible.Graphic
    Accessible.name: label + "のプレビュー"

    // The picture before the new one, under it while the new one fades in.
    property url shown
    onSourceChanged: {
        if (shown.toString() === "") {
            shown = source
            return
        }
        below.source = shown
        shown = source
        fade.restart()
    }
    Component.onCompleted: shown = source

    Item {
        id: screen
        anchors.fill: parent
        anchors.margins: 6
        clip: true

        Image {
            id: below
            anchors.fill: parent
            sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectCrop
            Accessible.ignored: true
        }
        Image {
            id: above
            objectName: "previewPicture"
            anchors.fill: parent
            source: preview.shown
            sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectCrop
            Accessible.ignored: true
        }
        NumberAnimation {
            id: fade
            target: above
            property: "opacity"
            from: 0
            to: 1
            duration: 200
        }

        // The talk over the picture, in its shapes only.
        Rectangle {
            width: parent.width
            height: Math.round(parent.height * 0.07)
            color: Theme.white
            opacity: 0.9
        }
        Rectangle {
            x: parent.width * 0.06
            y: parent.height * 0.52
            width: parent.width * 0.58
            height: parent.height * 0.07
            radius: height / 2
            color: Theme.white
            opacity: 0.92
        }
        Rectangle {
            x: parent.width * 0.36
            y: parent.height * 0.63
            width: parent.width * 0.58
            height: parent.height * 0.07
            radius: height / 2
            color: Theme.accentSoft
            opacity: 0.95
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.round(parent.height * 0.08)
            color: Theme.white
            opacity: 0.9
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width * 0.06
                width: parent.width * 0.7
                height: parent.height * 0.56
                radius: height / 2
                color: Theme.background
            }
        }
    }
}
