import QtQuick
import QtQuick.Controls
import Lumora

// The first-run profile page: nickname, birthday, rest days and the save button.
Item {
    id: root
    required property NewUserSettingController page
    required property NewProfileController stack

    Column {
        anchors.top: parent.top
        anchors.topMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        spacing: 22

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: "ピルナにあなたのことを教えてね。"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }

        Column {
            width: parent.width
            spacing: 8
            Text {
                text: "ニックネーム"
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                Accessible.ignored: true
            }
            TextField {
                id: username
                objectName: "username"
                width: parent.width
                text: root.page.username
                placeholderText: "ニックネームを入れてね"
                maximumLength: 10
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.ink
                Accessible.role: Accessible.EditableText
                Accessible.name: "ニックネーム"
                onEditingFinished: root.page.endEdit(text)
                background: Rectangle {
                    radius: 12
                    color: Theme.white
                    border.color: username.activeFocus ? Theme.accent : Theme.accentSoft
                    border.width: 2
                }
            }
        }

        ChoiceRow {
            objectName: "birthday"
            label: "誕生日"
            value: root.page.birthday
            onActivated: root.stack.SettingToDateChooser()
        }

        ChoiceRow {
            objectName: "restday"
            label: "お休みの日"
            value: root.page.restday
            onActivated: root.stack.SettingToRest()
        }

        LumoButton {
            objectName: "save"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            text: "登録する"
            enabled: root.page.saveEnabled
            opacity: enabled ? 1 : 0.45
            Accessible.description: enabled ? "" : "ニックネーム、誕生日、お休みの日を入れると登録できるよ"
            onClicked: root.page.Save()
        }
    }

    component ChoiceRow: Rectangle {
        id: row
        property string label
        property string value
        signal activated()
        width: parent.width
        height: 52
        radius: 12
        color: touch.pressed ? Theme.backgroundDeep : Theme.white
        border.color: Theme.accentSoft
        border.width: 2
        Accessible.role: Accessible.Button
        Accessible.name: label + " " + (value.length > 0 ? value : "未選択")
        Accessible.onPressAction: row.activated()

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.value.length > 0 ? row.value : "選択してね"
            color: row.value.length > 0 ? "#8F82BC" : "#D9D9D9"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            onClicked: row.activated()
        }
    }
}
