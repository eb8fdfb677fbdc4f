import QtQuick
import Lumora

// The title screen; the start decision arrives with the start-up flow.
Rectangle {
    color: Theme.background

    ErrorPopUpManager {}
    CorvelSoundEffectPlayer {}
    ReturningUserEntry {}

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Lumora"
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 40
            font.bold: true
        }
        Text {
            objectName: "titleLine"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ルモラとおしゃべりしよう"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
