import QtQuick
import Lumora.ui
import Lumora.talk

// The reminder strip under the header: today's current reminders, the first one while closed,
// every shown one while open, and then a button that clears them for the rest of the day.
Rectangle {
    id: strip
    objectName: "RemindView"
    required property RemindViewController controller

    readonly property real rowHeight: 44
    readonly property real clearHeight: 40
    // The entries' part follows the animator's State: 0 closed (one row), n open with n rows.
    readonly property real entriesHeight: rowHeight * Math.max(1, controller.State)

    visible: controller.active
    height: visible ? entriesHeight + (controller.clearShown ? clearHeight : 0) : 0
    clip: true
    color: Theme.cream
    Accessible.role: Accessible.Grouping
    Accessible.name: "きょうのリマインダー"

    Behavior on height { NumberAnimation { id: opening; duration: 200; easing.type: Easing.OutCubic } }
    // The clear button comes once the strip has opened.
    onHeightChanged: if (controller.isExpand && !controller.clearShown && height >= entriesHeight) controller.showClear()

    ListView {
        id: entries
        objectName: "remindEntries"
        anchors { left: parent.left; right: expandButton.left; top: parent.top }
        height: strip.entriesHeight
        interactive: false
        model: controller.items
        delegate: Item {
            id: entry
            required property int index
            required property string title
            required property int seal
            required property bool active
            width: entries.width
            height: active ? strip.rowHeight : 0
            visible: active
            Accessible.role: Accessible.Button
            Accessible.name: title
            Accessible.onPressAction: strip.controller.GoToDetails(index)
            SealGlyph {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: 22
                seal: entry.seal
                Accessible.ignored: true
            }
            Text {
                x: 48
                width: parent.width - x - 8
                anchors.verticalCenter: parent.verticalCenter
                text: entry.title
                elide: Text.ElideRight
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
            MouseArea { anchors.fill: parent; onClicked: strip.controller.GoToDetails(entry.index) }
        }
    }

    Rectangle {
        id: expandButton
        objectName: "remindExpand"
        anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 4 }
        width: 36; height: 36; radius: 18
        color: expandTouch.pressed ? Theme.accentSoft : Theme.backgroundDeep
        Accessible.role: Accessible.Button
        Accessible.name: controller.isExpand ? "リマインダーをとじる" : "リマインダーをひらく"
        Accessible.onPressAction: controller.ExpandButtonPush()
        Text {
            anchors.centerIn: parent
            text: "▼"
            rotation: controller.isExpand ? 180 : 0
            color: Theme.accent
            font.pixelSize: 14
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
        MouseArea { id: expandTouch; anchors.fill: parent; onClicked: controller.ExpandButtonPush() }
    }

    Rectangle {
        id: clearButton
        objectName: "remindClear"
        visible: controller.clearShown
        anchors { horizontalCenter: parent.horizontalCenter; top: entries.bottom; topMargin: 4 }
        width: 160; height: 32; radius: 16
        color: clearTouch.pressed ? Theme.accent : Theme.accentSoft
        Accessible.role: Accessible.Button
        Accessible.name: "きょうは表示しない"
        Accessible.onPressAction: controller.ClearButtonPush()
        Text {
            anchors.centerIn: parent
            text: "きょうは表示しない"
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.bold: true
        }
        MouseArea { id: clearTouch; anchors.fill: parent; onClicked: controller.ClearButtonPush() }
    }

    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: "#F3D9E0" }
}
