import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// Debug builds only: when the forecast was asked for and where the server placed it, and the
// three exclusive choices of where it is asked for.
Rectangle {
    id: debug
    required property Flickable scroller
    required property TestWeatherController record
    required property TestLocationController chooser

    height: debugColumn.height + 24
    radius: Theme.radius
    color: Theme.cream
    border.color: Theme.accentSoft

    Column {
        id: debugColumn
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6
        Text {
            id: where
            objectName: "weatherDebugText"
            width: parent.width
            text: debug.record.text
            wrapMode: Text.Wrap
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !debug.scroller.inView(where)
        }
        Repeater {
            model: [
                { label: "北のテスト地点", choice: 1 },
                { label: "南のテスト地点", choice: 2 },
                { label: "端末の位置", choice: 3 }
            ]
            delegate: RadioButton {
                id: toggle
                required property var modelData
                objectName: "locationTest" + modelData.choice
                width: debugColumn.width
                height: 40
                text: modelData.label
                checked: debug.chooser.selection === modelData.choice
                Accessible.name: text
                Accessible.ignored: !debug.scroller.inView(toggle)
                Accessible.onPressAction: choose()
                Keys.onReturnPressed: choose()
                Keys.onEnterPressed: choose()
                onClicked: choose()
                onActiveFocusChanged: if (activeFocus) debug.scroller.reveal(toggle)
                function choose() {
                    debug.chooser.choose(modelData.choice)
                }
                indicator: Rectangle {
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    radius: 11
                    color: Theme.white
                    border.color: Theme.accent
                    border.width: 2
                    Rectangle {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        radius: 5
                        color: Theme.accent
                        visible: toggle.checked
                    }
                }
                contentItem: Text {
                    leftPadding: 36
                    verticalAlignment: Text.AlignVCenter
                    text: toggle.text
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                FocusMark { control: toggle; shown: toggle.visualFocus; radius: 12 }
            }
        }
    }
}
