import QtQuick
import QtQuick.Controls
import Lumora.ui

// The schedule screen's top bar: a back button on the left while one is wanted, the title, and
// on the right a row of the screen's own buttons before the close button. The row takes any
// further buttons a screen puts into `actions`.
Rectangle {
    id: header
    required property string title
    property bool backShown
    property bool closeShown: true
    // Buttons placed left of the close button, in reading order.
    default property alias actions: actionRow.data
    signal backPushed()
    signal closePushed()
    width: parent.width
    height: 56

    HeaderButton {
        id: back
        objectName: "BackButton"
        anchors.left: parent.left
        visible: header.backShown
        glyph: "‹"
        label: "もどる"
        onPushed: header.backPushed()
    }
    Text {
        objectName: "Title"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Math.max(back.width, actionRow.width + close.width) - 8)
        elide: Text.ElideRight
        text: header.title
        Accessible.role: Accessible.Heading
        Accessible.name: text
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: 19
        font.bold: true
    }
    Row {
        id: actionRow
        anchors.right: close.visible ? close.left : parent.right
        anchors.rightMargin: close.visible ? 0 : 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
    }
    HeaderButton {
        id: close
        objectName: "CloseButton"
        anchors.right: parent.right
        visible: header.closeShown
        width: visible ? 56 : 0
        glyph: "×"
        label: "とじる"
        onPushed: header.closePushed()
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
        width: 56
        height: 56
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
