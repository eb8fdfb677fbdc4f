import QtQuick
import QtQuick.Controls
import Lumora.ui

// The app's card over a dimmed screen. Modal: touches and the keyboard stay inside while it
// shows, Tab walks its controls only. It shows while `shown`; `closing` plays the exit, at whose
// end `closed` is emitted; going unshown without `closing` hides it at once. Escape asks the
// owner to run what the card's closing button runs.
Popup {
    id: popup
    property bool shown
    property bool closing
    // The card's children; the first control with `focus: true` takes the keyboard on opening.
    default property alias content: scope.data
    // What a screen reader calls the card.
    property string accessibleName
    signal escapePressed()

    // What had the keyboard when the card came, and how it came there; it has it back when the
    // card goes (Qt leaves it on the window's root item, where no screen handles a key).
    property Item keyboardBefore
    property int keyboardReason: Qt.OtherFocusReason
    onAboutToShow: {
        keyboardBefore = Overlay.overlay.Window.activeFocusItem
        keyboardReason = keyboardBefore && keyboardBefore.focusReason !== undefined ? keyboardBefore.focusReason
                                                                                   : Qt.OtherFocusReason
    }
    onClosed: {
        const window = Overlay.overlay.Window.window
        const now = window ? window.activeFocusItem : null
        if (keyboardBefore && (!now || now === window.contentItem))
            keyboardBefore.forceActiveFocus(keyboardReason)
        keyboardBefore = null
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 340)
    padding: 24
    // Opened and closed by hand rather than through `visible`: Qt plays a Popup's exit on every
    // close, and one that is hidden outright must go in the same frame.
    readonly property bool wanted: shown && !closing
    property bool goesAtOnce: false
    onWantedChanged: follow()
    Component.onCompleted: follow()
    function follow() {
        if (wanted) {
            goesAtOnce = false
            open()
        } else if (visible) {
            goesAtOnce = !closing
            close()
        }
    }
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle { color: "#66000000" }

    background: Rectangle {
        objectName: "Window"
        radius: Theme.radius + 6
        color: Theme.white
        border.color: Theme.accentSoft
        border.width: 2
    }
    contentItem: FocusScope {
        id: scope
        focus: true
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        Keys.onEscapePressed: popup.escapePressed()
        Accessible.role: Accessible.Dialog
        Accessible.name: popup.accessibleName
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.85; to: 1; duration: 180; easing.type: Easing.OutBack }
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; to: 0.85; duration: popup.goesAtOnce ? 0 : 140; easing.type: Easing.InQuad }
        NumberAnimation { property: "opacity"; to: 0; duration: popup.goesAtOnce ? 0 : 140 }
    }
}
