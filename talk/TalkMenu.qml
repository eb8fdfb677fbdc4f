import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.talk

// The slide-in menu: the planner screens, the notices with their badge, settings and the
// outside pages. Modal while open: the keyboard stays on its entries (Tab or the arrow keys),
// and Escape closes it as a tap on the dimmed side does.
Item {
    id: talkMenu
    required property LumoTalkController controller
    // Shut while something an entry opened holds the keyboard: what had it before the menu,
    // and how it came there, for that to give it back to.
    signal keyboardPassed(Item before, int reason)
    anchors.fill: parent

    Popup {
        id: popup
        parent: talkMenu
        x: 0
        y: 0
        width: talkMenu.width
        height: talkMenu.height
        padding: 0
        modal: true
        focus: true
        visible: talkMenu.controller.isMenuOpen
        closePolicy: Popup.NoAutoClose
        // The dim is the menu's own, over the talk's panel only.
        Overlay.modal: Item {}
        background: Item {}

        // How far the sheet has slid in and the dim has come, 0 to 1.
        property real slideIn: 0
        property real dimIn: 0
        enter: Transition {
            NumberAnimation { property: "slideIn"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { property: "dimIn"; from: 0; to: 1; duration: 160 }
        }
        exit: Transition {
            NumberAnimation { property: "slideIn"; to: 0; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { property: "dimIn"; to: 0; duration: 160 }
        }
        // What had the keyboard when the menu opened (its button, mostly), and how it came
        // there; it has it back when the menu has slid shut, unless a screen opened from the
        // menu has taken it (Qt leaves it on the window's root item, where no screen handles a
        // key).
        property Item keyboardBefore
        property int keyboardReason: Qt.OtherFocusReason
        onAboutToShow: {
            keyboardBefore = talkMenu.Window.activeFocusItem
            keyboardReason = keyboardBefore && keyboardBefore.focusReason !== undefined ? keyboardBefore.focusReason
                                                                                       : Qt.OtherFocusReason
        }
        // Slid shut: the panel goes.
        onClosed: {
            const window = talkMenu.Window.window
            const now = window ? window.activeFocusItem : null
            if (keyboardBefore && (!now || now === window.contentItem))
                keyboardBefore.forceActiveFocus(keyboardReason)
            else if (keyboardBefore)
                talkMenu.keyboardPassed(keyboardBefore, keyboardReason)
            keyboardBefore = null
            talkMenu.controller.MenuPanelAnimeFunction()
        }

        contentItem: FocusScope {
            objectName: "MenuAriePanel"
            focus: true
            Keys.onEscapePressed: if (talkMenu.controller.isMenuOpen) talkMenu.controller.MenuButtonPush()

            // The dimmed talk: a tap closes the menu. Escape does it from the keyboard, so Tab
            // does not stop here.
            TapButton {
                anchors.fill: parent
                focusPolicy: Qt.NoFocus
                enabled: talkMenu.controller.isMenuOpen
                text: "メニューをとじる"
                onClicked: talkMenu.controller.MenuButtonPush()
                Rectangle {
                    anchors.fill: parent
                    color: "#33000000"
                    opacity: popup.dimIn
                }
            }

            Rectangle {
                id: sheet
                width: Math.min(parent.width * 0.72, 280)
                height: parent.height
                x: parent.width - width * popup.slideIn
                color: Theme.white
                Accessible.role: Accessible.PopupMenu
                Accessible.name: "メニュー"

                Text {
                    id: heading
                    x: 20
                    y: 18
                    text: "メニュー"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    font.bold: true
                }
                // On a low screen the entries are taller than the sheet: a finger scrolls them, and the entry the keyboard reaches is brought into view.
                Flickable {
                    id: entries
                    objectName: "menuEntries"
                    anchors { left: parent.left; right: parent.right; top: heading.bottom; topMargin: 12; bottom: parent.bottom }
                    contentHeight: entryColumn.height + 12
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    function show(entry) {
                        // A list that fits never moves: a moving list takes the next tap.
                        if (!interactive)
                            return
                        if (entry.y < contentY)
                            contentY = entry.y
                        else if (entry.y + entry.height > contentY + height)
                            contentY = Math.min(entry.y + entry.height - height, contentHeight - height)
                    }
                    // Entries placed by their index rather than by a Column, whose layout waits
                    // for a frame to be drawn: the menu is right from the moment it opens.
                    Item {
                        id: entryColumn
                        // Closer together to fit a phone's sheet without scrolling, but never
                        // smaller than a finger: a lower sheet scrolls instead.
                        readonly property real step: Math.min(50, Math.max(46, (entries.height - 10) / entryRepeater.count))
                        width: entries.width
                        height: entryRepeater.count * step - 2
                        Repeater {
                            id: entryRepeater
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
                            // A stock menu entry in the sheet's look: the toolkit reads it as a
                            // menu item; Space and Enter press it.
                            delegate: MenuItem {
                                id: entry
                                required property var modelData
                                required property int index
                                readonly property bool badge: modelData.action === "MoveToOsirase" && talkMenu.controller.newNotice
                                objectName: "menuEntry"
                                // The keyboard starts on the first entry.
                                focus: index === 0
                                y: index * entryColumn.step
                                width: entryColumn.width
                                height: entryColumn.step - 2
                                padding: 0
                                leftPadding: 62
                                text: modelData.label
                                Accessible.name: text
                                Accessible.description: badge ? talkMenu.controller.noticeBadgeName : ""
                                // Qt 6.4's controls list a press action that does nothing; this one presses.
                                Accessible.onPressAction: clicked()
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()
                                Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                                Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                                onClicked: talkMenu.controller[modelData.action]()
                                onActiveFocusChanged: if (activeFocus) entries.show(entry)

                                indicator: null
                                arrow: null
                                background: Rectangle {
                                    color: entry.down ? Theme.background : "transparent"
                                }
                                contentItem: Text {
                                    text: entry.text
                                    verticalAlignment: Text.AlignVCenter
                                    color: Theme.ink
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 16
                                }
                                // Every icon in a box of one size, so the labels start at one line.
                                Item {
                                    x: 20
                                    width: 28; height: 28
                                    anchors.verticalCenter: parent.verticalCenter
                                    TalkGlyph { anchors.centerIn: parent; glyph: entry.modelData.icon; pixelSize: 20 }
                                }
                                Rectangle {
                                    visible: entry.badge
                                    anchors.right: parent.right
                                    anchors.rightMargin: 24
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 10; height: 10; radius: 5
                                    color: Theme.notice
                                }
                                // Inside the entry, where the list's edges do not cut it off.
                                FocusMark { control: entry; shown: entry.visualFocus; gap: -3; radius: 8 }
                            }
                        }
                    }
                }
            }
        }
    }
}
