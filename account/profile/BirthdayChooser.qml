import QtQuick
import Lumora.ui
import Lumora.account

// The birthday chooser over the profile page: a month wheel and a day wheel on the app's card.
// It shows while this item is visible; Escape cancels as キャンセル does.
Item {
    id: root
    required property DayChooserController chooser
    required property MonthSpinner months
    required property DaySpinner days

    LumoPopup {
        objectName: "birthdayChooser"
        shown: root.visible
        width: parent ? Math.min(parent.width - 40, 340) : 340
        padding: 20
        accessibleName: "誕生日をえらぶ"
        onEscapePressed: root.chooser.Cancel()

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "誕生日"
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
                    objectName: "monthWheel"
                    focus: true
                    spinner: root.months
                    name: "月"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "月"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    Accessible.ignored: true
                }
                SpinnerWheel {
                    objectName: "dayWheel"
                    spinner: root.days
                    name: "日"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "日"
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
                    objectName: "birthdayCancel"
                    filled: false
                    text: "キャンセル"
                    onClicked: root.chooser.Cancel()
                }
                LumoButton {
                    objectName: "birthdaySave"
                    text: "決定"
                    onClicked: root.chooser.Save()
                }
            }
        }
    }
}
