import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The memo editor over the list: its bar (back, lock, background, delete), the title field and
// the body, shown as text with its links in colour until it is tapped, then as a field. The
// save button at the bottom. Fields hand their text to the working memo when they are left.
FocusScope {
    id: root
    required property MemoController memo
    readonly property PopupCreateController editor: memo.editor
    property bool editingBody: false

    MemoInputController { id: links }

    // The fields' texts go to the working memo.
    function endInput() {
        root.editor.EndInput(titleField.text, bodyField.text)
    }
    function startBody() {
        root.editingBody = true
        bodyField.forceActiveFocus(Qt.MouseFocusReason)
    }

    Connections {
        target: root.editor
        function onMemoChanged() {
            if (titleField.text !== root.editor.title)
                titleField.text = root.editor.title
            if (bodyField.text !== root.editor.content)
                bodyField.text = root.editor.content
        }
    }
    onVisibleChanged: if (!visible) root.editingBody = false

    Rectangle {
        anchors.fill: parent
        color: Theme.cream
    }
    Image {
        objectName: "editorBackground"
        anchors.fill: parent
        source: root.editor.backgroundImage
        visible: source.toString().length > 0
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: 1080
        asynchronous: true
    }
    // The list below takes no touch.
    TouchShield {}

    Rectangle {
        id: bar
        width: parent.width
        height: 56
        color: Theme.white
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.accentSoft }

        BarButton {
            id: back
            objectName: "editorBack"
            anchors.left: parent.left
            anchors.leftMargin: 8
            text: "もどる"
            onClicked: root.memo.ExitCreatEdit()
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            TapButton {
                id: lockButton
                objectName: "editorLock"
                width: 44
                height: 44
                display: AbstractButton.IconOnly
                text: root.editor.locked ? "ロックを外す" : "ロックする"
                onClicked: root.memo.LogButton()
                contentItem: Item {
                    Image {
                        anchors.centerIn: parent
                        width: 28
                        height: 28
                        source: root.editor.locked ? "qrc:/Lumora/screens/memo/art/lock.svg"
                                                   : "qrc:/Lumora/screens/memo/art/unlock.svg"
                        sourceSize: Qt.size(56, 56)
                    }
                }
                background: Rectangle {
                    radius: width / 2
                    color: root.editor.locked ? Theme.accentSoft : "transparent"
                }
            }
            BarButton {
                objectName: "editorPicker"
                text: "きせかえ"
                onClicked: root.memo.OpenPicker()
            }
            BarButton {
                objectName: "editorDelete"
                visible: !root.editor.isNew
                text: "削除"
                onClicked: root.memo.DeleteFromEditor()
            }
        }
    }

    TextField {
        id: titleField
        objectName: "titleField"
        anchors.top: bar.bottom
        anchors.topMargin: 16
        x: 16
        width: parent.width - 32
        height: 48
        focus: true
        // A longer title kept from before stays whole.
        maximumLength: Math.max(root.editor.titleLength, root.editor.title.length)
        placeholderText: "タイトル"
        placeholderTextColor: Theme.inkSoft
        color: root.editor.textColor
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody + 2
        font.bold: true
        Accessible.name: "タイトル"
        leftPadding: 14
        background: Rectangle {
            radius: 12
            color: "#E6FFFFFF"
            border.width: titleField.activeFocus ? 2 : 1
            border.color: titleField.activeFocus ? Theme.focus : Theme.accentSoft
        }
        onActiveFocusChanged: if (!activeFocus) root.endInput()
        Keys.onReturnPressed: root.startBody()
        Keys.onEnterPressed: root.startBody()
    }

    Rectangle {
        id: bodyBox
        anchors.top: titleField.bottom
        anchors.topMargin: 12
        anchors.bottom: save.top
        anchors.bottomMargin: 16
        x: 16
        width: parent.width - 32
        radius: 12
        color: "#E6FFFFFF"
        border.width: bodyField.activeFocus ? 2 : 1
        border.color: bodyField.activeFocus ? Theme.focus : Theme.accentSoft

        // The body as read: its links open the browser, a tap beside them starts editing.
        Flickable {
            id: bodyScroll
            anchors.fill: parent
            anchors.margins: 2
            visible: !root.editingBody
            clip: true
            contentHeight: bodyView.height
            boundsBehavior: Flickable.StopAtBounds
            TapButton {
                id: bodyView
                objectName: "bodyView"
                width: bodyScroll.width
                height: Math.max(bodyScroll.height, viewText.implicitHeight + 24)
                focusRadius: 12
                text: "本文 " + viewText.shownText
                onClicked: root.startBody()
                contentItem: Item {
                    Text {
                        id: viewText
                        objectName: "bodyText"
                        readonly property string shownText: root.editor.content.length > 0 ? root.editor.content
                                                                                           : "タップしてメモを書いてね"
                        x: 12
                        y: 12
                        width: parent.width - 24
                        text: root.editor.content.length > 0 ? links.linkedText(root.editor.content) : shownText
                        textFormat: root.editor.content.length > 0 ? Text.StyledText : Text.PlainText
                        linkColor: "#9CCBC2"
                        wrapMode: Text.Wrap
                        color: root.editor.content.length > 0 ? root.editor.textColor : Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        lineHeight: 1.3
                        onLinkActivated: link => links.openLink(link)
                    }
                }
            }
        }
        ScrollView {
            anchors.fill: parent
            anchors.margins: 2
            visible: root.editingBody
            TextArea {
                id: bodyField
                objectName: "bodyField"
                wrapMode: TextEdit.Wrap
                color: root.editor.textColor
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                Accessible.name: "本文"
                background: null
                onActiveFocusChanged: {
                    if (activeFocus || !root.editingBody)
                        return
                    root.endInput()
                    root.editingBody = false
                    bodyScroll.contentY = 0
                }
                Keys.onEscapePressed: save.forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }

    LumoButton {
        id: save
        objectName: "editorSave"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 64, 280)
        text: "保存する"
        onClicked: {
            root.endInput()
            root.editor.InsertDataMemo()
        }
    }

    component BarButton: TapButton {
        id: barButton
        height: 44
        width: label.implicitWidth + 24
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        focusRadius: 14
        contentItem: Item {
            Text {
                id: label
                anchors.centerIn: parent
                text: barButton.text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
    }
}
