import QtQuick
import QtQuick.Layouts
import Lumora.ui
import Lumora.talk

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
                    // On a screen held sideways the picture stands beside the words.
                    readonly property bool sideways: notice.width > notice.height
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, sideways ? 600 : 340)
                    height: content.implicitHeight + 48
                    radius: Theme.radius + 6
                    color: Theme.white
                    border.color: Theme.accentSoft
                    border.width: 2
                    Accessible.role: Accessible.Dialog
                    Accessible.name: heading.text

                    GridLayout {
                        id: content
                        anchors.fill: parent
                        anchors.margins: 24
                        columns: card.sideways ? 2 : 1
                        columnSpacing: 20
                        rowSpacing: 12

                        Image {
                            objectName: "P25NoticePicture"
                            readonly property real side: card.sideways ? Math.min(150, notice.height - 220) : 150
                            Layout.rowSpan: card.sideways ? 3 : 1
                            Layout.alignment: Qt.AlignCenter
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
                            objectName: "P25NoticeText"
                            Layout.fillWidth: true
                            // Broken where a phrase ends; a little smaller on a narrow phone, so
                            // that no phrase breaks again.
                            text: "わすれたくないことは、\nメニューの「メモ」に書いておけるよ。\n"
                                  + "カギをかけたひみつのメモを書くと、\nピルナとのなかよし度が上がって、\nメモのきせかえが増えていくんだ♡"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            lineHeight: 1.25
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: card.width >= 330 ? 15 : 14
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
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
