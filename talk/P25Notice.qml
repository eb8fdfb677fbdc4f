import QtQuick
import QtQuick.Layouts
import Lumora

// The talk's one-time notice of the memo screen: the talk dimmed behind a card with her words,
// a drawing of the memo pad and two buttons. It follows its controller; the card is made only
// while the notice shows, since most opens of the talk never show it.
Item {
    id: notice
    required property P25TutorialController controller

    anchors.fill: parent
    visible: controller.shown

    Loader {
        anchors.fill: parent
        active: notice.visible
        sourceComponent: Component {
            Item {
                Rectangle {
                    anchors.fill: parent
                    color: "#66000000"
                    opacity: card.opacity
                    // The dim swallows touches meant for the talk below.
                    MouseArea { anchors.fill: parent }
                }

                Rectangle {
                    id: card
                    objectName: "P25Notice"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 340)
                    height: content.implicitHeight + 48
                    radius: Theme.radius + 6
                    color: Theme.white
                    border.color: Theme.accentSoft
                    border.width: 2
                    Accessible.role: Accessible.Dialog
                    Accessible.name: heading.text

                    ColumnLayout {
                        id: content
                        anchors.fill: parent
                        anchors.margins: 24
                        spacing: 12

                        Image {
                            objectName: "P25NoticePicture"
                            Layout.alignment: Qt.AlignHCenter
                            // Smaller on a low screen, so that the buttons stay on it.
                            readonly property real side: Math.max(72, Math.min(150, notice.height - 430))
                            Layout.preferredWidth: side
                            Layout.preferredHeight: side
                            source: "qrc:/Lumora/talk/images/memo-notice.svg"
                            sourceSize: Qt.size(side * Screen.devicePixelRatio, side * Screen.devicePixelRatio)
                            // The words say what it shows.
                            Accessible.ignored: true
                        }
                        Text {
                            id: heading
                            Layout.fillWidth: true
                            text: "メモ帳、つかってみてね♪"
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
                            // Broken where a phrase ends, on a phone's width.
                            text: "わすれたくないことは、\nメニューの「メモ」に書いておけるよ。\n"
                                  + "カギをかけたひみつのメモを書くと、\nピルナとのなかよし度が上がって、\nメモのきせかえが増えていくんだ♡"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            lineHeight: 1.25
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                        }
                        ColumnLayout {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 4
                            spacing: 10
                            LumoButton {
                                objectName: "P25OkButton"
                                Layout.fillWidth: true
                                text: "メモを見てみる"
                                onClicked: notice.controller.OKButtonClick()
                            }
                            LumoButton {
                                objectName: "P25NoButton"
                                Layout.fillWidth: true
                                filled: false
                                text: "あとで"
                                onClicked: notice.controller.NoButtonClick()
                            }
                        }
                    }
                }

                Component.onCompleted: {
                    card.scale = 0.85
                    card.opacity = 0
                    openAnimation.start()
                }
                ParallelAnimation {
                    id: openAnimation
                    NumberAnimation { target: card; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutBack }
                    NumberAnimation { target: card; property: "opacity"; to: 1; duration: 140 }
                }
            }
        }
    }
}
