import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.talk

// The reminder strip under the header: today's current reminders, the first one while closed,
// every shown one while open, and then a button that clears them for the rest of the day. An
// entry the strip's edge cuts off is neither drawn nor read.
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
        delegate: TapButton {
            id: entry
            required property int index
            required property string title
            required property int seal
            required property bool active
            // Inset by the focus ring's width, which the strip's edge would cut off.
            x: 3
            width: entries.width - 6
            height: active ? strip.rowHeight : 0
            visible: active && y < strip.height - 0.5
            focusRadius: 8
            text: title
            onClicked: strip.controller.GoToDetails(entry.index)
            SealGlyph {
                x: 11
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: 22
                seal: entry.seal
            }
            Text {
                x: 45
                width: parent.width - x - 5
                anchors.verticalCenter: parent.verticalCenter
                text: entry.title
                elide: Text.ElideRight
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
        }
    }

    TapButton {
        id: expandButton
        objectName: "remindExpand"
        anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 4 }
        width: 36; height: 36
        text: strip.controller.isExpand ? "リマインダーをとじる" : "リマインダーをひらく"
        display: AbstractButton.IconOnly
        onClicked: strip.controller.ExpandButtonPush()
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: expandButton.pressed ? Theme.accentSoft : Theme.backgroundDeep
            Text {
                anchors.centerIn: parent
                text: "▼"
                rotation: strip.controller.isExpand ? 180 : 0
                color: Theme.accent
                font.pixelSize: 14
                Behavior on rotation { NumberAnimation { duration: 150 } }
            }
        }
    }

    TapButton {
        id: clearButton
        objectName: "remindClear"
        // Shown once the strip has opened enough to draw some of it.
        visible: strip.controller.clearShown && strip.height > y + 0.5
        anchors { horizontalCenter: parent.horizontalCenter; top: entries.bottom; topMargin: 4 }
        width: 160; height: 32
        text: label.text
        onClicked: strip.controller.ClearButtonPush()
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: clearButton.pressed ? Theme.accentSoft : Theme.accent
            Text {
                id: label
                anchors.centerIn: parent
                text: "きょうは表示しない"
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.bold: true
            }
        }
    }

    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: "#F3D9E0" }
}
