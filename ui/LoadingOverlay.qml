import QtQuick
import Lumora.ui

// The loading overlay: a soft veil with three bouncing dots while loading tasks are open. Made
// only while shown, so no screen reader meets a loading label that is not there.
Item {
    id: overlay
    required property LoadingController controller
    anchors.fill: parent
    visible: controller.active
    z: 20

    Loader {
        anchors.fill: parent
        active: overlay.visible
        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                color: "#55FFF2F4"
                TouchShield {}
            }

            Rectangle {
                anchors.centerIn: parent
                width: 148; height: 96
                radius: Theme.radius
                color: Theme.white
                opacity: 0.95

                Row {
                    id: dots
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 26
                    spacing: 10
                    Repeater {
                        model: 3
                        Rectangle {
                            required property int index
                            width: 12; height: 12; radius: 6
                            color: index === 1 ? Theme.mint : Theme.accent
                            SequentialAnimation on y {
                                loops: Animation.Infinite
                                PauseAnimation { duration: index * 120 }
                                NumberAnimation { from: 0; to: -8; duration: 220; easing.type: Easing.OutQuad }
                                NumberAnimation { from: -8; to: 0; duration: 220; easing.type: Easing.InQuad }
                                PauseAnimation { duration: (2 - index) * 120 }
                            }
                        }
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16
                    text: "読み込み中…"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }
}
