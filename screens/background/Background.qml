import QtQuick
import Lumora.ui
import Lumora.account
import Lumora.screens

// The background chooser over the talk: the preview of the chosen background as the talk will
// show it, the six choices under it (beside it when the screen lies on its side), and the apply
// button. It rises over the dimming talk and sinks away when applied or closed. The keyboard
// starts on the chosen cell; Tab walks the close button, the group (at its chosen cell) and the
// apply button, the arrows step between the cells, and Escape closes as the close button does.
FocusScope {
    id: root
    // At rest the sheet hides the talk, which is then left undrawn and out of a screen reader's
    // way; it shows again as soon as the sheet starts to sink.
    readonly property bool coversBelow: sheet.y === 0 && chooser.state !== -1
    // The screen lies on its side: the choices stand beside the preview.
    readonly property bool wide: width > height

    Keys.onEscapePressed: chooser.Close()

    BackgroundSettingController { id: chooser; objectName: "backgroundSetting" }
    BackgroundSettingAniController { id: ani }
    // The background the talk has now, faint behind the chooser.
    MainBackgroundController { id: applied }

    // The talk dims under the rising chooser and brightens as it goes.
    Rectangle {
        id: veil
        anchors.fill: parent
        color: Theme.ink
        opacity: 0
        Accessible.ignored: true
    }

    Rectangle {
        id: sheet
        objectName: "backgroundSheet"
        width: root.width
        height: root.height
        y: root.height
        color: Theme.background
        Accessible.role: Accessible.Pane
        Accessible.name: "きせかえ"
        // The talk below takes no touch while the chooser is over it.
        TouchShield {}

        Image {
            anchors.fill: parent
            source: applied.source
            sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            opacity: 0.12
            Accessible.ignored: true
        }

        Item {
            id: panel
            SafeArea {}

            ProfileHeader {
                id: header
                objectName: "backgroundHeader"
                title: "きせかえ"
                rightShown: true
                onRightPushed: chooser.Close()
            }

            Item {
                id: body
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: parent.width

                readonly property real pad: 16
                readonly property real gap: 14
                readonly property real labelHeight: 30
                readonly property real buttonHeight: 48
                // Lying on its side the cells stand in one row beside the preview when that makes
                // them larger, else in two rows of three.
                readonly property int columns: root.wide && sideFor(6, 1) > sideFor(3, 2) ? 6 : 3
                // The cells' square: as wide as the columns fit, as tall as the rows and the
                // button leave room for (upright, as leaves the preview a fair share), at most 120.
                readonly property real side: sideFor(columns, 6 / columns)
                function sideFor(columns, rows) {
                    const across = root.wide ? width - previewWidth - 3 * pad : width - 2 * pad
                    const fit = Math.min((across - (columns - 1) * gap) / columns,
                                         root.wide ? (height - 3 * pad - buttonHeight - (rows - 1) * gap) / rows - labelHeight
                                                   : height * 0.16)
                    return Math.max(40, Math.floor(Math.min(fit, 120)))
                }
                readonly property real gridHeight: 2 * (side + labelHeight) + gap
                // The preview is a 9:16 screen as tall as the room left for it.
                readonly property real previewHeight: Math.max(80, root.wide
                    ? height - 2 * pad
                    : height - 4 * pad - gridHeight - buttonHeight)
                readonly property real previewWidth: Math.round(previewHeight * 9 / 16)

                BackgroundPreview {
                    id: preview
                    objectName: "backgroundPreview"
                    x: root.wide ? body.pad : (body.width - width) / 2
                    y: body.pad
                    width: body.previewWidth
                    height: body.previewHeight
                    source: chooser.preview
                    label: chooser.previewLabel
                }

                Grid {
                    id: grid
                    objectName: "backgroundCells"
                    columns: body.columns
                    spacing: body.gap
                    x: root.wide ? preview.x + preview.width + body.pad
                                   + (body.width - preview.x - preview.width - body.pad - width) / 2
                                 : (body.width - width) / 2
                    y: root.wide ? body.pad : preview.y + preview.height + body.pad

                    Repeater {
                        id: cells
                        model: chooser.items
                        delegate: BackgroundCell {
                            required property var modelData
                            required property int index
                            objectName: modelData ? "backgroundCell_" + modelData.name : ""
                            item: modelData
                            side: body.side
                            Component.onCompleted: if (modelData.isOn) focus = true
                            onStepped: (across, down) => root.step(index, across, down)
                        }
                    }
                }

                LumoButton {
                    id: apply
                    objectName: "backgroundApply"
                    text: "このはいけいにする"
                    width: Math.min(root.wide ? body.width - grid.x - body.pad : body.width - 2 * body.pad, 320)
                    height: body.buttonHeight
                    x: root.wide ? grid.x + (grid.width - width) / 2 : (body.width - width) / 2
                    y: root.wide ? Math.min(grid.y + grid.height + body.pad, body.height - height - body.pad)
                                 : body.height - height - body.pad
                    onClicked: chooser.Apply()
                }
            }
        }

        states: State {
            name: "closing"
            when: chooser.state === -1
        }
        transitions: Transition {
            to: "closing"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: sheet; property: "y"; to: root.height; duration: 250; easing.type: Easing.InCubic }
                    NumberAnimation { target: veil; property: "opacity"; to: 0; duration: 250 }
                }
                ScriptAction { script: { ani.CloseEnded(); chooser.CloseAnimationEnded() } }
            }
        }
        Component.onCompleted: rise.start()
        SequentialAnimation {
            id: rise
            ParallelAnimation {
                NumberAnimation { target: sheet; property: "y"; to: 0; duration: 280; easing.type: Easing.OutCubic }
                NumberAnimation { target: veil; property: "opacity"; to: 0.35; duration: 280 }
            }
            ScriptAction { script: ani.OpenEnded() }
        }
    }

    // The arrow keys move the keyboard to the neighbouring cell and choose it, as in a radio
    // group; at the ends of a row or a column they stay.
    function step(from, across, down) {
        const columns = grid.columns
        const column = from % columns + across
        const to = from + across + down * columns
        if (column < 0 || column >= columns || to < 0 || to >= cells.count)
            return
        const cell = cells.itemAt(to)
        cell.forceActiveFocus(Qt.TabFocusReason)
        cell.choose()
    }
}
