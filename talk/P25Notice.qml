import QtQuick
import QtQuick.Layouts
import Lumora.ui
import Lumora.talk

// The talk's one-time notice of the memo screen: the talk dimmed behind a card with her words,
// a drawing of the memo pad and two buttons. It follows its controller; the card's content is
// made only while the notice shows, since most opens of the talk never show it. Modal; Escape
// is "あとで".
LumoPopup {
    id: notice
    required property P25TutorialController controller
    // The talk's opening still covers the screen: the notice waits for it.
    property bool held
    // On a screen held sideways the picture stands beside the words.
    readonly property bool sideways: parent ? parent.width > parent.height : false

    shown: controller.shown && !held
    width: Math.min(parent.width - 48, sideways ? 600 : 340)
    accessibleName: "メモ帳、つかってみてね♪"
    onEscapePressed: controller.NoButtonClick()
    // Gone from the screen, with the keyboard given back: a call that waited may ring.
    onClosed: controller.NoticeGone()

    Loader {
        id: content
        width: parent.width
        focus: true
        active: notice.shown
        sourceComponent: GridLayout {
            objectName: "P25Notice"
            columns: notice.sideways ? 2 : 1
            columnSpacing: 20
            rowSpacing: 12

            Image {
                objectName: "P25NoticePicture"
                readonly property real side: notice.sideways ? Math.min(150, notice.parent.height - 220) : 150
                Layout.rowSpan: notice.sideways ? 3 : 1
                Layout.alignment: Qt.AlignCenter
                Layout.preferredWidth: side
                Layout.preferredHeight: side
                source: "qrc:/Lumora/talk/images/memo-notice.svg"
                sourceSize: Qt.size(side * Screen.devicePixelRatio, side * Screen.devicePixelRatio)
                // The words say what it shows.
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                text: notice.accessibleName
                Accessible.role: Accessible.Heading
                Accessible.name: text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
            }
            Text {
                objectName: "P25NoticeText"
                Layout.fillWidth: true
                // Broken where a phrase ends; a little smaller on a narrow phone, so that no
                // phrase breaks again.
                text: "わすれたくないことは、\nメニューの「メモ」に書いておけるよ。\n"
                      + "カギをかけたひみつのメモを書くと、\nピルナとのなかよし度が上がって、\nメモのきせかえが増えていくんだ♡"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.25
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: notice.width >= 330 ? 15 : 14
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 10
                LumoButton {
                    objectName: "P25OkButton"
                    Layout.fillWidth: true
                    focus: true
                    text: "メモを見てみる"
                    onClicked: notice.controller.OKButtonClick()
                }
                LumoButton {
                    objectName: "P25NoButton"
                    Layout.fillWidth: true
                    filled: false
                    text: "あとで"
                    onClicked: notice.controller.NoButtonClick()
                }
            }
        }
    }
}
