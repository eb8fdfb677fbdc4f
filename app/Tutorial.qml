import QtQuick
import Lumora.ui
import Lumora

// The picture tutorial of a first start: swipe or tap through the pages, then the talk.
Rectangle {
    id: root
    color: Theme.background

    TutorialController {
        id: tutorial
        objectName: "tutorial"
        Component.onCompleted: StartTutorial()
    }

    readonly property var pages: [
        { picture: "talk", title: "ピルナとおしゃべり", text: "メッセージを送ると、ピルナがおへんじしてくれるよ。スタンプも送ってみてね♪" },
        { picture: "calls", title: "ピルナからの電話", text: "ときどきピルナから電話がかかってくるよ。鳴っているあいだにタップしてでてね。" },
        { picture: "schedule", title: "スケジュール", text: "予定を書いておくと、その時間になったらピルナがトークで教えてくれるよ。" },
        { picture: "alarms", title: "アラーム", text: "アラームをセットすると、ピルナの声で起こしてくれるよ。" },
        { picture: "", title: "さあ、はじめよう！", text: "ピルナがトークで待ってるよ。たくさんおはなししてね。" }
    ]

    Item {
        id: window
        anchors.fill: parent
        visible: tutorial.windowShown
        clip: true

        Row {
            id: strip
            x: -tutorial.state * window.width
            height: window.height
            Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

            Repeater {
                model: root.pages
                delegate: Item {
                    id: page
                    required property var modelData
                    required property int index
                    width: window.width
                    height: window.height
                    objectName: "tutorialPage" + index
                    Accessible.role: Accessible.Pane
                    Accessible.name: (index + 1) + "/" + root.pages.length + " " + modelData.title + "。" + modelData.text

                    Image {
                        id: picture
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height * 0.14
                        width: Math.min(parent.width * 0.7, 300)
                        height: width
                        source: page.modelData.picture.length > 0
                                ? "qrc:/Lumora/images/tutorial/" + page.modelData.picture + ".svg"
                                : "qrc:/Lumora/images/splash-mark.svg"
                        sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                        Accessible.ignored: true
                    }
                    Text {
                        id: heading
                        anchors.top: picture.bottom
                        anchors.topMargin: 28
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.modelData.title
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        Accessible.ignored: true
                    }
                    Text {
                        anchors.top: heading.bottom
                        anchors.topMargin: 14
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 64
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: page.modelData.text
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        lineHeight: 1.3
                        Accessible.ignored: true
                    }
                }
            }
        }

        // The swipe paging; taps go through to the buttons above it.
        MouseArea {
            objectName: "swipeArea"
            anchors.fill: parent
            onPressed: (mouse) => tutorial.touchBegan(Qt.point(mouse.x, mouse.y))
            onPositionChanged: (mouse) => tutorial.touchMoved(Qt.point(mouse.x, mouse.y))
            onReleased: (mouse) => tutorial.touchEnded(Qt.point(mouse.x, mouse.y))
        }

        Row {
            objectName: "pageDots"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: buttons.top
            anchors.bottomMargin: 24
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: (tutorial.state + 1) + "ページ目、全" + root.pages.length + "ページ"
            Repeater {
                model: root.pages.length
                delegate: Rectangle {
                    required property int index
                    width: 10; height: 10; radius: 5
                    color: index === tutorial.state ? Theme.accent : Theme.accentSoft
                }
            }
        }

        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 48
            spacing: 16

            LumoButton {
                objectName: "tutorialBack"
                text: "もどる"
                filled: false
                visible: tutorial.state > 0
                onClicked: tutorial.previousPage()
            }
            LumoButton {
                objectName: "tutorialNext"
                text: "つぎへ"
                visible: tutorial.state < tutorial.max_state
                onClicked: tutorial.nextPage()
            }
            LumoButton {
                objectName: "tutorialStart"
                text: "はじめる"
                visible: tutorial.state === tutorial.max_state
                onClicked: tutorial.StopTutorial()
            }
        }
    }
}
