import QtQuick
import Lumora.ui
import Lumora.talk

// The slide-in menu: the planner screens, the notices with their badge, settings and the
// outside pages.
Item {
    id: menu
    objectName: "MenuAriePanel"
    required property LumoTalkController controller
    anchors.fill: parent
    // Follows the menu state from the first frame on, so that a new panel slides in.
    property bool slidIn: false
    Component.onCompleted: slidIn = Qt.binding(() => controller.isMenuOpen)

    Rectangle {
        anchors.fill: parent
        color: "#33000000"
        opacity: menu.slidIn ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 160 } }
        MouseArea {
            anchors.fill: parent
            enabled: menu.controller.isMenuOpen
            onClicked: menu.controller.MenuButtonPush()
            Accessible.role: Accessible.Button
            Accessible.name: "メニューをとじる"
            Accessible.onPressAction: menu.controller.MenuButtonPush()
        }
    }

    Rectangle {
        id: sheet
        width: Math.min(parent.width * 0.72, 280)
        height: parent.height
        x: menu.slidIn ? parent.width - width : parent.width
        color: Theme.white
        Accessible.role: Accessible.PopupMenu
        Accessible.name: "メニュー"
        Behavior on x {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
                onRunningChanged: if (!running && !menu.controller.isMenuOpen) menu.controller.MenuPanelAnimeFunction()
            }
        }

        Text {
            id: heading
            x: 20
            y: 18
            text: "メニュー"
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
        }
        // On a short or wide screen the entries are taller than the sheet: a finger scrolls them.
        Flickable {
            id: entries
            objectName: "menuEntries"
            anchors { left: parent.left; right: parent.right; top: heading.bottom; topMargin: 12; bottom: parent.bottom }
            contentHeight: entryColumn.height + 12
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            Column {
                id: entryColumn
                width: entries.width
                spacing: 2
                Repeater {
                    model: [
                        { label: "スケジュール", icon: "📅", action: "PushSchedule" },
                        { label: "アラーム", icon: "⏰", action: "PushAlarm" },
                        { label: "メモ", icon: "📝", action: "PushMemo" },
                        { label: "きせかえ", icon: "🎀", action: "PushKisekase" },
                        { label: "お天気", icon: "☀️", action: "PushWeather" },
                        { label: "お知らせ", icon: "🔔", action: "MoveToOsirase" },
                        { label: "設定", icon: "⚙️", action: "PushSetting" },
                        { label: "マンガ", icon: "📖", action: "PushComic" },
                        { label: "動画", icon: "📺", action: "PushRadio" },
                        { label: "ホームページ", icon: "🏠", action: "PushHp" },
                        { label: "スクリーンショット", icon: "📷", action: "PushScreenShot" }
                    ]
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "menuEntry"
                        width: entryColumn.width
                        height: 48
                        color: entryTouch.pressed ? Theme.background : "transparent"
                        Accessible.role: Accessible.MenuItem
                        Accessible.name: modelData.label
                        Accessible.description: modelData.action === "MoveToOsirase" && menu.controller.newNotice ? "新しいお知らせがあります" : ""
                        Accessible.onPressAction: menu.controller[modelData.action]()
                        // Every icon in a box of one size, so the labels start at one line.
                        Item {
                            id: iconBox
                            x: 20
                            width: 28; height: 28
                            anchors.verticalCenter: parent.verticalCenter
                            TalkGlyph { anchors.centerIn: parent; glyph: modelData.icon; pixelSize: 20 }
                        }
                        Text {
                            anchors.left: iconBox.right
                            anchors.leftMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                        }
                        Rectangle {
                            visible: modelData.action === "MoveToOsirase" && menu.controller.newNotice
                            anchors.right: parent.right
                            anchors.rightMargin: 24
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10; height: 10; radius: 5
                            color: "#FF5A7A"
                        }
                        MouseArea { id: entryTouch; anchors.fill: parent; onClicked: menu.controller[modelData.action]() }
                    }
                }
            }
        }
    }
}
