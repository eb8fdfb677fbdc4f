import QtQuick
import Lumora.ui
import Lumora.screens

// The settings list: the profile and the backup, the two switches, the operator's pages and the
// app version. A short screen scrolls it, also to the row the keyboard moves to. The keyboard
// starts on its first row and comes back to the row it left.
FocusScope {
    id: root
    required property UserSettingFrameController frame
    required property SoundSettingManager sounds
    required property OtherSettingController other

    // Scrolls the list so that the item is in view.
    function reveal(item) {
        const box = item.mapToItem(list.contentItem, 0, 0, item.width, item.height)
        if (box.y - 8 < list.contentY)
            list.contentY = Math.max(0, box.y - 8)
        else if (box.y + box.height + 8 > list.contentY + list.height)
            list.contentY = Math.min(list.contentHeight - list.height, box.y + box.height + 8 - list.height)
    }
    // Whether some of the item shows in the list's window. What does not is out of a screen
    // reader's way until it is scrolled in, as the keyboard scrolls in what it comes to.
    function inView(item) {
        const box = item.mapToItem(list.contentItem, 0, 0, item.width, item.height)
        // The column's height: read so that a new layout asks again.
        return column.height > 0 && box.y + box.height > list.contentY + 0.5
            && box.y < list.contentY + list.height - 0.5
    }

    Flickable {
        id: list
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: column
            x: 20
            y: 20
            width: list.width - 40
            spacing: 8

            Heading { text: "アカウント" }
            Card {
                Entry {
                    objectName: "profileEntry"
                    focus: true
                    label: "プロフィール"
                    onActivated: root.frame.ListToProfile()
                }
                Divider {}
                Entry {
                    objectName: "backupEntry"
                    label: "データバックアップ"
                    onActivated: root.other.OpenBackup()
                }
            }

            Heading { text: "通知とサウンド" }
            Card {
                SettingSwitch {
                    id: notifRow
                    objectName: "notifSwitch"
                    label: "通知"
                    control: root.sounds.notifSwitch
                    readable: root.inView(notifRow)
                    onFocused: root.reveal(notifRow)
                }
                Divider {}
                SettingSwitch {
                    id: voiceRow
                    objectName: "voiceSwitch"
                    label: "ピルナの声"
                    control: root.sounds.voiceSwitch
                    readable: root.inView(voiceRow)
                    onFocused: root.reveal(voiceRow)
                }
            }

            Heading { text: "サポート" }
            Card {
                Repeater {
                    model: [
                        { label: "お問い合わせ", page: "contact" },
                        { label: "ヘルプ", page: "help" },
                        { label: "プライバシーポリシー", page: "privacy_policy" },
                        { label: "利用規約", page: "terms_of_use" }
                    ]
                    delegate: Entry {
                        required property var modelData
                        required property int index
                        objectName: modelData.page + "Entry"
                        width: column.width
                        label: modelData.label
                        divided: index > 0
                        onActivated: root.other.OpenPage(modelData.page)
                    }
                }
            }

            Text {
                id: version
                objectName: "version"
                width: parent.width
                topPadding: 10
                horizontalAlignment: Text.AlignHCenter
                text: root.other.versionText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !root.inView(version)
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    component Heading: Text {
        id: heading
        leftPadding: 6
        topPadding: 8
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: !root.inView(heading)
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

    // A row that opens a page: the label and a chevron, pressed by a tap, Space or Enter.
    component Entry: TapButton {
        id: entry
        property string label
        // A line above it, between it and the entry before in its card.
        property bool divided
        signal activated()
        width: parent.width
        height: 56
        focusRadius: Theme.radius - 2
        text: label
        Accessible.ignored: !root.inView(entry)
        onClicked: entry.activated()
        onActiveFocusChanged: if (activeFocus) root.reveal(entry)

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.radius - 2
            color: entry.down ? Theme.backgroundDeep : "transparent"
        }
        Rectangle {
            visible: entry.divided
            x: 16
            width: parent.width - 32
            height: 1
            color: Theme.backgroundDeep
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: entry.label
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            color: Theme.accent
            font.pixelSize: 26
            Accessible.ignored: true
        }
    }
}
