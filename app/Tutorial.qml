import QtQuick
import Lumora.ui
import Lumora

// The picture tutorial of a first start: swipe or tap through the pages, then the talk. On the
// keyboard the page buttons take Space and Enter, and the arrow keys turn the pages as a swipe
// does. Nothing here closes, so Escape does nothing.
FocusScope {
    id: root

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
    // The last page turn came from the keyboard: the focus ring follows to the button that
    // takes the place of one that went.
    property bool pagedByKeyboard

    function turn(forward, byKeyboard) {
        pagedByKeyboard = byKeyboard
        if (forward)
            tutorial.nextPage()
        else
            tutorial.previousPage()
    }

    // A page button that went with the page (Qt keeps the focus on a hidden item) leaves the
    // keyboard on the one that leads on.
    function keepFocus() {
        const holder = [back, next, start].find(button => button.activeFocus)
        if (holder ? holder.visible : !root.activeFocus)
            return
        (next.visible ? next : start).forceActiveFocus(pagedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    Connections {
        target: tutorial
        function onStateChanged() { Qt.callLater(root.keepFocus) }
    }

    Keys.onLeftPressed: turn(false, true)
    Keys.onRightPressed: turn(true, true)

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // Below the status-bar band, as every screen.
    Item {
        objectName: "tutorialPanel"
        SafeArea {}

        Item {
            id: window
            anchors.fill: parent
            visible: tutorial.windowShown
            clip: true

            Item {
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
                        x: index * window.width
                        width: window.width
                        height: window.height
                        objectName: "tutorialPage" + index
                        // Only a page that is on screen, also while it slides, is drawn and read.
                        visible: Math.abs(strip.x + x) < window.width

                        Image {
                            id: picture
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: parent.height * 0.14
                            // On a short screen it gives way, so the text stays clear of the dots.
                            width: Math.min(parent.width * 0.7, 300,
                                            dots.y - 16 - y - 28 - heading.height - 14 - body.height)
                            height: width
                            source: page.modelData.picture.length > 0
                                    ? "qrc:/Lumora/images/tutorial/" + page.modelData.picture + ".svg"
                                    : "qrc:/Lumora/images/splash-mark.svg"
                            sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                            // A picture of what the text tells.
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
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Text {
                            id: body
                            objectName: "tutorialText"
                            anchors.top: heading.bottom
                            anchors.topMargin: 14
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width - 64
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: tutorial.keepNameWhole(page.modelData.text)
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            lineHeight: 1.3
                            Accessible.role: Accessible.StaticText
                            Accessible.name: page.modelData.text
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
                id: dots
                objectName: "pageDots"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: next.top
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

            // つぎへ and はじめる take the same place on every page, so a finger that taps on
            // finds the one that leads on; もどる has its own place below, left free on the
            // first page.
            LumoButton {
                id: next
                objectName: "tutorialNext"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: back.top
                anchors.bottomMargin: 12
                focus: true
                text: "つぎへ"
                Accessible.description: "つぎのページ"
                visible: tutorial.state < tutorial.max_state
                onClicked: root.turn(true, visualFocus)
            }
            LumoButton {
                id: start
                objectName: "tutorialStart"
                anchors.centerIn: next
                text: "はじめる"
                Accessible.description: "トークへすすむ"
                visible: tutorial.state === tutorial.max_state
                onClicked: tutorial.StopTutorial()
            }
            LumoButton {
                id: back
                objectName: "tutorialBack"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 32
                text: "もどる"
                Accessible.description: "まえのページ"
                filled: false
                visible: tutorial.state > 0
                onClicked: root.turn(false, visualFocus)
            }
        }
    }
}
