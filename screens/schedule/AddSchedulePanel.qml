import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The schedule editor: the title, the start and end, all day, the reminder, the seal, the
// note, and the save and delete buttons. The keyboard walks them top to bottom, scrolling each
// into view; the page starts on the title.
FocusScope {
    id: root
    required property AddSchedulePanelController panel
    required property AddSettingController setting
    required property SealSettingController seals

    function reveal(item) {
        const box = item.mapToItem(page.contentItem, 0, 0, item.width, item.height)
        if (box.y - 8 < page.contentY)
            page.contentY = Math.max(0, box.y - 8)
        else if (box.y + box.height + 8 > page.contentY + page.height)
            page.contentY = Math.min(page.contentHeight - page.height, box.y + box.height + 8 - page.height)
    }
    function inView(item) {
        const box = item.mapToItem(page.contentItem, 0, 0, item.width, item.height)
        return column.height > 0 && box.y + box.height > page.contentY + 0.5
            && box.y < page.contentY + page.height - 0.5
    }
    // The inputs hand over what they hold, also while they are still being typed in.
    function commitInputs() {
        root.panel.EndEditName(nameField.text)
        root.panel.EndEditMemo(memoField.text)
    }

    Connections {
        target: root.panel
        function onScrollToTop() { page.contentY = 0 }
    }

    Flickable {
        id: page
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: column
            x: 20
            y: 20
            width: page.width - 40
            spacing: 14

            TextField {
                id: nameField
                objectName: "event_name"
                width: parent.width
                height: 48
                focus: true
                text: root.panel.eventName
                placeholderText: "イベント名を入力"
                placeholderTextColor: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.ink
                Accessible.role: Accessible.EditableText
                Accessible.name: "イベント名"
                Accessible.description: placeholderText
                Accessible.ignored: !root.inView(nameField)
                Accessible.onPressAction: forceActiveFocus()
                onTextEdited: root.panel.EndEditName(text)
                onEditingFinished: root.panel.EndEditName(text)
                onActiveFocusChanged: if (activeFocus) root.reveal(nameField)
                background: Rectangle {
                    radius: 12
                    color: Theme.white
                    border.color: nameField.activeFocus ? Theme.accent : Theme.accentSoft
                    border.width: 2
                }
            }

            Card {
                TimeRow {
                    objectName: "startTime"
                    title: "開始"
                    value: root.setting.startText
                    tint: root.setting.startColor
                    onClicked: root.setting.StartTapped()
                }
                Divider {}
                TimeRow {
                    objectName: "endTime"
                    title: "終了"
                    value: root.setting.endText
                    tint: root.setting.endColor
                    onClicked: root.setting.EndTapped()
                }
                Divider {}
                Item {
                    id: allDayRow
                    width: parent.width
                    height: 56
                    Text {
                        objectName: "allDayText"
                        anchors.left: parent.left
                        anchors.leftMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        text: "終日"
                        color: root.setting.allDayColor
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        Accessible.ignored: true
                    }
                    LumoSwitch {
                        id: allDay
                        objectName: "allDay"
                        anchors.fill: parent
                        rightPadding: 16
                        text: "終日"
                        checked: root.setting.allDay
                        Accessible.ignored: !root.inView(allDayRow)
                        onToggled: {
                            root.setting.setAllDay(checked)
                            checked = Qt.binding(() => root.setting.allDay)
                        }
                        onActiveFocusChanged: if (activeFocus) root.reveal(allDayRow)
                    }
                }
                Divider {}
                Item {
                    id: remindRow
                    width: parent.width
                    height: 56
                    TapButton {
                        id: notification
                        objectName: "notification"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.right: remindSwitch.left
                        focusRadius: Theme.radius - 2
                        text: "通知 " + root.setting.notificationText
                        Accessible.ignored: !root.inView(remindRow)
                        onClicked: root.setting.NotificationTapped()
                        onActiveFocusChanged: if (activeFocus) root.reveal(remindRow)
                        Text {
                            id: remindTitle
                            anchors.left: parent.left
                            anchors.leftMargin: 18
                            anchors.verticalCenter: parent.verticalCenter
                            text: "通知"
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            Accessible.ignored: true
                        }
                        Text {
                            anchors.left: remindTitle.right
                            anchors.leftMargin: 18
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.setting.notificationText
                            color: root.setting.notificationColor
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            Accessible.ignored: true
                        }
                    }
                    LumoSwitch {
                        id: remindSwitch
                        objectName: "notificationCheck"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: "通知をオン"
                        checked: root.setting.notificationCheck
                        Accessible.ignored: !root.inView(remindRow)
                        onToggled: {
                            root.setting.setRemind(checked)
                            checked = Qt.binding(() => root.setting.notificationCheck)
                        }
                        onActiveFocusChanged: if (activeFocus) root.reveal(remindRow)
                    }
                }
            }

            Text {
                id: sealHeading
                leftPadding: 6
                text: "シール"
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Accessible.ignored: !root.inView(sealHeading)
            }
            Grid {
                id: sealGrid
                objectName: "sealSetting"
                width: parent.width
                columns: 5
                readonly property real cell: Math.floor(width / 5)
                Repeater {
                    model: root.seals.names
                    delegate: TapButton {
                        id: sealToggle
                        required property int index
                        required property string modelData
                        objectName: "seal_" + modelData
                        width: sealGrid.cell
                        height: sealGrid.cell
                        checkable: true
                        checked: root.seals.chosen === index
                        text: "シール " + root.seals.labels[index]
                        Accessible.ignored: !root.inView(sealToggle)
                        onClicked: {
                            root.seals.setOn(index, checked)
                            checked = Qt.binding(() => root.seals.chosen === sealToggle.index)
                        }
                        onActiveFocusChanged: if (activeFocus) root.reveal(sealToggle)
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 3
                            radius: 14
                            color: sealToggle.checked ? Theme.backgroundDeep : "transparent"
                            border.width: sealToggle.checked ? 2 : 0
                            border.color: Theme.accent
                        }
                        Image {
                            anchors.centerIn: parent
                            width: Math.min(parent.width, parent.height) - 16
                            height: width
                            sourceSize: Qt.size(96, 96)
                            source: root.seals.pictures[sealToggle.index]
                            opacity: root.seals.alphas[sealToggle.index]
                            Accessible.ignored: true
                        }
                    }
                }
            }

            TextArea {
                id: memoField
                objectName: "memo"
                width: parent.width
                height: Math.max(120, implicitHeight)
                text: root.panel.memo
                wrapMode: TextEdit.Wrap
                placeholderText: "メモ"
                placeholderTextColor: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.ink
                Accessible.role: Accessible.EditableText
                Accessible.name: "メモ"
                Accessible.ignored: !root.inView(memoField)
                Accessible.onPressAction: forceActiveFocus()
                onTextChanged: if (activeFocus) root.panel.EndEditMemo(text)
                // Tab walks on to the next control rather than typing a tab into the note.
                Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                onEditingFinished: root.panel.EndEditMemo(text)
                onActiveFocusChanged: if (activeFocus) root.reveal(memoField)
                background: Rectangle {
                    radius: 12
                    color: Theme.white
                    border.color: memoField.activeFocus ? Theme.accent : Theme.accentSoft
                    border.width: 2
                }
            }

            LumoButton {
                id: save
                objectName: "save"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 260)
                text: "保存する"
                Accessible.ignored: !root.inView(save)
                onClicked: {
                    root.commitInputs()
                    root.panel.Save()
                }
                onActiveFocusChanged: if (activeFocus) root.reveal(save)
            }
            LumoButton {
                id: remove
                objectName: "delete"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 260)
                visible: root.panel.deleteShown
                filled: false
                text: "削除する"
                Accessible.ignored: !root.inView(remove)
                onClicked: root.panel.Delete()
                onActiveFocusChanged: if (activeFocus) root.reveal(remove)
            }
        }
    }

    component Card: Rectangle {
        default property alias rows: rowColumn.data
        width: parent.width
        height: rowColumn.height
        radius: Theme.radius
        color: Theme.white
        border.color: Theme.accentSoft
        border.width: 1
        Column {
            id: rowColumn
            width: parent.width
        }
    }

    component Divider: Rectangle {
        x: 16
        width: parent.width - 32
        height: 1
        color: Theme.backgroundDeep
    }

    // A start or end row: its title and the time it holds; a tap opens the picker.
    component TimeRow: TapButton {
        id: timeRow
        property string title
        property string value
        property color tint
        width: parent.width
        height: 56
        focusRadius: Theme.radius - 2
        enabled: root.setting.rowsEnabled
        text: title + " " + value
        Accessible.ignored: !root.inView(timeRow)
        onActiveFocusChanged: if (activeFocus) root.reveal(timeRow)
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.radius - 2
            color: timeRow.down ? Theme.backgroundDeep : "transparent"
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: timeRow.title
            color: timeRow.tint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: timeRow.value
            color: timeRow.tint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
    }
}
