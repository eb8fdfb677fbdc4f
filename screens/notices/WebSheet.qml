import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// A screen over the talk that holds one page: a bar with the title and the close button, and the
// page under it in the in-app web view. The screen rises when it opens and the page loads once it
// is up; it sinks away when the page or the close button closes it. Escape closes as the button
// does. The names of its parts begin with `names`.
FocusScope {
    id: root
    required property WebSheetController controller
    required property string title
    // What a screen reader calls the page.
    required property string pageName
    required property string names
    readonly property SampleWebView web: controller.web

    Keys.onEscapePressed: controller.Close()

    Rectangle {
        id: sheet
        objectName: root.names + "Sheet"
        width: root.width
        height: root.height
        y: root.height
        color: Theme.background
        Accessible.role: Accessible.Pane
        Accessible.name: root.title
        Component.onCompleted: rise.start()
        // The talk below takes no touch while the sheet is over it.
        TouchShield {}

        Rectangle {
            id: bar
            objectName: root.names + "Bar"
            width: parent.width
            height: Math.max(root.web.topMargin, 44)
            color: Theme.accentSoft
            Text {
                objectName: "Title"
                anchors.centerIn: parent
                text: root.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
            }
            TapButton {
                id: closeButton
                objectName: root.names + "Close"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 44
                focus: true
                text: "とじる"
                onClicked: root.controller.Close()
                Text {
                    anchors.centerIn: parent
                    text: "×"
                    color: closeButton.pressed ? Theme.white : Theme.accent
                    font.pixelSize: 30
                    Accessible.ignored: true
                }
            }
        }

        WebPage {
            objectName: "WebView"
            anchors.fill: parent
            page: root.web
            title: root.pageName
        }

        states: State {
            name: "closing"
            when: root.controller.state === -1
        }
        transitions: Transition {
            to: "closing"
            SequentialAnimation {
                NumberAnimation { target: sheet; property: "y"; to: root.height; duration: 250; easing.type: Easing.InCubic }
                ScriptAction { script: root.controller.CloseAnimationEnded() }
            }
        }
        NumberAnimation {
            id: rise
            target: sheet
            property: "y"
            to: 0
            duration: 250
            easing.type: Easing.OutCubic
            onFinished: root.controller.OpenAnimationEnded()
        }
    }
}
