import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The memo screen over the talk: her picture and line of the day with the friendship gauge,
// the add button and the list; the editor over the list, and the code panel and the popups
// over both. It rises when it opens and sinks away when it closes. Escape runs the close
// button of whatever is on top.
FocusScope {
    id: root
    // At rest the sheet hides the talk, which is then left undrawn and out of a screen reader's way.
    readonly property bool coversBelow: sheet.y === 0 && memo.state !== -1
    // The controller, for the parts whose own property is called memo.
    readonly property MemoController memoController: memo

    Keys.onEscapePressed: memo.EscapePressed()

    MemoController {
        id: memo
        objectName: "memoController"
        onScrollToTop: list.contentY = 0
    }
    // A deleted row takes the keyboard with it: the list has it back.
    function keepKeyboard() {
        const window = root.Window.window
        if (window && (!window.activeFocusItem || window.activeFocusItem === window.contentItem))
            listPage.forceActiveFocus(Qt.OtherFocusReason)
    }
    Connections {
        target: memo.listDeletePopup
        function onActiveChanged() { if (!memo.listDeletePopup.active) Qt.callLater(root.keepKeyboard) }
    }
    Connections {
        target: memo.sort
        function onScrollWanted(contentY) { list.contentY = contentY }
    }
    Connections {
        target: memo.editor.panel
        function onActiveChanged() {
            if (memo.editor.panel.active)
                editorPanel.forceActiveFocus(Qt.OtherFocusReason)
            else
                listPage.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    Rectangle {
        id: sheet
        objectName: "memoSheet"
        width: root.width
        height: root.height
        y: root.height
        color: Theme.background
        Accessible.role: Accessible.Pane
        Accessible.name: "メモ"
        Component.onCompleted: rise.start()
        // The talk below takes no touch while the memos are over it.
        TouchShield {}

        Item {
            id: panel
            SafeArea {}

            FocusScope {
                id: listPage
                anchors.fill: parent
                focus: true
                visible: !memo.editor.panel.active || editorPanel.opacity < 1

                Rectangle {
                    id: header
                    objectName: "memoHeader"
                    width: parent.width
                    height: 56
                    color: Theme.white
                    Text {
                        anchors.centerIn: parent
                        text: "メモ"
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: 20
                        font.bold: true
                    }
                    TapButton {
                        id: closeButton
                        objectName: "memoClose"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: closeLabel.implicitWidth + 24
                        height: 44
                        focusRadius: 14
                        text: "とじる"
                        onClicked: memo.OnCloseButtonClick()
                        contentItem: Item {
                            Text {
                                id: closeLabel
                                anchors.centerIn: parent
                                text: closeButton.text
                                color: Theme.accent
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontBody
                                font.bold: true
                            }
                        }
                    }
                }

                // Her picture and line of the day, and the gauge.
                Item {
                    id: band
                    objectName: "memoArt"
                    anchors.top: header.bottom
                    width: parent.width
                    height: 128
                    Image {
                        id: art
                        objectName: "memoArtPicture"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 100
                        height: 100
                        source: memo.art.index >= 0 ? "qrc:/Lumora/screens/memo/art/pilna_" + memo.art.index + ".svg" : ""
                        sourceSize: Qt.size(200, 200)
                    }
                    Rectangle {
                        id: bubble
                        anchors.left: art.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 10
                        height: lineText.implicitHeight + 20
                        radius: 14
                        color: Theme.white
                        border.color: Theme.accentSoft
                        Text {
                            id: lineText
                            objectName: "memoArtLine"
                            x: 10
                            y: 10
                            width: parent.width - 20
                            text: memo.art.line
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            wrapMode: Text.Wrap
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            lineHeight: 1.2
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        spacing: 8
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "なかよし度"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            font.bold: true
                        }
                        MemoGauge { objectName: "memoGauge"; controller: memo.gauge }
                    }
                }

                LumoButton {
                    id: addButton
                    objectName: "memoAdd"
                    anchors.top: band.bottom
                    anchors.topMargin: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width - 48, 300)
                    focus: true
                    text: "新しいメモ"
                    onClicked: memo.OnAddButtonClick()
                }

                Flickable {
                    id: list
                    objectName: "memoList"
                    anchors.top: addButton.bottom
                    anchors.topMargin: 12
                    anchors.bottom: parent.bottom
                    width: parent.width
                    contentHeight: column.height + 16
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: !memo.sort.active && contentHeight > height
                    onContentYChanged: memo.sort.setContentY(contentY)
                    // A row's place is its index times this.
                    readonly property int rowPitch: 72

                    // Scrolls the row into view.
                    function reveal(item) {
                        if (item.y < contentY)
                            contentY = item.y
                        else if (item.y + item.height > contentY + height)
                            contentY = Math.min(contentHeight - height, item.y + item.height - height)
                    }

                    // The rows in their places, each at its index.
                    Item {
                        id: column
                        width: list.width
                        height: memo.model.count * list.rowPitch
                        Repeater {
                            model: memo.model
                            MemoRow {
                                id: rowItem
                                memo: root.memoController
                                view: list
                                rowHeight: list.rowPitch
                                readable: column.height > 0 && y + height > list.contentY + 0.5
                                          && y < list.contentY + list.height - 0.5
                                onFocused: list.reveal(rowItem)
                            }
                        }
                    }
                }

                Text {
                    anchors.centerIn: list
                    visible: memo.model.count === 0
                    text: "メモはまだないよ"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }

                // The row being dragged, under the finger.
                Rectangle {
                    objectName: "memoDragCopy"
                    visible: memo.sort.active
                    x: 12
                    y: list.y + memo.sort.floatingY + 6
                    width: list.width - 24
                    height: 60
                    radius: 16
                    color: Theme.white
                    border.color: Theme.accent
                    border.width: 2
                    clip: true
                    Accessible.ignored: true
                    Image {
                        anchors.fill: parent
                        anchors.margins: 2
                        source: memo.sort.listImage
                        visible: source.toString().length > 0
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 1080
                    }
                    Image {
                        id: dragLock
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        visible: memo.sort.locked
                        source: "qrc:/Lumora/screens/memo/art/lock.svg"
                        sourceSize: Qt.size(48, 48)
                    }
                    Text {
                        anchors.left: memo.sort.locked ? dragLock.right : parent.left
                        anchors.leftMargin: memo.sort.locked ? 8 : 18
                        anchors.verticalCenter: parent.verticalCenter
                        text: memo.sort.title
                        color: memo.sort.textColor
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody + 1
                        font.bold: true
                    }
                }
            }

            MemoEditor {
                id: editorPanel
                objectName: "memoEditor"
                anchors.fill: parent
                memo: root.memoController
                visible: memo.editor.panel.active
                states: State {
                    name: "closing"
                    when: memo.editor.panel.close
                }
                transitions: [
                    Transition {
                        to: "closing"
                        SequentialAnimation {
                            NumberAnimation { target: editorPanel; property: "opacity"; to: 0; duration: 200 }
                            ScriptAction { script: memo.editor.panel.HideObject() }
                        }
                    }
                ]
                onVisibleChanged: if (visible) opening.restart()
                NumberAnimation {
                    id: opening
                    target: editorPanel
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 200
                }
            }
        }

        states: State {
            name: "closing"
            when: memo.state === -1
        }
        transitions: Transition {
            to: "closing"
            SequentialAnimation {
                NumberAnimation { target: sheet; property: "y"; to: root.height; duration: 250; easing.type: Easing.InCubic }
                ScriptAction { script: memo.CloseAnimationEnded() }
            }
        }
        NumberAnimation {
            id: rise
            target: sheet
            property: "y"
            to: 0
            duration: 250
            easing.type: Easing.OutCubic
        }
    }

    MemoCodePanel { objectName: "codePanel"; memo: root.memoController }
    FriendshipPopup { objectName: "friendshipPopup"; gauge: memo.gauge }
    MemoPicker { objectName: "pickerPopup"; picker: memo.picker }

    PopupWindow {
        objectName: "tutorialPopup"
        controller: memo.tutorialPanel
        title: "メモ帳へようこそ"
        message: "ないしょのメモにはカギをかけられるよ。\nカギつきのメモをかくと、なかよし度がアップして、あたらしいきせかえがもらえるよ♪"
        primaryText: "はじめる"
        onPrimary: memo.TutorialDone()
    }
    PopupWindow {
        objectName: "titlePopup"
        controller: memo.titlePopup
        message: "タイトルを入れてね"
        onPrimary: memo.CloseTitlePopup()
    }
    PopupWindow {
        objectName: "discardPopup"
        controller: memo.discardPopup
        title: "保存しないでもどる？"
        message: "書きかえた内容は保存されないよ。"
        primaryText: "もどる"
        secondaryText: "キャンセル"
        escapeButton: "secondary"
        onPrimary: memo.PressYesDiscard()
        onSecondary: memo.PressNoDiscard()
    }
    PopupWindow {
        objectName: "listDeletePopup"
        controller: memo.listDeletePopup
        title: "メモを削除する？"
        message: "削除したメモはもとにもどせないよ。"
        primaryText: "削除する"
        secondaryText: "キャンセル"
        escapeButton: "secondary"
        onPrimary: memo.PressYesPopupDelete()
        onSecondary: memo.PressNoPopupDelete()
    }
    PopupWindow {
        objectName: "deletePopup"
        controller: memo.deletePopup
        title: "このメモを削除する？"
        message: "削除したメモはもとにもどせないよ。"
        primaryText: "削除する"
        secondaryText: "キャンセル"
        escapeButton: "secondary"
        onPrimary: memo.PressYesPopupDelete()
        onSecondary: memo.PressNoPopupDelete()
    }
    PopupWindow {
        objectName: "newBackgroundPopup"
        controller: memo.newBackgroundPopup
        title: memo.newBackgroundPopup.title
        message: memo.newBackgroundPopup.comment
        primaryText: "とじる"
        onPrimary: memo.CloseNewBackgroundPopup()
    }
    PopupWindow {
        objectName: "allUnlockedPopup"
        controller: memo.allUnlockedPopup
        title: "ぜんぶのきせかえをゲット！"
        message: "いまあるきせかえは、ぜんぶ手に入れたよ♪\nあたらしいきせかえを楽しみにしていてね！"
        primaryText: "とじる"
        onPrimary: memo.CloseUnlockedAll()
    }
    LumoPopup {
        objectName: "unlockPopup"
        shown: memo.unlockPopup.active
        closing: memo.unlockPopup.close
        onClosed: if (memo.unlockPopup.close) memo.unlockPopup.HideObject()
        onEscapePressed: memo.CheckUnlockBackGround()
        accessibleName: "あたらしいきせかえをゲットしたよ♪"
        Column {
            width: parent.width
            spacing: 14
            Text {
                width: parent.width
                text: "あたらしいきせかえをゲットしたよ♪"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                source: memo.unlockedThumb
                sourceSize: Qt.size(320, 320)
                fillMode: Image.PreserveAspectFit
            }
            LumoButton {
                anchors.horizontalCenter: parent.horizontalCenter
                focus: true
                text: "とじる"
                onClicked: memo.CheckUnlockBackGround()
            }
        }
    }
}
