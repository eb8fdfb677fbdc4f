import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The title's restore screen: sign in to the backup drive, see the backup kept there, and bring
// it back; a progress overlay for at least three seconds, then how it went. "もどる" and Escape
// lead back to the first-start choice.
FocusScope {
    id: root
    objectName: "restoreScreen"
    // The title is on the restore path.
    property bool isRestore
    // Back to the first-start choice.
    signal back()
    // The restore succeeded and the user goes on to the talk.
    signal finished()

    readonly property alias manager: restore
    // Where the account card begins: what stands above it must end there.
    readonly property real cardTop: card.y

    RestorePopupController {
        id: takeOver
        objectName: "restorePopupController"
    }

    RestoreDataManager {
        id: restore
        objectName: "restoreDataManager"
        isRestore: root.isRestore
    }

    Keys.onEscapePressed: if (!restore.accountPanelClosing) root.back()

    FocusScope {
        id: card
        objectName: "restoreAccountPanel"
        focus: true
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the title's heading, which stays in view.
        y: Math.max(0, parent.height - height - 24)
        width: Math.min(parent.width - 48, 340)
        height: content.implicitHeight + 48
        opacity: restore.accountPanelClosing ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Accessible.role: Accessible.Dialog
        Accessible.name: "データの引き継ぎ"

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius + 6
            color: Theme.white
            border.color: Theme.accentSoft
            border.width: 2
        }

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "バックアップしたデータを、この端末に戻すよ。"
            }
            Label {
                objectName: "restoreAccount"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "アカウント：" + (restore.accountText.length > 0 ? restore.accountText : "ー")
                color: restore.accountText.length > 0 ? Theme.lilac : Theme.inkSoft
            }
            Label {
                objectName: "restoreSize"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: restore.sizeText
                color: restore.restoreEnabled ? Theme.accent : Theme.inkSoft
            }
            LumoButton {
                objectName: "restoreLoginButton"
                width: parent.width
                focus: true
                filled: restore.accountText.length === 0
                text: restore.accountText.length > 0 ? "アカウントを選びなおす" : "ログインする"
                onClicked: restore.Login()
            }
            LumoButton {
                objectName: "restoreStartButton"
                width: parent.width
                enabled: restore.restoreEnabled && !restore.accountPanelClosing
                opacity: enabled ? 1 : 0.45
                text: "データを戻す"
                onClicked: restore.StartRestore()
            }
            LumoButton {
                objectName: "takeOverButton"
                width: parent.width
                filled: false
                enabled: !restore.accountPanelClosing
                text: "引き継ぎコードで引き継ぐ"
                onClicked: takeOver.Open()
            }
            LumoButton {
                objectName: "restoreBackButton"
                width: parent.width
                filled: false
                text: "もどる"
                onClicked: root.back()
            }
        }
    }

    // The progress overlay, and then on the same card how the restore went: the keyboard comes
    // back to the account panel when it goes.
    LumoPopup {
        objectName: "restoreOverlay"
        shown: restore.progressShown || restore.finishShown
        accessibleName: !restore.finishShown ? "データを戻しています"
                                             : restore.finishOk ? "データを戻したよ" : "データを戻せなかったよ"
        onEscapePressed: {
            if (restore.finishShown)
                restore.finishOk ? root.finished() : restore.RetryRestore()
        }
        Item {
            width: parent.width
            implicitHeight: progressPage.visible ? progressPage.implicitHeight : finishPage.implicitHeight
            height: implicitHeight
            Label {
                id: progressPage
                objectName: "restoreProgress"
                width: parent.width
                visible: !restore.finishShown
                horizontalAlignment: Text.AlignHCenter
                text: "データを戻しているよ…\nそのまま待っててね。"
            }
            FocusScope {
                id: finishPage
                width: parent.width
                implicitHeight: finishColumn.implicitHeight
                visible: restore.finishShown
                focus: visible
                Column {
                    id: finishColumn
                    width: parent.width
                    spacing: 14
                    Label {
                        objectName: "restoreOutcome"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: restore.finishOk ? "データを戻したよ！\nおかえりなさい♪"
                                               : "データを戻せなかったよ。\nバックアップを確かめて、もう一度ためしてね。"
                    }
                    LumoButton {
                        objectName: "restoreFinishButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        focus: true
                        text: restore.finishOk ? "はじめる" : "とじる"
                        onClicked: restore.finishOk ? root.finished() : restore.RetryRestore()
                    }
                }
            }
        }
    }

    // The take-over: the code and the password, then whose account it is.
    LumoPopup {
        id: takeOverPopup
        objectName: "takeOverPopup"
        shown: takeOver.shown
        accessibleName: takeOver.confirmShown ? "引き継ぎの確認" : "引き継ぎコードの入力"
        onEscapePressed: takeOver.Close()
        onAboutToShow: {
            codeField.text = ""
            passwordField.text = ""
        }

        Item {
            width: parent.width
            implicitHeight: takeOver.confirmShown ? confirmPage.implicitHeight : inputPage.implicitHeight
            height: implicitHeight

            FocusScope {
                id: inputPage
                objectName: "Bg"
                width: parent.width
                implicitHeight: inputColumn.implicitHeight
                visible: takeOver.bgShown
                focus: visible
                Column {
                    id: inputColumn
                    width: parent.width
                    spacing: 12
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "前の端末の引き継ぎコードと、設定したパスワードを入れてね。"
                    }
                    Field {
                        id: codeField
                        objectName: "takeOverCode"
                        focus: true
                        placeholderText: "引き継ぎコード"
                    }
                    // A plain input: a masked TextField of the controls reads no name to a screen
                    // reader.
                    Rectangle {
                        width: parent.width
                        height: 44
                        radius: 10
                        color: Theme.cream
                        border.width: passwordField.activeFocus ? 2 : 1
                        border.color: passwordField.activeFocus ? Theme.focus : Theme.accentSoft
                        TextInput {
                            id: passwordField
                            objectName: "takeOverPassword"
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            verticalAlignment: TextInput.AlignVCenter
                            activeFocusOnTab: true
                            echoMode: TextInput.Password
                            maximumLength: 64
                            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            Accessible.role: Accessible.EditableText
                            Accessible.name: "パスワード"
                            Keys.onReturnPressed: takeOver.CheckCode(codeField.text, passwordField.text)
                        }
                        Text {
                            anchors.fill: passwordField
                            verticalAlignment: Text.AlignVCenter
                            visible: passwordField.text.length === 0
                            text: "パスワード"
                            color: Theme.inkSoft
                            font: passwordField.font
                            Accessible.ignored: true
                        }
                    }
                    Label {
                        objectName: "takeOverRefused"
                        width: parent.width
                        visible: takeOver.refused
                        horizontalAlignment: Text.AlignHCenter
                        text: "コードかパスワードがちがうみたい。"
                        color: Theme.missed
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 12
                        LumoButton {
                            objectName: "takeOverClose"
                            filled: false
                            text: "とじる"
                            onClicked: takeOver.Close()
                        }
                        LumoButton {
                            objectName: "takeOverCheck"
                            enabled: !takeOver.busy
                            text: "確認する"
                            onClicked: takeOver.CheckCode(codeField.text, passwordField.text)
                        }
                    }
                }
            }

            FocusScope {
                id: confirmPage
                objectName: "RestoreConfirm"
                width: parent.width
                implicitHeight: confirmColumn.implicitHeight
                visible: takeOver.confirmShown
                focus: visible
                Column {
                    id: confirmColumn
                    width: parent.width
                    spacing: 12
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "このアカウントを引き継ぐ？"
                    }
                    Label {
                        objectName: "takeOverUserId"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "ユーザーID：" + takeOver.confirm.userId
                        color: Theme.lilac
                    }
                    Label {
                        objectName: "takeOverUserName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "お名前：" + takeOver.confirm.userName
                        color: Theme.lilac
                    }
                    Label {
                        width: parent.width
                        visible: takeOver.refused
                        horizontalAlignment: Text.AlignHCenter
                        text: "引き継ぎできなかったよ。もう一度ためしてね。"
                        color: Theme.missed
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 12
                        LumoButton {
                            objectName: "takeOverCancel"
                            filled: false
                            text: "やめる"
                            onClicked: takeOver.confirm.Close()
                        }
                        LumoButton {
                            objectName: "takeOverConfirm"
                            focus: true
                            enabled: !takeOver.busy
                            text: "引き継ぐ"
                            onClicked: takeOver.confirm.Restore()
                        }
                    }
                }
            }
        }
    }

    // A text field on the card, named by what it asks for.
    component Field: TextField {
        width: parent.width
        implicitHeight: 44
        color: Theme.ink
        placeholderTextColor: Theme.inkSoft
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        maximumLength: 64
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        Accessible.name: placeholderText
        background: Rectangle {
            radius: 10
            color: Theme.cream
            border.width: parent.activeFocus ? 2 : 1
            border.color: parent.activeFocus ? Theme.focus : Theme.accentSoft
        }
    }

    // Text in the screen's type, read as it is drawn.
    component Label: Text {
        wrapMode: Text.Wrap
        lineHeight: 1.2
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
