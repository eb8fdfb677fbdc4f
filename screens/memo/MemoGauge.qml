import QtQuick
import Lumora.ui
import Lumora.screens

// The friendship gauge as drawn: a heart that fills in tenths and the number in steps of 5 %.
Row {
    id: gauge
    required property FriendshipPopupController controller
    property int heartSize: 30
    property int numberSize: 18
    // The heart pops while the popup shows it.
    property bool popping: false
    spacing: 6

    Item {
        width: gauge.heartSize
        height: gauge.heartSize
        anchors.verticalCenter: parent.verticalCenter
        scale: gauge.popping ? 1.15 : 1
        Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
        Image {
            anchors.fill: parent
            source: "qrc:/Lumora/screens/memo/art/heart_empty.svg"
            sourceSize: Qt.size(64, 64)
        }
        // The heart picture of the index: filled from the bottom, a tenth for each.
        Item {
            objectName: "gaugeHeart"
            visible: gauge.controller.heartIndex >= 0
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * (gauge.controller.heartIndex + 1) / 10
            clip: true
            Image {
                anchors.bottom: parent.bottom
                width: gauge.heartSize
                height: gauge.heartSize
                source: "qrc:/Lumora/screens/memo/art/heart.svg"
                sourceSize: Qt.size(64, 64)
            }
        }
    }
    Text {
        objectName: "gaugeNumber"
        anchors.verticalCenter: parent.verticalCenter
        text: (gauge.controller.numberIndex * 5) + "%"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: gauge.numberSize
        font.bold: true
    }
}
