import QtQuick
import QtQuick.Controls
import Lumora.ui

// The title bar of the profile screens: a back button on the left, the title, and a close
// button on the right, each button shown when its screen has an action for it.
Rectangle {
    id: header
    required property string title
    property bool leftShown
    property bool rightShown
    signal leftPushed()
    signal rightPushed()
    width: parent.width
    height: 56
    color: Theme.white

    HeaderButton {
        objectName: "LeftButton"
        anchors.left: parent.left
        visible: header.leftShown
        glyph: "‹"
        label: "もどる"
        onPushed: header.leftPushed()
    }
    Text {
        objectName: "Title"
        anchors.centerIn: parent
        text: header.title
        Accessible.role: Accessible.Heading
        Accessible.name: text
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: 19
        font.bold: true
    }
    HeaderButton {
        objectName: "RightButton"
        anchors.right: parent.right
        visible: header.rightShown
        glyph: "×"
        label: "とじる"
        onPushed: header.rightPushed()
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.accentSoft
    }

    // The glyph is its icon; a screen reader says the label.
    component HeaderButton: TapButton {
        id: button
        property string glyph
        property string label
        signal pushed()
        width: 56; height: 56
        display: AbstractButton.IconOnly
        text: label
        onClicked: button.pushed()
        Text {
            anchors.centerIn: parent
            text: button.glyph
            color: button.pressed ? Theme.accentSoft : Theme.accent
            font.pixelSize: 34
            Accessible.ignored: true
        }
    }
}
