import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The time chooser over the editor: an hour wheel and a minute wheel on the app's card. It shows
// while its chooser says so; Escape, キャンセル or a tap beside the card closes it unchanged.
Item {
    id: root
    required property TimeChooserController chooser

    LumoPopup {
        objectName: "timeChooser"
        shown: root.chooser.shown
        width: parent ? Math.min(parent.width - 40, 340) : 340
        padding: 20
        accessibleName: "時刻をえらぶ"
        closePolicy: Popup.CloseOnPressOutside
        onEscapePressed: root.chooser.Cancel()
        // A tap beside the card closes it as キャンセル does.
        onClosed: if (root.chooser.shown) root.chooser.Cancel()

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "時刻"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                SpinnerWheel {
                    objectName: "hourWheel"
                    focus: true
                    spinner: root.chooser.hour
                    name: "時"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "時"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    Accessible.ignored: true
                }
                SpinnerWheel {
                    objectName: "minuteWheel"
                    spinner: root.chooser.minute
                    name: "分"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "分"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    Accessible.ignored: true
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                LumoButton {
                    objectName: "timeCancel"
                    filled: false
                    text: "キャンセル"
                    onClicked: root.chooser.Cancel()
                }
                LumoButton {
                    objectName: "timeFinish"
                    text: "決定"
                    onClicked: root.chooser.Finish()
                }
            }
        }
    }
}
