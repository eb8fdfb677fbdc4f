import QtQuick
import QtQuick.Window

// The app's one window; scenes are loaded into sceneContainer by the engine layer.
Window {
    id: window
    width: 390
    height: 844
    visible: true
    color: "#FFF2F4"
    title: "ルモーラ"

    Item {
        id: sceneContainer
        objectName: "sceneContainer"
        anchors.fill: parent
    }
}
