import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.talk

// The character's call over the talk: a card drops in while the phone rings, with ripples
// round her picture and a green button whose handset wiggles (the button itself stands still,
// so a tap where it is drawn takes the call); taking the call pushes the button into the red
// hang-up button and starts the voice bars; the bars settle when the recording ends, and the
// card rises away when the panel closes. It follows its controller; taps go back to it. It
// stands in the window's overlay, over every scene, and is modal: the keyboard stays on its
// button while it shows, and Escape declines the ringing call or hangs up the call in progress.
Popup {
    id: call
    required property CallPanelController controller
    readonly property AnimationController panel: controller.CallPanel

    // What had the keyboard when the call came, and how it came there; it has it back when the
    // panel goes (Qt leaves it on the window's root item, where no screen handles a key).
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
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    visible: panel.active
    closePolicy: Popup.NoAutoClose
    // The dim is the panel's own, fading with the card.
    Overlay.modal: Item {}
    background: Item {}

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: call.controller.Decline()

        Loader {
            anchors.fill: parent
            focus: true
            active: call.visible
            sourceComponent: Component {
                Item {
                    id: scene
                    // The last state shown: the card keeps its look while it closes.
                    property int look: CallPanelController.Ringing
                    readonly property bool ringing: look === CallPanelController.Ringing
                    readonly property bool answerable: look === CallPanelController.Ringing || look === CallPanelController.Missed
                    readonly property bool talking: look === CallPanelController.Taking || look === CallPanelController.InCall
                    readonly property real restY: Math.max(24, (height - card.height) * 0.4)
                    // The card has come to rest: only then do keys press its button, so the keys
                    // of a line being typed when she called answer nothing.
                    property bool landed: false

                    Connections {
                        target: call.controller
                        function onStateChanged() {
                            if (call.controller.state !== CallPanelController.Idle)
                                scene.look = call.controller.state
                        }
                    }
                    Connections {
                        target: call.panel
                        function onCloseChanged() {
                            if (call.panel.close) {
                                openAnimation.stop()
                                closeAnimation.start()
                            } else {
                                closeAnimation.stop()
                                openAnimation.restart()
                            }
                        }
                    }
                    Component.onCompleted: {
                        look = call.controller.state
                        openAnimation.start()
                    }

                    // The talk below waits while she calls.
                    Rectangle {
                        anchors.fill: parent
                        color: "#8C5A4650"
                        opacity: card.opacity
                    }

                    Rectangle {
                        id: card
                        objectName: "CallPanel"
                        Accessible.role: Accessible.Dialog
                        Accessible.name: "ピルナからの電話"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -height
                        opacity: 0
                        width: Math.min(parent.width - 40, 340)
                        height: 452
                        radius: Theme.radius + 10
                        border.color: Theme.accentSoft
                        border.width: 2
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.white }
                            GradientStop { position: 1; color: Theme.backgroundDeep }
                        }

                        Text {
                            id: name
                            objectName: "callerName"
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 30
                            text: "ピルナ"
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: 26
                            font.bold: true
                        }
                        Text {
                            id: status
                            objectName: "callStatus"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: name.bottom
                            anchors.topMargin: 4
                            text: scene.ringing ? "着信中…"
                                : scene.look === CallPanelController.Missed ? "不在着信"
                                : scene.talking ? "通話中" : "通話終了"
                            color: scene.look === CallPanelController.Missed ? Theme.missed : Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                        }

                        // Her picture with the rings of a ringing phone round it.
                        Item {
                            id: portrait
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: status.bottom
                            anchors.topMargin: 26
                            width: 132; height: 132
                            Repeater {
                                model: 2
                                Rectangle {
                                    id: ripple
                                    required property int index
                                    anchors.centerIn: parent
                                    width: parent.width; height: parent.height
                                    radius: width / 2
                                    color: "transparent"
                                    border.color: Theme.accent
                                    border.width: 3
                                    opacity: 0
                                    Accessible.ignored: true
                                    SequentialAnimation {
                                        running: scene.ringing && call.visible
                                        loops: Animation.Infinite
                                        PauseAnimation { duration: ripple.index * 600 }
                                        ParallelAnimation {
                                            NumberAnimation { target: ripple; property: "scale"; from: 1; to: 1.55; duration: 1200; easing.type: Easing.OutCubic }
                                            NumberAnimation { target: ripple; property: "opacity"; from: 0.7; to: 0; duration: 1200 }
                                        }
                                        PauseAnimation { duration: (1 - ripple.index) * 600 }
                                        onStopped: ripple.opacity = 0
                                    }
                                }
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: Theme.white
                                border.color: Theme.accentSoft
                                border.width: 4
                                Image {
                                    anchors.centerIn: parent
                                    width: 96; height: 96
                                    source: "qrc:/Lumora/images/splash-mark.svg"
                                    sourceSize: Qt.size(192, 192)
                                    Accessible.ignored: true
                                }
                            }
                        }

                        // The in-call indicator: her voice as bouncing bars, still once the call ends.
                        Row {
                            id: voiceBars
                            objectName: "TellLoad"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: portrait.bottom
                            anchors.topMargin: 22
                            height: 30
                            spacing: 6
                            opacity: scene.ringing || scene.look === CallPanelController.Missed ? 0 : 1
                            Behavior on opacity { NumberAnimation { duration: 200 } }
                            Accessible.ignored: true
                            Repeater {
                                model: 5
                                Rectangle {
                                    id: bar
                                    required property int index
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 6
                                    height: 6
                                    radius: 3
                                    color: Theme.accent
                                    SequentialAnimation {
                                        id: bounce
                                        running: scene.talking && call.visible
                                        loops: Animation.Infinite
                                        PauseAnimation { duration: bar.index * 90 }
                                        NumberAnimation { target: bar; property: "height"; to: 28 - Math.abs(2 - bar.index) * 5; duration: 260; easing.type: Easing.OutQuad }
                                        NumberAnimation { target: bar; property: "height"; to: 6; duration: 260; easing.type: Easing.InQuad }
                                        PauseAnimation { duration: (4 - bar.index) * 90 }
                                        // Stopped: the bar sinks back to a dot.
                                        onStopped: settle.start()
                                    }
                                    NumberAnimation { id: settle; target: bar; property: "height"; to: 6; duration: 180 }
                                }
                            }
                        }

                        // The take-call button: green while it rings, pushed into the red hang-up button.
                        // Holds the keyboard while the card comes in, and lets only Escape through.
                        Item {
                            objectName: "callKeyGuard"
                            focus: !scene.landed
                            Keys.onPressed: (event) => event.accepted = event.key !== Qt.Key_Escape
                        }
                        TapButton {
                            id: tellButton
                            objectName: "TellButton"
                            readonly property bool pressable: scene.answerable || scene.talking
                            focus: scene.landed
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: hint.top
                            anchors.bottomMargin: 8
                            width: 78; height: 78
                            enabled: pressable
                            opacity: pressable ? 1 : 0.55
                            Behavior on opacity { NumberAnimation { duration: 200 } }
                            text: scene.answerable ? "電話に出る" : "電話を切る"
                            display: AbstractButton.IconOnly
                            onClicked: call.controller.CallButtonPush()
                            // What is drawn; pressed in and out while the button itself keeps its place.
                            Item {
                                id: face
                                anchors.fill: parent
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 39
                                    color: scene.answerable ? "#369479" : "#DB5974"
                                    Behavior on color { ColorAnimation { duration: call.controller.takeSeconds * 1000 } }
                                }
                                Item {
                                    id: wiggle
                                    anchors.fill: parent
                                    TalkGlyph {
                                        id: handset
                                        anchors.centerIn: parent
                                        glyph: "📞"
                                        pixelSize: 34
                                        rotation: scene.answerable ? 0 : 135
                                        Behavior on rotation { NumberAnimation { duration: call.controller.takeSeconds * 1000; easing.type: Easing.OutBack } }
                                    }
                                }
                            }
                            // A ringing phone's handset wiggles.
                            SequentialAnimation {
                                running: scene.ringing && call.visible
                                loops: Animation.Infinite
                                NumberAnimation { target: wiggle; property: "rotation"; to: 12; duration: 70 }
                                NumberAnimation { target: wiggle; property: "rotation"; to: -12; duration: 140 }
                                NumberAnimation { target: wiggle; property: "rotation"; to: 0; duration: 70 }
                                PauseAnimation { duration: 520 }
                                onStopped: wiggle.rotation = 0
                            }
                            // "Push": the taken call presses the button in and lets it spring back.
                            SequentialAnimation {
                                running: scene.look === CallPanelController.Taking
                                NumberAnimation { target: face; property: "scale"; to: 0.8; duration: call.controller.takeSeconds * 400; easing.type: Easing.OutQuad }
                                NumberAnimation { target: face; property: "scale"; to: 1; duration: call.controller.takeSeconds * 600; easing.type: Easing.OutBack }
                            }
                        }
                        Text {
                            id: hint
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 26
                            text: scene.answerable ? "でる" : "きる"
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            Accessible.ignored: true
                        }
                    }

                    ParallelAnimation {
                        id: openAnimation
                        onStarted: scene.landed = false
                        onFinished: scene.landed = true
                        // No overshoot: the card comes to rest once, and the button with it.
                        NumberAnimation { target: card; property: "y"; from: -card.height; to: scene.restY; duration: 420; easing.type: Easing.OutCubic }
                        NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 220 }
                    }
                    SequentialAnimation {
                        id: closeAnimation
                        ParallelAnimation {
                            NumberAnimation { target: card; property: "y"; to: -card.height; duration: 320; easing.type: Easing.InBack }
                            NumberAnimation { target: card; property: "opacity"; to: 0; duration: 320 }
                        }
                        ScriptAction { script: call.panel.HideObject() }
                    }
                    // A window that changes size keeps the card where it rests.
                    onRestYChanged: if (!openAnimation.running && !closeAnimation.running) card.y = restY
                }
            }
        }
    }
}
