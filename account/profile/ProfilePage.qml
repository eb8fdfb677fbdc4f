import QtQuick
import QtQuick.Controls
import Lumora.ui

// The profile page of the first run and of the settings: nickname, birthday, rest days and the
// save button. It draws what its screen's controller says and forwards the taps. The keyboard
// starts in the nickname field; Tab goes on down the page.
FocusScope {
    id: root
    // The nickname the field shows.
    required property string nickname
    // The pending birthday and rest days, "" when none is chosen.
    required property string birthday
    required property string restday
    required property string saveText
    required property bool saveEnabled
    // A line above the fields, none when empty.
    property string intro
    property string birthdayPlaceholder: "選択してね"
    property string restdayPlaceholder: "選択してね"
    // What a screen reader says of a disabled save button.
    property string saveHint
    // The field's text, on every change and when its editing ends.
    signal nameEdited(string text)
    signal birthdayChosen()
    signal restdayChosen()
    signal saveChosen()

    // The last row was pressed from the keyboard, so its ring comes back when the keyboard does.
    property bool rowPressedByKeyboard

    // Gives the keyboard to "username", "birthday" or "restday".
    function focusOn(which, reason) {
        const target = which === "birthday" ? birthdayRow : which === "restday" ? restdayRow : username
        target.forceActiveFocus(reason)
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        spacing: 22

        Text {
            visible: root.intro.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: root.intro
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
                text: root.nickname
                placeholderText: "ニックネームを入れてね"
                placeholderTextColor: Theme.inkSoft
                maximumLength: 10
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.ink
                focus: true
                Accessible.role: Accessible.EditableText
                Accessible.name: "ニックネーム"
                Accessible.description: placeholderText
                // Qt 6.4 lists a press action that does nothing; this one puts the caret in it.
                Accessible.onPressAction: forceActiveFocus()
                onTextEdited: root.nameEdited(text)
                onEditingFinished: root.nameEdited(text)
                background: Rectangle {
                    radius: 12
                    color: Theme.white
                    border.color: username.activeFocus ? Theme.accent : Theme.accentSoft
                    border.width: 2
                }
            }
        }

        ChoiceRow {
            id: birthdayRow
            objectName: "birthday"
            label: "誕生日"
            value: root.birthday
            placeholder: root.birthdayPlaceholder
            Accessible.description: "誕生日をえらぶ"
            onClicked: {
                root.rowPressedByKeyboard = visualFocus
                root.birthdayChosen()
            }
        }

        ChoiceRow {
            id: restdayRow
            objectName: "restday"
            label: "お休みの日"
            value: root.restday
            placeholder: root.restdayPlaceholder
            Accessible.description: "お休みの日をえらぶページへ"
            onClicked: {
                root.rowPressedByKeyboard = visualFocus
                root.restdayChosen()
            }
        }

        LumoButton {
            objectName: "save"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            text: root.saveText
            enabled: root.saveEnabled
            opacity: enabled ? 1 : 0.45
            Accessible.description: enabled ? "" : root.saveHint
            onClicked: {
                // What is still being composed belongs to the name that is saved.
                Qt.inputMethod.commit()
                root.nameEdited(username.text)
                root.saveChosen()
            }
        }
    }

    // A row that opens the chooser of its value; it reads as it is drawn.
    component ChoiceRow: TapButton {
        id: row
        property string label
        property string value
        property string placeholder
        // What the row reads: the value, or the placeholder in soft ink.
        readonly property string shownText: value.length > 0 ? value : placeholder
        width: parent.width
        height: 52
        focusRadius: 12
        text: label + " " + shownText

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: row.pressed ? Theme.backgroundDeep : Theme.white
            border.color: Theme.accentSoft
            border.width: 2
        }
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
            objectName: "choiceText"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.shownText
            color: row.value.length > 0 ? Theme.lilac : Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
    }
}
