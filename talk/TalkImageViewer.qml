import QtQuick
import Lumora.talk

// The picture viewer: the picture grows from where it was tapped to fill the screen, and
// shrinks back there when closed.
Item {
    id: viewerRoot
    objectName: "ImageViewCanvas"
    required property ChatImageViewController viewer
    anchors.fill: parent
    // Follows the viewer from the first frame on, so that a new viewer grows from the bubble.
    property bool open: false
    Component.onCompleted: open = Qt.binding(() => viewer.State === 1)

    readonly property real fullSize: Math.min(width - 24, height - 140)

    Rectangle {
        anchors.fill: parent
        color: "#E6000000"
        opacity: viewerRoot.open ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent }
    }

    Image {
        id: image
        objectName: "image"
        source: viewerRoot.viewer.sprite
        fillMode: Image.PreserveAspectFit
        readonly property bool open: viewerRoot.open
        Accessible.role: Accessible.Graphic
        Accessible.name: "写真"
        width: open ? viewerRoot.fullSize : 80
        height: width
        x: open ? (viewerRoot.width - width) / 2 : viewerRoot.viewer.position.x - width / 2
        y: open ? (viewerRoot.height - height) / 2 : viewerRoot.viewer.position.y - height / 2
        Behavior on width {
            NumberAnimation {
                duration: 220
                easing.type: Easing.OutCubic
                onRunningChanged: if (!running && !image.open) viewerRoot.viewer.CloseView(image.width)
            }
        }
        Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
    }

    Rectangle {
        objectName: "imageClose"
        anchors { top: parent.top; right: parent.right; topMargin: 24; rightMargin: 16 }
        width: 44; height: 44; radius: 22
        color: "#33FFFFFF"
        Accessible.role: Accessible.Button
        Accessible.name: "とじる"
        Accessible.onPressAction: viewerRoot.viewer.Close()
        Text { anchors.centerIn: parent; text: "✕"; color: "white"; font.pixelSize: 20 }
        MouseArea { anchors.fill: parent; onClicked: viewerRoot.viewer.Close() }
    }
}
