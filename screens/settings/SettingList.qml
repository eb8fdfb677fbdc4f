import QtQuick
import Lumora.ui
import Lumora.screens

// The settings list: the profile and the backup, the two switches, the operator's pages and the
// app version. A short screen scrolls it.
Flickable {
    id: list
    required property UserSettingFrameController frame
    required property SoundSettingManager sounds
    required property OtherSettingController other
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
                label: "プロフィール"
                onActivated: list.frame.ListToProfile()
            }
            Divider {}
            Entry {
                objectName: "backupEntry"
                label: "データバックアップ"
                onActivated: list.frame.ComingSoonPopUpOpen()
            }
        }

        Heading { text: "通知とサウンド" }
        Card {
            SettingSwitch {
                objectName: "notifSwitch"
                label: "通知"
                control: list.sounds.notifSwitch
            }
            Divider {}
            SettingSwitch {
                objectName: "voiceSwitch"
                label: "ピルナの声"
                control: list.sounds.voiceSwitch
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
                    onActivated: list.other.OpenPage(modelData.page)
                }
            }
        }

        Text {
            objectName: "version"
            width: parent.width
            topPadding: 10
            horizontalAlignment: Text.AlignHCenter
            text: list.other.versionText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }

    component Heading: Text {
        leftPadding: 6
        topPadding: 8
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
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

    component Entry: Item {
        id: entry
        property string label
        // A line above it, between it and the entry before in its card.
        property bool divided
        signal activated()
        width: parent.width
        height: 56
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: entry.activated()

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.radius - 2
            color: touch.pressed ? Theme.backgroundDeep : "transparent"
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
        MouseArea {
            id: touch
            anchors.fill: parent
            onClicked: entry.activated()
        }
    }
}
