import QtQuick
import Lumora.ui
import Lumora

// The splash: the app's mark grows in, the greeting fades in, and a tap (or Space or Enter)
// hurries it along.
FocusScope {
    id: root

    SplashController { id: splash }

    readonly property real t: splash.progress

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // The whole screen is the skip button; the drawing over it takes no touch. It is made from
    // its own file after the first frame, which then waits for no control module.
    Loader {
        id: skip
        anchors.fill: parent
        active: splash.firstFrameShown
        focus: true
        source: "SplashSkip.qml"
        onLoaded: item.clicked.connect(splash.SplashAnimationSkip)
    }

    // Everything the animation shows starts see-through, so the first frame is the background
    // alone and the rest is made right after it.
    Loader {
        anchors.fill: parent
        active: splash.firstFrameShown
        sourceComponent: Component {
            Item {
            Rectangle {
                id: glow
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -60
                width: 220; height: 220; radius: 110
                color: Theme.backgroundDeep
                scale: 0.6 + 0.4 * Math.min(1, root.t * 2.5)
                opacity: Math.min(1, root.t * 3)
            }

            Image {
                id: mark
                anchors.centerIn: glow
                width: 150; height: 150
                source: "qrc:/Lumora/images/splash-mark.svg"
                // A decoration: the name below says what it shows.
                Accessible.ignored: true
                sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                scale: 0.7 + 0.3 * Math.min(1, root.t * 2.5)
                opacity: Math.min(1, root.t * 3)
            }

            // The texts are read once they start to show.
            Text {
                id: name
                anchors.top: glow.bottom
                anchors.topMargin: 28
                anchors.horizontalCenter: parent.horizontalCenter
                visible: opacity > 0
                text: "ルモーラ"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 34
                font.bold: true
                opacity: Math.max(0, Math.min(1, (root.t - 0.2) * 3))
            }

            Text {
                objectName: "splashGreeting"
                anchors.top: name.bottom
                anchors.topMargin: 12
                anchors.horizontalCenter: parent.horizontalCenter
                visible: opacity > 0
                text: "いつでも、となりに。"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody + 2
                opacity: Math.max(0, Math.min(1, (root.t - 0.35) * 3))
            }
            }
        }
    }
}
