import QtQuick
import QtQuick.Controls
import Lumora.ui

// The alarm screens' title bar: the title, and on each side the button its page has, a back
// arrow or キャンセル on the left, a close cross or 保存 on the right.
Rectangle {
    id: header
    required property string title
    property bool backShown
    property bool cancelShown
    property bool closeShown
    property bool saveShown
    signal back()
    signal cancel()
    signal close()
    signal save()
    width: parent.width
    height: 56
    color: Theme.white

    GlyphButton {
        objectName: "alarmBack"
        anchors.left: parent.left
        visible: header.backShown
        glyph: "‹"
        text: "もどる"
        onClicked: header.back()
    }
    WordButton {
        objectName: "alarmCancel"
        anchors.left: parent.left
        visible: header.cancelShown
        text: "キャンセル"
        onClicked: header.cancel()
    }
    Text {
        objectName: "alarmTitle"
        anchors.centerIn: parent
        text: header.title
        Accessible.role: Accessible.Heading
        Accessible.name: text
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: 19
        font.bold: true
    }
    WordButton {
        objectName: "alarmSave"
        anchors.right: parent.right
        visible: header.saveShown
        text: "保存"
        onClicked: header.save()
    }
    GlyphButton {
        objectName: "alarmClose"
        anchors.right: parent.right
        visible: header.closeShown
        glyph: "×"
        text: "とじる"
        onClicked: header.close()
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.accentSoft
    }

    // The glyph is its icon; a screen reader says the text.
    component GlyphButton: TapButton {
        id: glyphButton
        property string glyph
        width: 56
        height: 56
        display: AbstractButton.IconOnly
        Text {
            anchors.centerIn: parent
            text: glyphButton.glyph
            color: glyphButton.pressed ? Theme.accentSoft : Theme.accent
            font.pixelSize: 34
            Accessible.ignored: true
        }
    }
    component WordButton: TapButton {
        id: wordButton
        width: word.implicitWidth + 32
        height: 56
        focusRadius: 12
        contentItem: Item {
            Text {
                id: word
                anchors.centerIn: parent
                text: wordButton.text
                color: wordButton.pressed ? Theme.accentSoft : Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
    }
}
