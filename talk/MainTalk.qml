import QtQuick
import QtQuick.Controls.Basic
import Lumora.platform
import Lumora.ui
import Lumora.assets
import Lumora.planner
import Lumora.screens
import Lumora.talk
import Lumora // SafeArea still lives in app/

// The talk screen: the character's room as background, the bubble list, the input bar with the
// stamp picker, the slide-in menu, the picture viewer and the talk's own popups.
Rectangle {
    id: root
    objectName: "Canvas"
    color: Theme.background

    LumoTalkController {
        id: talk
        objectName: "talkController"
        pool: assets
    }

    // The seasonal, birthday, random and come-back greetings, once the log is replayed.
    EventNotificationManager {
        talk: talk
    }

    // The pictures of the catalogue: the log is replayed as soon as the scene is complete; when
    // the pool comes the stamp picker and the bubbles find their pictures in it, and each
    // picture that arrives reaches them.
    AssetsPool {
        id: assets
        onPoolReady: { talk.RebuildStampFrame(); talk.InitSetNode() }
        onStampsRebuilt: { talk.RebuildStampFrame(); talk.UpdateAllMessageData() }
        onPictureArrived: { talk.RebuildStampFrame(); talk.UpdateAllMessageData() }
    }

    // The weather lines and icons of the window's visits.
    WeatherTalkAPI {
        pool: assets
        onIconsComplete: talk.UpdateWeatherMessageData()
    }
    KnockWindowController { id: knock; objectName: "knockWindow" }

    Image {
        id: background
        objectName: "ChatBackground"
        anchors.fill: parent
        source: talk.ChatBackground
        fillMode: Image.PreserveAspectCrop
        // Decoded at the size it covers in the screen's pixels, so no frame has to scale it and
        // a wide screen does not stretch a picture made for a narrow one; drawn pixel for pixel.
        sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
        smooth: false
        asynchronous: true
    }

    Item {
        id: safePanel
        objectName: "SafeArea"
        SafeArea {}

        Item {
            id: panel
            objectName: "MainTalkPanel"
            anchors.fill: parent

            // Header: her name, the unread badge and the menu button.
            Rectangle {
                id: header
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 56
                color: "#EFFFFFFF"
                Image {
                    id: headerMark
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34; height: 34
                    source: "qrc:/Lumora/images/splash-mark.svg"
                    sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                    // Drawn off the main thread while the opening cover is over it.
                    asynchronous: true
                    // Her name beside it says who this is.
                    Accessible.ignored: true
                }
                Text {
                    objectName: "talkTitle"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    anchors.left: headerMark.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: "ピルナ"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.bold: true
                }
                // Her window: two knocks bring her to it with the weather.
                Rectangle {
                    id: knockWindow
                    objectName: "KnockWindow"
                    anchors.right: menuButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40; height: 40; radius: 6
                    color: knockTouch.pressed ? Theme.accentSoft : Theme.white
                    border.color: Theme.accent
                    border.width: 3
                    opacity: knock.clickable ? 1 : 0.6
                    Accessible.role: Accessible.Button
                    Accessible.name: "窓"
                    Accessible.description: "ノックするとピルナがお天気を教えてくれるよ"
                    Accessible.onPressAction: knock.editorCheck()
                    Grid {
                        anchors.fill: parent
                        anchors.margins: 6
                        columns: 2
                        spacing: 3
                        Repeater {
                            model: 4
                            Rectangle { width: 12.5; height: 12.5; radius: 2; color: Theme.sky }
                        }
                    }
                    MouseArea { id: knockTouch; anchors.fill: parent; enabled: knock.clickable; onClicked: knock.editorCheck() }
                }
                Rectangle {
                    id: menuButton
                    objectName: "MenuOpenButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44; height: 44; radius: 22
                    color: menuTouch.pressed ? Theme.accentSoft : Theme.backgroundDeep
                    Accessible.role: Accessible.Button
                    Accessible.name: "メニュー"
                    Accessible.description: talk.newNotice ? "新しいお知らせがあります" : ""
                    Accessible.onPressAction: talk.MenuButtonPush()
                    Text {
                        objectName: "Arrow"
                        anchors.centerIn: parent
                        text: "☰"
                        color: Theme.accent
                        font.pixelSize: 22
                        rotation: talk.menuArrowOpen ? 90 : 0
                        Behavior on rotation { NumberAnimation { duration: 150 } }
                    }
                    Rectangle {
                        objectName: "newNoticeObj"
                        Accessible.ignored: true
                        visible: talk.newNotice
                        width: 12; height: 12; radius: 6
                        color: "#FF5A7A"
                        border.color: Theme.white
                        border.width: 2
                        anchors { top: parent.top; right: parent.right; topMargin: 2; rightMargin: 2 }
                    }
                    MouseArea { id: menuTouch; anchors.fill: parent; onClicked: talk.MenuButtonPush() }
                }
                Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: "#F3D9E0" }
            }

            // Today's reminders over the top of the list; rebuilt once the scene is complete.
            RemindStrip {
                id: remindStrip
                anchors { left: parent.left; right: parent.right; top: header.bottom }
                z: 10
                controller: RemindViewController { id: remindView; talk: talk }
                Component.onCompleted: remindView.updateData()
            }

            ListView {
                id: talkList
                objectName: "TalkContent"
                anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: stampPanel.top }
                clip: true
                topMargin: 8
                bottomMargin: 8
                model: talk.bubbles
                // The newest line is the first row, at the bottom: the list opens there and
                // makes only the rows in view.
                verticalLayoutDirection: ListView.BottomToTop
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: TalkBubbleChooser { controller: talk }
                Accessible.role: Accessible.List
                Accessible.name: "トーク"

                // A new line shows itself while the newest lines are in view. A user who has
                // moved the list to read older lines stays where they are, and a new line shows
                // the cue that brings them down.
                property bool reading: false
                property bool unseenLines: false
                // The newest end, its bottom margin above the input bar.
                function endY() { return originY + contentHeight + bottomMargin - height }
                function showNewest() {
                    reading = false
                    unseenLines = false
                    keepNewest()
                }
                function keepNewest() {
                    if (reading)
                        return
                    positionViewAtBeginning()
                    contentY = endY()
                }
                onMovementEnded: reading = !atYEnd
                onCountChanged: if (reading || moving) unseenLines = true
                onAtYEndChanged: if (atYEnd) unseenLines = false
                // When the stamp picker takes or gives back room, the newest lines stay above the
                // input bar; a reader keeps the lines they read at the top instead.
                property real laidOutHeight: 0
                onHeightChanged: {
                    if (!reading)
                        Qt.callLater(keepNewest)
                    else if (laidOutHeight > 0)
                        contentY = Math.min(contentY + height - laidOutHeight, endY())
                    laidOutHeight = height
                }
            }

            // Shown while new lines wait below a user reading older ones; a tap brings them down.
            Rectangle {
                id: newLineCue
                objectName: "newLineCue"
                visible: talkList.unseenLines
                anchors.horizontalCenter: talkList.horizontalCenter
                anchors.bottom: talkList.bottom
                anchors.bottomMargin: 10
                width: cueText.implicitWidth + 32
                height: 34
                radius: 17
                color: cueTouch.pressed ? Theme.accentSoft : Theme.accent
                Accessible.role: Accessible.Button
                Accessible.name: "新しいメッセージ"
                Accessible.onPressAction: talkList.showNewest()
                Text {
                    id: cueText
                    anchors.centerIn: parent
                    text: "↓ 新しいメッセージ"
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.bold: true
                }
                MouseArea { id: cueTouch; anchors.fill: parent; onClicked: talkList.showNewest() }
            }

            // While the chat link stays down: a small note under the header, over the list.
            Rectangle {
                objectName: "chatLinkDown"
                visible: talk.chatLinkDown
                z: 5
                anchors { top: header.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
                width: linkNote.implicitWidth + 40
                height: 30
                radius: 15
                color: Theme.cream
                border.color: Theme.accentSoft
                border.width: 1.5
                Accessible.role: Accessible.AlertMessage
                Accessible.name: linkNote.text
                Accessible.description: "送ったメッセージは、つながりしだい届きます"
                Rectangle {
                    anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                    width: 8; height: 8; radius: 4
                    color: Theme.accent
                }
                Text {
                    id: linkNote
                    anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
                    text: "接続が切れています　再接続中…"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    Accessible.ignored: true
                }
            }

            // The stamp picker opens between the list and the input bar.
            Rectangle {
                id: stampPanel
                objectName: "StampAriePanel"
                anchors { left: parent.left; right: parent.right; bottom: inputBar.top }
                height: talk.isStampOpen ? Math.min(250, root.height * 0.34) : 0
                clip: true
                visible: height > 0
                color: "#F7FFFFFF"
                Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
                // The stamps are made when the picker opens: most visits never open it.
                Loader {
                    anchors.fill: parent
                    anchors.margins: 8
                    active: talk.isStampOpen || stampPanel.visible
                    sourceComponent: GridView {
                        id: stampGrid
                        objectName: "stampGrid"
                        // At least four to a row, and as many more as it takes for one whole stamp to
                        // fit the picker's height on a wide, low screen.
                        cellWidth: width / Math.max(4, Math.ceil(width / Math.max(1, height)))
                        cellHeight: cellWidth
                        model: talk.stampFrame
                        Accessible.role: Accessible.List
                        Accessible.name: "スタンプ"
                        delegate: Item {
                            required property int stampId
                            required property url picture
                            required property string title
                            width: stampGrid.cellWidth
                            height: stampGrid.cellHeight
                            Accessible.role: Accessible.Button
                            Accessible.name: title
                            Accessible.onPressAction: talk.SendStamp(stampId)
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 4
                                radius: 14
                                color: stampTouch.pressed ? Theme.backgroundDeep : "transparent"
                                Image {
                                    anchors.fill: parent
                                    anchors.margins: 4
                                    source: picture
                                    fillMode: Image.PreserveAspectFit
                                }
                                MouseArea { id: stampTouch; anchors.fill: parent; onClicked: talk.SendStamp(stampId) }
                            }
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: stampGrid.count === 0
                            text: "スタンプを読み込み中…"
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
            }

            // The input bar: stamp button, text field and send button.
            Rectangle {
                id: inputBar
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 60
                color: Theme.white
                Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: "#F3D9E0" }
                Rectangle {
                    id: stampButton
                    objectName: "stampButton"
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 42; height: 42; radius: 21
                    color: talk.isStampOpen ? Theme.accentSoft : Theme.backgroundDeep
                    Accessible.role: Accessible.Button
                    Accessible.name: "スタンプ"
                    Accessible.checkable: true
                    Accessible.checked: talk.isStampOpen
                    Accessible.onPressAction: talk.StampButtonPush()
                    Image {
                        anchors.centerIn: parent
                        width: 28; height: 28
                        source: "qrc:/Lumora/images/stamp-icon.svg"
                        sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                        asynchronous: true
                    }
                    MouseArea { anchors.fill: parent; onClicked: talk.StampButtonPush() }
                }
                TextField {
                    id: messageField
                    objectName: "MessageInput"
                    anchors.left: stampButton.right
                    anchors.leftMargin: 8
                    anchors.right: sendButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    height: 42
                    placeholderText: "メッセージを入力"
                    Accessible.name: "メッセージ"
                    placeholderTextColor: Theme.inkSoft
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    leftPadding: 14
                    rightPadding: 14
                    text: talk.MessageInputText
                    onTextEdited: talk.MessageInputText = text
                    onAccepted: if (talk.canSend) talk.SendMessage()
                    background: Rectangle { radius: 21; color: "#FFF7F9"; border.color: messageField.activeFocus ? Theme.accent : Theme.accentSoft; border.width: 1.5 }
                    TextFieldController { field: messageField; onFocusTaken: talk.InputFieldFocused() }
                }
                Rectangle {
                    id: sendButton
                    objectName: "sendButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 42; height: 42; radius: 21
                    readonly property bool ready: talk.canSend
                    color: ready ? Theme.accent : Theme.accentSoft
                    Accessible.role: Accessible.Button
                    Accessible.name: "送信"
                    Accessible.onPressAction: if (ready) talk.SendMessage()
                    Text { anchors.centerIn: parent; text: "➤"; color: Theme.white; font.pixelSize: 20 }
                    MouseArea { anchors.fill: parent; enabled: sendButton.ready; onClicked: talk.SendMessage() }
                }
            }

            // The menu is made when it is first opened and goes when it has slid shut.
            Loader {
                objectName: "menuLoader"
                anchors.fill: parent
                z: 30
                active: talk.menuPanelActive
                sourceComponent: TalkMenu { controller: talk }
            }
        }
    }

    Loader {
        anchors.fill: parent
        z: 40
        active: talk.imageView.active
        sourceComponent: TalkImageViewer { viewer: talk.imageView }
    }

    // The one-time notice of the memo screen, over the talk; a call that rings while it shows
    // comes over it and can be taken.
    P25Notice {
        objectName: "P25Tutorial"
        z: 42
        controller: P25TutorialController { talk: talk }
    }

    // Her call, over the talk, its popups and the memo notice, and over the screens opened above
    // the talk while it rings.
    CallPanel {
        z: 45
        controller: talk.callPanel
        OverScenes { active: talk.callPanel.CallPanel.active }
    }

    PopupWindow {
        objectName: "OneButtonPopUp"
        controller: talk.OneButtonPopUp
        title: talk.OneButtonPopUp.title
        message: talk.OneButtonPopUp.comment
        primaryText: "とじる"
        onPrimary: talk.OneButtonPopUp.PushCloseButton()
    }

    PopupWindow {
        objectName: "ClosePopUp"
        controller: talk.ClosePopUp
        title: "またね♪"
        message: "またあとで、たくさんおはなししようね♡"
        primaryText: "とじる"
        onPrimary: talk.ClosePopupClose()
    }

    PopupWindow {
        objectName: "ShareTwitterPopup"
        controller: talk.ShareTwitterPopup
        title: "シェア"
        message: talk.shareNoticeShown
                 ? "シェアする画像には、あなたのお名前やメッセージが写ることがあります。\n内容をよく確かめてからシェアしてね。"
                 : "ピルナとのおはなしを、おともだちにシェアしよう♪"
        primaryText: talk.shareNoticeShown ? "OK" : "シェアする"
        secondaryText: talk.shareNoticeShown ? "" : "注意事項"
        onPrimary: talk.shareNoticeShown ? talk.ShowShareNotice(false) : talk.ShareTweeter()
        onSecondary: talk.ShowShareNotice(true)
    }

    // While a greeting plays, touches wait.
    MouseArea {
        objectName: "StopAction"
        anchors.fill: parent
        visible: talk.StopAction
        z: 50
    }

    // The talk's opening: a soft fade from the splash colour.
    LoadingAnimation { id: opening }
    Rectangle {
        id: openingCover
        anchors.fill: parent
        z: 60
        color: Theme.background
        visible: opening.active || opacity > 0
        Accessible.ignored: true
        Image {
            anchors.centerIn: parent
            width: 120; height: 120
            source: "qrc:/Lumora/images/splash-mark.svg"
            sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
        }
        NumberAnimation on opacity {
            from: 1; to: 0; duration: 700; easing.type: Easing.InQuad
            onFinished: { opening.EndAnimation(); opening.EndFade() }
        }
    }
}
