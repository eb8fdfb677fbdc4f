import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The weather over the talk: the header bar, the forecast that scrolls under it, the footer with
// the data's attribution, the loading picture and the first visit's tutorial. It rises when it
// opens and sinks away when it closes. The keyboard walks the close button, the attribution and
// the debug choices; the arrow keys scroll; Escape closes as the close button does.
FocusScope {
    id: root
    // At rest the sheet hides the talk, which is then left undrawn and out of a screen reader's
    // way; it shows again as soon as the sheet starts to sink.
    readonly property bool coversBelow: sheet.y === 0 && header.state !== -1
    readonly property WeatherPanelController panel: weather.panel

    Keys.onEscapePressed: header.CloseButton()
    Keys.onUpPressed: content.scrollBy(-60)
    Keys.onDownPressed: content.scrollBy(60)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp) {
            content.scrollBy((event.key === Qt.Key_PageDown ? 1 : -1) * content.height * 0.8)
            event.accepted = true
        }
    }

    WeatherController {
        id: weather
        objectName: "weatherController"
        onLoadingChanged: animation.LoadingShown(loading)
    }
    WeatherHeaderController {
        id: header
        objectName: "weatherHeader"
        panel: weather.panel
    }
    WeatherAnimation { id: animation }
    TestWeatherController { id: weatherDebugText; panel: weather.panel }
    TestLocationController { id: weatherDebugLocation }

    Rectangle {
        id: sheet
        objectName: "weatherSheet"
        width: root.width
        height: root.height
        y: root.height
        color: root.panel.backgroundColor
        Accessible.role: Accessible.Pane
        Accessible.name: "お天気"
        Component.onCompleted: rise.start()
        // The talk below takes no touch while the weather is over it.
        TouchShield {}

        Item {
            id: frame
            SafeArea {}

            WeatherContent {
                id: content
                anchors.top: bar.bottom
                anchors.bottom: footer.top
                width: parent.width
                panel: root.panel
                debugText: weatherDebugText
                debugLocation: weatherDebugLocation
                onScrolled: y => header.scrolled(y)
            }

            // The weather now, gathered into the header once its big block has gone up.
            Rectangle {
                id: compact
                objectName: "weatherCompact"
                anchors.top: bar.bottom
                width: parent.width
                height: 36
                color: header.barColor
                visible: opacity > 0
                opacity: header.isExpand && root.panel.hasData ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 150 } }
                Accessible.role: Accessible.StaticText
                Accessible.name: root.panel.currentReading
                Accessible.ignored: opacity < 1
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: root.panel.summary + "  " + root.panel.temperature + "℃  ☂" + root.panel.precipitation
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    Accessible.ignored: true
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qt.darker(header.barColor, 1.08)
                }
            }

            Rectangle {
                id: bar
                objectName: "weatherHeaderBar"
                width: parent.width
                height: 56
                color: header.barColor
                Text {
                    objectName: "Title"
                    anchors.centerIn: parent
                    text: "お天気"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: 19
                    font.bold: true
                }
                TapButton {
                    id: closeButton
                    objectName: "weatherClose"
                    anchors.right: parent.right
                    width: 56
                    height: 56
                    focus: true
                    text: "とじる"
                    display: AbstractButton.IconOnly
                    onClicked: header.CloseButton()
                    Text {
                        anchors.centerIn: parent
                        text: "×"
                        color: closeButton.pressed ? Theme.accentSoft : Theme.accent
                        font.pixelSize: 34
                        Accessible.ignored: true
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    visible: !compact.visible
                    color: Qt.darker(header.barColor, 1.08)
                }
            }

            Rectangle {
                id: footer
                objectName: "weatherFooter"
                anchors.bottom: parent.bottom
                width: parent.width
                height: 48
                color: header.barColor
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Qt.darker(header.barColor, 1.08)
                }
                TapButton {
                    id: credit
                    objectName: "weatherCredit"
                    anchors.centerIn: parent
                    width: creditText.implicitWidth + 28
                    height: 40
                    focusRadius: 12
                    text: creditText.text
                    onClicked: root.panel.PoweredByDarkSky()
                    Text {
                        id: creditText
                        anchors.centerIn: parent
                        text: "お天気データの提供元"
                        color: Theme.lilac
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        font.underline: true
                        Accessible.ignored: true
                    }
                }
            }

            // The screen's own loading picture: a turning sun over the forecast.
            Rectangle {
                objectName: "weatherLoading"
                anchors.centerIn: content
                width: 96
                height: 96
                radius: 48
                visible: weather.loading
                color: Theme.white
                border.color: Theme.accentSoft
                border.width: 2
                Accessible.role: Accessible.Animation
                Accessible.name: "読み込み中"
                Rotate {
                    anchors.centerIn: parent
                    width: 60
                    height: 60
                    visible: parent.visible
                    Image {
                        anchors.fill: parent
                        source: "qrc:/Lumora/screens/weather/images/loading_sun.svg"
                        sourceSize: Qt.size(120, 120)
                    }
                }
            }
        }

        states: State {
            name: "closing"
            when: header.state === -1
        }
        transitions: Transition {
            to: "closing"
            SequentialAnimation {
                NumberAnimation { target: sheet; property: "y"; to: root.height; duration: 250; easing.type: Easing.InCubic }
                ScriptAction { script: header.CloseAnimationEnded() }
            }
        }
        NumberAnimation {
            id: rise
            target: sheet
            property: "y"
            to: 0
            duration: 250
            easing.type: Easing.OutCubic
            onFinished: animation.OpenAnimationEnded()
        }
    }

    PopupWindow {
        objectName: "weatherTutorial"
        controller: weather.tutorial
        title: "お天気画面"
        message: "いまいる場所のお天気と、今日と一週間の予報が見られるよ。\n服装や紫外線のアドバイスもチェックしてね。"
        primaryText: "とじる"
        onPrimary: weather.closeTutorial()
    }
}
