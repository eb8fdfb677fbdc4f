import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.ui
import Lumora.screens

// The operator's banners over the talk: a card with the four pictures, one under another (two
// by two on a screen held sideways), and a close button. It pops up when its controller shows
// it and shrinks away when closed; the talk around it is dimmed and takes no touch. It is an
// item of the talk scene, not a window popup, so the screens a banner opens come over it. The
// keyboard moves to it while it shows and goes back when it has gone; Tab walks the close
// button and the banners, Escape closes it as the close button does.
FocusScope {
    id: panel
    required property BannerPanelController controller
    readonly property bool sideways: width > height
    // What had the keyboard when the panel came.
    property Item keptFocus: null

    anchors.fill: parent
    visible: shown
    enabled: !controller.isClose

    // Followed on the controller rather than on `visible`, which also goes when a screen covers
    // the talk.
    readonly property bool shown: controller.shown
    onShownChanged: follow()
    // Takes the keyboard when the panel shows and gives it back when it goes.
    function follow() {
        if (shown) {
            keptFocus = Window.activeFocusItem
            closeButton.focus = true
            focus = true
            // The panel's holder is a scope of its own in the talk.
            if (parent)
                parent.forceActiveFocus(Qt.OtherFocusReason)
        } else {
            const kept = keptFocus
            keptFocus = null
            focus = false
            // What had it may have gone meanwhile (a greeting's blocker): the talk's first control.
            const next = kept && kept.visible && kept.enabled ? kept
                                                               : (parent ? parent.nextItemInFocusChain(true) : null)
            if (next)
                next.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
    Keys.onEscapePressed: controller.closeBanner()

    Rectangle {
        anchors.fill: parent
        color: "#66000000"
        Accessible.ignored: true
        // The talk below takes no touch while the panel is over it.
        TouchShield {}
    }

    Rectangle {
        id: card
        objectName: "BannerCard"
        readonly property int padding: 16
        readonly property real cellWidth: panel.sideways ? (width - 2 * padding - grid.columnSpacing) / 2
                                                         : width - 2 * padding
        anchors.centerIn: parent
        width: Math.min(panel.width - 40, panel.sideways ? 640 : 360)
        height: column.implicitHeight + 2 * padding
        radius: Theme.radius + 6
        color: Theme.white
        border.color: Theme.accentSoft
        border.width: 2
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: card.padding
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                Text {
                    id: heading
                    Layout.fillWidth: true
                    Layout.leftMargin: 6
                    text: "おすすめ"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: 19
                    font.bold: true
                }
                TapButton {
                    id: closeButton
                    objectName: "BannerClose"
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    text: "とじる"
                    KeyNavigation.tab: slots.count > 0 ? slots.itemAt(0) : null
                    KeyNavigation.backtab: slots.count > 0 ? slots.itemAt(slots.count - 1) : null
                    onClicked: panel.controller.closeBanner()
                    Text {
                        anchors.centerIn: parent
                        text: "×"
                        color: closeButton.pressed ? Theme.accentSoft : Theme.accent
                        font.pixelSize: 30
                        Accessible.ignored: true
                    }
                }
            }

            GridLayout {
                id: grid
                Layout.fillWidth: true
                columns: panel.sideways ? 2 : 1
                columnSpacing: 10
                rowSpacing: 10

                Repeater {
                    id: slots
                    model: panel.controller.banners
                    TapButton {
                        id: slot
                        required property BannerChild modelData
                        required property int index
                        // The slots go with the talk's scene, before the panel when it is left.
                        objectName: modelData ? modelData.name : ""
                        visible: modelData ? modelData.shown : false
                        Layout.preferredWidth: card.cellWidth
                        Layout.preferredHeight: Math.round(card.cellWidth / 3)
                        focusRadius: 14
                        text: "バナー" + (index + 1)
                        KeyNavigation.tab: index + 1 < slots.count ? slots.itemAt(index + 1) : closeButton
                        KeyNavigation.backtab: index > 0 ? slots.itemAt(index - 1) : closeButton
                        onClicked: modelData.BannerClick()

                        Rectangle {
                            anchors.fill: parent
                            radius: 14
                            color: Theme.backgroundDeep
                            Accessible.ignored: true
                        }
                        Image {
                            objectName: "BannerPicture"
                            anchors.fill: parent
                            source: slot.modelData ? slot.modelData.picture : ""
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                            // The button says which banner it is.
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        scale: 1
        opacity: 1
        states: [
            State {
                name: "closing"
                when: panel.controller.isClose
                PropertyChanges { target: card; scale: 0.85; opacity: 0 }
            }
        ]
        transitions: Transition {
            to: "closing"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { property: "scale"; duration: 140; easing.type: Easing.InQuad }
                    NumberAnimation { property: "opacity"; duration: 140 }
                }
                ScriptAction { script: panel.controller.disableBanner() }
            }
        }
    }

    // The pop of its coming.
    ParallelAnimation {
        running: panel.shown
        NumberAnimation { target: card; property: "scale"; from: 0.85; to: 1; duration: 180; easing.type: Easing.OutBack }
        NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 140 }
    }
}
