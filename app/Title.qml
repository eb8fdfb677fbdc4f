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
            text: "ルモーラ"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 40
            font.bold: true
        }
        Text {
            objectName: "titleLine"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ピルナとおしゃべりしよう"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
