import QtQuick
import QtQuick.Controls.Basic
import Lumora.ui
import Lumora.assets
import Lumora.planner
import Lumora.screens
import Lumora.talk

// The talk screen: the character's room as background, the bubble list, the input bar with the
// stamp picker, the slide-in menu, the picture viewer and the talk's own popups. The keyboard
// starts on her window in the header; Tab walks the header, the talk and the input bar in the
// order they are drawn, top to bottom; Escape puts the stamp picker away.
FocusScope {
    id: root
    objectName: "Canvas"

    Keys.onEscapePressed: (event) => {
        if (talk.isStampOpen)
            talk.StampButtonPush()
        else
            event.accepted = false
    }

    LumoTalkController {
        id: talk
        objectName: "talkController"
        pool: assets
    }

    // The seasonal, birthday, random and come-back greetings, once the log is replayed.
    EventNotificationManager {
        talk: talk
    }
    // The operator's remote messages, also once the log is replayed.
    RemoteMessageController {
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
    // The memo backgrounds and their pictures, for the memo screen.
    MemoBackgroundAPI {}
    KnockWindowController { id: windowKnock; objectName: "knockWindow" }

    TalkRoom {
        anchors.fill: parent
        source: talk.ChatBackground
        bandTop: safePanel.y + header.height
        bandBottom: safePanel.y + safePanel.height - inputBar.restHeight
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
                objectName: "talkHeader"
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
                // Her window: two knocks bring her to it with the weather. Pale while she is on
                // her way, and not pressable then.
                TapButton {
                    id: knockWindow
                    objectName: "KnockWindow"
                    focus: true
                    anchors.right: menuButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40; height: 40
                    focusRadius: 6
                    enabled: windowKnock.clickable
                    text: "窓"
                    display: AbstractButton.IconOnly
                    Accessible.description: "1秒のうちに2回ノックすると、ピルナがお天気を教えてくれるよ"
                    onClicked: windowKnock.editorCheck()
                    // Said once, after a first knock that stayed alone: a small bubble under the
                    // window, made only then.
                    Loader {
                        active: windowKnock.hint.length > 0
                        sourceComponent: ToolTip {
                            id: knockHint
                            objectName: "knockHint"
                            parent: knockWindow
                            visible: true
                            text: windowKnock.hint
                            y: knockWindow.height + 8
                            x: knockWindow.width - width
                            width: Math.min(implicitWidth, 240)
                            padding: 10
                            contentItem: Text {
                                text: knockHint.text
                                wrapMode: Text.Wrap
                                color: Theme.ink
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                            background: Rectangle {
                                radius: 12
                                color: Theme.white
                                border.color: Theme.accent
                                border.width: 2
                            }
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: knockWindow.pressed ? Theme.accentSoft : Theme.white
                        border.color: Theme.accent
                        border.width: 3
                        opacity: windowKnock.clickable ? 1 : 0.6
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
                    }
                }
                TapButton {
                    id: menuButton
                    objectName: "MenuOpenButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44; height: 44
                    text: "メニュー"
                    display: AbstractButton.IconOnly
                    Accessible.description: talk.noticeBadgeName
                    onClicked: talk.MenuButtonPush()
                    Rectangle {
                        anchors.fill: parent
                        radius: 22
                        color: menuButton.pressed ? Theme.accentSoft : Theme.backgroundDeep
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
                            visible: talk.newNotice
                            width: 12; height: 12; radius: 6
                            color: Theme.notice
                            border.color: Theme.white
                            border.width: 2
                            anchors { top: parent.top; right: parent.right; topMargin: 2; rightMargin: 2 }
                        }
                    }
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
                delegate: TalkBubbleChooser { controller: talk; knock: windowKnock }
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
                // The rows a screen reader hears and Tab reaches are those in view once the
                // list rests; while a finger moves it they keep what they had, so that no row
                // works out again on every frame whether it shows.
                property real readTop: 0
                property real readBottom: 0
                property bool fingerMoving: false
                function settleReading() {
                    readTop = contentY
                    readBottom = contentY + height
                }
                onContentYChanged: if (!fingerMoving) settleReading()
                onMovementStarted: fingerMoving = true
                onMovementEnded: {
                    fingerMoving = false
                    settleReading()
                    reading = !atYEnd
                }
                onCountChanged: if (reading || moving) unseenLines = true
                onAtYEndChanged: if (atYEnd) unseenLines = false
                // When the stamp picker or a growing message takes or gives back room, the newest
                // lines stay above the input bar; a reader keeps the lines they read at the top
                // instead.
                property real laidOutHeight: 0
                onHeightChanged: {
                    settleReading()
                    if (!reading)
                        Qt.callLater(keepNewest)
                    else if (laidOutHeight > 0)
                        contentY = Math.min(contentY + height - laidOutHeight, endY())
                    laidOutHeight = height
                }
            }

            // Shown while new lines wait below a user reading older ones; a tap brings them down.
            TapButton {
                id: newLineCue
                objectName: "newLineCue"
                visible: talkList.unseenLines
                anchors.horizontalCenter: talkList.horizontalCenter
                anchors.bottom: talkList.bottom
                anchors.bottomMargin: 10
                width: cueArrow.implicitWidth + cueGap.advanceWidth + cueText.implicitWidth + 32
                height: 34
                text: cueText.text
                onClicked: talkList.showNewest()
                Rectangle {
                    anchors.fill: parent
                    radius: 17
                    color: newLineCue.pressed ? Theme.accentSoft : Theme.accent
                }
                // The words first, the arrow before them: the words are what is read.
                Text {
                    id: cueText
                    x: 16 + cueArrow.implicitWidth + cueGap.advanceWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: "新しいメッセージ"
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.bold: true
                }
                Text {
                    id: cueArrow
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "↓"
                    color: Theme.white
                    font: cueText.font
                }
                TextMetrics { id: cueGap; font: cueText.font; text: " " }
            }

            // The stamp picker opens between the list and the input bar.
            Rectangle {
                id: stampPanel
                objectName: "StampAriePanel"
                anchors { left: parent.left; right: parent.right; bottom: inputBar.top }
                // Whole rows of stamps, at most 120 wide and never more than two fifths of the
                // room between the header and the input bar, so the talk keeps most of it.
                readonly property real margin: 8
                readonly property real tallest: Math.min(250, (panel.height - header.height - inputBar.restHeight) * 0.4) - 2 * margin
                readonly property real cell: (width - 2 * margin) / Math.max(4, Math.ceil((width - 2 * margin) / Math.min(120, tallest)))
                readonly property int rows: Math.max(1, Math.floor(tallest / cell))
                height: talk.isStampOpen ? rows * cell + 2 * margin : 0
                clip: true
                visible: height > 0
                color: "#F7FFFFFF"
                Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
                // The stamps are made when the picker opens: most visits never open it.
                Loader {
                    id: stampLoader
                    anchors.fill: parent
                    anchors.margins: stampPanel.margin
                    active: talk.isStampOpen || stampPanel.visible
                    sourceComponent: GridView {
                        id: stampGrid
                        objectName: "stampGrid"
                        cellWidth: stampPanel.cell
                        cellHeight: cellWidth
                        model: talk.stampFrame
                        Accessible.role: Accessible.List
                        Accessible.name: "スタンプ"
                        // Tab and Shift+Tab walk the stamps in their order, also those scrolled out
                        // of the picker, which the toolkit's focus chain does not reach.
                        function focusAt(index, reason) {
                            if (index < 0 || index >= count)
                                return false
                            positionViewAtIndex(index, GridView.Contain)
                            const cell = itemAtIndex(index)
                            if (cell)
                                cell.forceActiveFocus(reason)
                            return !!cell
                        }
                        // A stamp scrolled out of the picker is not read; the keyboard scrolls the
                        // one it reaches into view.
                        delegate: TapButton {
                            id: stampCell
                            required property int index
                            required property int stampId
                            required property url picture
                            required property string title
                            readonly property bool inView: y + height > stampGrid.contentY + 0.5
                                                           && y < stampGrid.contentY + stampGrid.height - 0.5
                            width: stampGrid.cellWidth
                            height: stampGrid.cellHeight
                            text: title
                            display: AbstractButton.IconOnly
                            focusRadius: 18
                            Accessible.ignored: !inView
                            onClicked: talk.SendStamp(stampId)
                            onActiveFocusChanged: if (activeFocus) stampGrid.positionViewAtIndex(index, GridView.Contain)
                            Keys.onTabPressed: (event) => {
                                if (!stampGrid.focusAt(index + 1, Qt.TabFocusReason))
                                    stampButton.forceActiveFocus(Qt.TabFocusReason)
                            }
                            Keys.onBacktabPressed: (event) => event.accepted = stampGrid.focusAt(index - 1, Qt.BacktabFocusReason)
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 4
                                radius: 14
                                color: stampCell.pressed ? Theme.backgroundDeep : "transparent"
                                Image {
                                    anchors.fill: parent
                                    anchors.margins: 4
                                    source: stampCell.picture
                                    fillMode: Image.PreserveAspectFit
                                }
                            }
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: stampGrid.count === 0
                            text: "スタンプを読み込み中…"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
            }

            // The input bar: stamp button, message field and send button. One line high at rest;
            // the field grows with its lines up to four, then scrolls, and the buttons stay by
            // its last line.
            Rectangle {
                id: inputBar
                objectName: "inputBar"
                // One line high; the room behind the talk is laid out for this height.
                readonly property real restHeight: 60
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: Math.max(restHeight, messageBox.height + 18)
                color: Theme.white
                Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: "#F3D9E0" }
                // A tap on it or on the send button leaves the keyboard with the field; Tab
                // reaches both.
                TapButton {
                    id: stampButton
                    objectName: "stampButton"
                    x: 8
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 9
                    width: 42; height: 42
                    focusPolicy: Qt.TabFocus
                    text: "スタンプ"
                    display: AbstractButton.IconOnly
                    Accessible.description: "スタンプをえらんで送るパネルをひらきます"
                    Accessible.checkable: true
                    Accessible.checked: talk.isStampOpen
                    onClicked: talk.StampButtonPush()
                    // Back from it, the last stamp, drawn just above.
                    Keys.onBacktabPressed: (event) => {
                        const grid = talk.isStampOpen ? stampLoader.item : null
                        event.accepted = !!grid && grid.focusAt(grid.count - 1, Qt.BacktabFocusReason)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 21
                        color: talk.isStampOpen ? Theme.accentSoft : Theme.backgroundDeep
                        Image {
                            anchors.centerIn: parent
                            width: 28; height: 28
                            source: "qrc:/Lumora/images/stamp-icon.svg"
                            sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                            asynchronous: true
                        }
                    }
                }
                // The pill stays put while the lines scroll inside it.
                Rectangle {
                    anchors.fill: messageBox
                    radius: 21
                    color: "#FFF7F9"
                    border.color: messageField.activeFocus ? Theme.accent : Theme.accentSoft
                    border.width: 1.5
                }
                Flickable {
                    id: messageBox
                    anchors.left: stampButton.right
                    anchors.leftMargin: 8
                    anchors.right: sendButton.left
                    anchors.rightMargin: 8
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 9
                    height: Math.min(messageField.implicitHeight, messageField.tallest)
                    contentWidth: width
                    contentHeight: messageField.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    // The line being typed stays in view, with the pill's margin around it.
                    function show(caret) {
                        const top = caret.y - messageField.topPadding
                        const bottom = caret.y + caret.height + messageField.bottomPadding
                        if (top < contentY)
                            contentY = Math.max(0, top)
                        else if (bottom > contentY + height)
                            contentY = Math.min(bottom, contentHeight) - height
                    }

                    // Enter sends, Shift+Enter starts a new line; Tab goes on to the next control.
                    TextArea {
                        id: messageField
                        objectName: "MessageInput"
                        // One line fills the pill at rest, as the bar was drawn.
                        readonly property real restHeight: 42
                        readonly property real lineHeight: contentHeight / Math.max(1, lineCount)
                        // Four lines, then the field scrolls.
                        readonly property real tallest: lineHeight * 4 + topPadding + bottomPadding

                        width: messageBox.width
                        placeholderText: "メッセージを入力"
                        Accessible.name: "メッセージ"
                        Accessible.description: "Enterで送信、Shift+Enterで改行"
                        placeholderTextColor: Theme.inkSoft
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        wrapMode: TextEdit.Wrap
                        leftPadding: 14
                        rightPadding: 14
                        topPadding: (restHeight - lineHeight) / 2
                        bottomPadding: topPadding
                        background: null
                        text: talk.MessageInputText
                        onTextChanged: if (text !== talk.MessageInputText) talk.MessageInputText = text
                        onCursorRectangleChanged: messageBox.show(cursorRectangle)

                        Keys.onReturnPressed: (event) => enter(event)
                        Keys.onEnterPressed: (event) => enter(event)
                        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                        function enter(event) {
                            // With Shift the field takes the key and starts a new line.
                            if (event.modifiers & Qt.ShiftModifier)
                                event.accepted = false
                            else if (talk.canSend)
                                talk.SendMessage()
                        }

                        TextFieldController { field: messageField; onFocusTaken: talk.InputFieldFocused() }
                    }
                }
                TapButton {
                    id: sendButton
                    objectName: "sendButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 9
                    width: 42; height: 42
                    focusPolicy: Qt.TabFocus
                    enabled: talk.canSend
                    text: "送信"
                    display: AbstractButton.IconOnly
                    onClicked: {
                        // Sent from the keyboard, the keyboard goes back to the field for the next line.
                        const fromKeys = activeFocus
                        talk.SendMessage()
                        if (fromKeys)
                            messageField.forceActiveFocus(Qt.OtherFocusReason)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 21
                        color: talk.canSend ? Theme.accent : Theme.accentSoft
                        Text { anchors.centerIn: parent; text: "➤"; color: Theme.white; font.pixelSize: 20 }
                    }
                }
            }

            // The menu is made when it is first opened and goes when it has slid shut.
            Loader {
                objectName: "menuLoader"
                anchors.fill: parent
                z: 30
                active: talk.menuPanelActive
                // An entry's popup that came while the menu slid shut gives the keyboard back to
                // where the menu would have.
                sourceComponent: TalkMenu {
                    controller: talk
                    onKeyboardPassed: (before, reason) => {
                        if (oneButtonPopUp.visible) {
                            oneButtonPopUp.keyboardBefore = before
                            oneButtonPopUp.keyboardReason = reason
                        }
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        z: 40
        active: talk.imageView.active
        sourceComponent: TalkImageViewer { viewer: talk.imageView }
    }

    // The one-time notice of the memo screen, over the talk once its opening is over; a call
    // that would ring while it shows waits for it.
    P25Notice {
        objectName: "P25Tutorial"
        controller: P25TutorialController { talk: talk }
        held: opening.active
    }

    // The operator's banners, over the talk once its opening is over; the panel is made when it
    // first shows.
    BannerPanelController { id: banners; objectName: "bannerPanel" }
    Loader {
        anchors.fill: parent
        z: 42
        active: banners.shown || banners.isClose
        sourceComponent: BannerPanel { controller: banners }
        onLoaded: item.follow()
    }

    // Her call, over the talk, its popups and the memo notice, and over the screens opened above
    // the talk while it rings: it stands in the window's overlay, above every scene.
    CallPanel {
        id: callPanel
        z: 45
        controller: talk.callPanel
    }

    PopupWindow {
        id: oneButtonPopUp
        objectName: "OneButtonPopUp"
        controller: talk.OneButtonPopUp
        title: talk.OneButtonPopUp.title
        message: talk.OneButtonPopUp.comment
        primaryText: "とじる"
        escapeButton: "primary"
        onPrimary: talk.OneButtonPopUp.PushCloseButton()
    }

    PopupWindow {
        objectName: "ClosePopUp"
        controller: talk.ClosePopUp
        title: "またね♪"
        message: "またあとで、たくさんおはなししようね♡"
        primaryText: "とじる"
        escapeButton: "primary"
        onPrimary: talk.ClosePopupClose()
    }

    // The share popup has no closing button of its own: Escape leads back from its notes to it,
    // and from it closes it without sharing.
    PopupWindow {
        objectName: "ShareTwitterPopup"
        controller: talk.ShareTwitterPopup
        title: "シェア"
        message: talk.shareNoticeShown
                 ? "シェアする画像には、あなたのお名前やメッセージが写ることがあります。\n内容をよく確かめてからシェアしてね。"
                 : "ピルナとのおはなしを、おともだちにシェアしよう♪"
        primaryText: talk.shareNoticeShown ? "OK" : "シェアする"
        secondaryText: talk.shareNoticeShown ? "" : "注意事項"
        escapeButton: talk.shareNoticeShown ? "primary" : "none"
        onPrimary: talk.shareNoticeShown ? talk.ShowShareNotice(false) : talk.ShareTweeter()
        onSecondary: talk.ShowShareNotice(true)
        onEscapePressed: if (!talk.shareNoticeShown) talk.ShareTwitterPopup.Close()
    }

    // While a greeting plays, touches and keys wait: the blocker holds the keyboard of the talk
    // and gives it back to where it was when the greeting is over, also when a popup that came
    // meanwhile hands the keyboard back to it later.
    MouseArea {
        id: stopAction
        objectName: "StopAction"
        anchors.fill: parent
        visible: talk.StopAction
        z: 50
        readonly property bool blocking: talk.StopAction
        // The control that had the keyboard before.
        property Item keptFocus: null
        onBlockingChanged: hold()
        Component.onCompleted: hold()
        function hold() {
            if (blocking) {
                if (focus)
                    return
                keptFocus = root.activeFocus ? root.Window.activeFocusItem : null
                focus = true
            } else if (focus) {
                const next = keptFocus && keptFocus.visible && keptFocus.enabled ? keptFocus : knockWindow
                keptFocus = null
                if (activeFocus)
                    next.forceActiveFocus(Qt.OtherFocusReason)
                else
                    next.focus = true
            }
        }
        onActiveFocusChanged: if (activeFocus && !blocking) hold()
        Keys.onPressed: (event) => event.accepted = true
        Keys.onReleased: (event) => event.accepted = true
    }

    // The talk's opening: a light veil of the splash colour lifts off the scene, which is drawn
    // whole from its first frame. A veil, not the scene's own opacity: the software renderer
    // blends a solid colour far faster than the room's picture.
    LoadingAnimation { id: opening; onBannerReady: banners.OpeningEnded() }
    Rectangle {
        objectName: "OpeningVeil"
        anchors.fill: parent
        z: 60
        color: Theme.background
        visible: opacity > 0
        Accessible.ignored: true
        NumberAnimation on opacity {
            from: 0.4; to: 0; duration: 700; easing.type: Easing.OutQuad
            onFinished: { opening.EndAnimation(); opening.EndFade() }
        }
    }
}
