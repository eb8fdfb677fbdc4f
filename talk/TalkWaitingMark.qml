import QtQuick
import Lumora.ui

// Beside a line of the user's that has not reached the server yet, where its time will stand: a
// small clock and "送信待ち". The row's accessible name says it already.
Row {
    id: mark
    objectName: "waitingMark"
    Accessible.ignored: true
    spacing: 3

    Rectangle {
        id: face
        anchors.verticalCenter: parent.verticalCenter
        width: 11; height: 11
        radius: width / 2
        color: "transparent"
        border.color: Theme.inkSoft
        border.width: 1.2
        // Its hands at three o'clock.
        Rectangle { x: face.width / 2 - 0.6; y: 2.2; width: 1.2; height: face.height / 2 - 2.2; color: Theme.inkSoft }
        Rectangle { x: face.width / 2 - 0.6; y: face.height / 2 - 0.6; width: face.width / 2 - 2.4; height: 1.2; color: Theme.inkSoft }
    }
    Text {
        text: "送信待ち"
        color: Theme.inkSoft
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
}
