import QtQuick
import QtQuick.Layouts
import Lumora.ui

// One popup: a dimmed screen and a card with a title, a text and up to two buttons. It follows
// its controller: shown while active, and its close animation ends by hiding the object.
Item {
    id: popup
    required property AnimationController controller
    property string title
    property string message
    property string primaryText: "OK"
    property string secondaryText
    signal primary()
    signal secondary()

    anchors.fill: parent
    visible: controller.active
    z: 10

    // The card is made only while the popup shows: most popups never open in a run, and the
    // app-wide set is there from the first frame.
    Loader {
        anchors.fill: parent
        active: popup.visible
        sourceComponent: Component {
            Item {
                Rectangle {
                    anchors.fill: parent
                    color: "#66000000"
                    opacity: window.opacity
                    // The dim swallows touches meant for the screen below.
                    MouseArea { anchors.fill: parent }
                }

                Rectangle {
                    id: window
                    objectName: "Window"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 340)
                    height: content.implicitHeight + 48
                    radius: Theme.radius + 6
                    color: Theme.white
                    border.color: Theme.accentSoft
                    border.width: 2
                    Accessible.role: Accessible.Dialog
                    Accessible.name: popup.title.length > 0 ? popup.title : popup.message

                    ColumnLayout {
                        id: content
                        anchors.fill: parent
                        anchors.margins: 24
                        spacing: 14

                        Text {
                            Layout.fillWidth: true
                            visible: popup.title.length > 0
                            text: popup.title
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: 19
                            font.bold: true
                        }
                        Text {
                            Layout.fillWidth: true
                            text: popup.message
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            lineHeight: 1.25
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 4
                            spacing: 12
                            LumoButton {
                                visible: popup.secondaryText.length > 0
                                filled: false
                                text: popup.secondaryText
                                onClicked: popup.secondary()
                            }
                            LumoButton {
                                text: popup.primaryText
                                onClicked: popup.primary()
                            }
                        }
                    }

                    states: State {
                        name: "closing"
                        when: popup.controller.close
                    }
                    transitions: [
                        Transition {
                            to: "closing"
                            SequentialAnimation {
                                ParallelAnimation {
                                    NumberAnimation { target: window; property: "scale"; to: 0.85; duration: 140; easing.type: Easing.InQuad }
                                    NumberAnimation { target: window; property: "opacity"; to: 0; duration: 140 }
                                }
                                ScriptAction { script: popup.controller.HideObject() }
                            }
                        }
                    ]
                }

                Component.onCompleted: {
                    window.scale = 0.85
                    window.opacity = 0
                    openAnimation.start()
                }
                ParallelAnimation {
                    id: openAnimation
                    NumberAnimation { target: window; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutBack }
                    NumberAnimation { target: window; property: "opacity"; to: 1; duration: 140 }
                }
            }
        }
    }
}
