import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The notices over the talk: a bar with the title and the close button, and the news page under
// it in the in-app web view. The screen rises when it opens and the page loads once it is up; it
// sinks away when the page or the close button closes it. Escape closes as the button does.
FocusScope {
    id: root
    readonly property SampleWebView web: osirase.web

    Keys.onEscapePressed: osirase.CloseOsirase()

    OsiraseController {
        id: osirase
        objectName: "osiraseController"
    }

    Rectangle {
        id: sheet
        objectName: "osiraseSheet"
        width: root.width
        height: root.height
        y: root.height
        color: Theme.background
        Accessible.role: Accessible.Pane
        Accessible.name: "お知らせ"
        Component.onCompleted: rise.start()
        // The talk below takes no touch while the notices are over it.
        MouseArea { anchors.fill: parent }

        Rectangle {
            id: bar
            objectName: "osiraseBar"
            width: parent.width
            height: Math.max(root.web.topMargin, 44)
            color: Theme.accentSoft
            Text {
                objectName: "Title"
                anchors.centerIn: parent
                text: "お知らせ"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
            }
            TapButton {
                id: closeButton
                objectName: "osiraseClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 44
                focus: true
                text: "とじる"
                onClicked: osirase.CloseOsirase()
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
            id: page
            objectName: "WebView"
            anchors.fill: parent
            page: root.web
            title: "お知らせのページ"
        }

        states: State {
            name: "closing"
            when: osirase.state === -1
        }
        transitions: Transition {
            to: "closing"
            SequentialAnimation {
                NumberAnimation { target: sheet; property: "y"; to: root.height; duration: 250; easing.type: Easing.InCubic }
                ScriptAction { script: osirase.CloseAnimationEnded() }
            }
        }
        NumberAnimation {
            id: rise
            target: sheet
            property: "y"
            to: 0
            duration: 250
            easing.type: Easing.OutCubic
            onFinished: osirase.OpenAnimationEnded()
        }
    }
}
