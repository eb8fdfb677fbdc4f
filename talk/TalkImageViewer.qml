import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.talk

// The picture viewer: the picture grows from where it was tapped to fill the screen, and
// shrinks back there when closed. Modal: touches and the keyboard stay inside while it shows;
// Escape closes it as its close button does.
Item {
    id: viewerRoot
    objectName: "ImageViewCanvas"
    required property ChatImageViewController viewer
    anchors.fill: parent
    // Follows the viewer from the first frame on, so that a new viewer grows from the bubble.
    property bool open: false
    // What had the keyboard before the viewer took it gets it back, with its ring when it was
    // reached from the keyboard: Qt 6.4 leaves the keyboard on the bare window when a popup closes.
    property Item focusBefore: null
    property bool focusByKeys: false
    Component.onCompleted: {
        open = Qt.binding(() => viewer.State === 1)
        focusBefore = Window.activeFocusItem
        focusByKeys = !!(focusBefore && focusBefore.visualFocus)
        popup.open()
    }
    function giveFocusBack() {
        const window = Window.window
        if (focusBefore && window && (!window.activeFocusItem || window.activeFocusItem === window.contentItem))
            focusBefore.forceActiveFocus(focusByKeys ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    readonly property real fullSize: Math.min(width - 24, height - 140)

    Popup {
        id: popup
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        // Opened from the keyboard, the close button shows that it has it.
        onOpened: if (viewerRoot.focusByKeys) closeButton.focusReason = Qt.TabFocusReason
        // The dark cover is drawn by the viewer, fading with it.
        Overlay.modal: Item {}

        background: Rectangle {
            color: "#E6000000"
            opacity: viewerRoot.open ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }

        contentItem: FocusScope {
            focus: true
            Keys.onEscapePressed: viewerRoot.viewer.Close()
            Accessible.role: Accessible.Dialog
            Accessible.name: viewerRoot.viewer.title

            Image {
                id: image
                objectName: "image"
                source: viewerRoot.viewer.sprite
                fillMode: Image.PreserveAspectFit
                readonly property bool open: viewerRoot.open
                Accessible.role: Accessible.Graphic
                Accessible.name: viewerRoot.viewer.title
                width: open ? viewerRoot.fullSize : 80
                height: width
                x: open ? (viewerRoot.width - width) / 2 : viewerRoot.viewer.position.x - width / 2
                y: open ? (viewerRoot.height - height) / 2 : viewerRoot.viewer.position.y - height / 2
                Behavior on width {
                    NumberAnimation {
                        duration: 220
                        easing.type: Easing.OutCubic
                        onRunningChanged: {
                            if (!running && !image.open) {
                                popup.close()
                                viewerRoot.giveFocusBack()
                                viewerRoot.viewer.CloseView(image.width)
                            }
                        }
                    }
                }
                Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
                Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
            }

            TapButton {
                id: closeButton
                objectName: "imageClose"
                focus: true
                anchors { top: parent.top; right: parent.right; topMargin: 24; rightMargin: 16 }
                width: 44; height: 44
                text: "とじる"
                // The cross is its picture; the name says it.
                display: AbstractButton.IconOnly
                onClicked: viewerRoot.viewer.Close()
                Rectangle {
                    anchors.fill: parent
                    radius: 22
                    color: "#33FFFFFF"
                    Text { anchors.centerIn: parent; text: "✕"; color: "white"; font.pixelSize: 20; Accessible.ignored: true }
                }
            }
        }
    }
}
