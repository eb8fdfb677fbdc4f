import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// One choice of the background chooser: the background's picture with its name under it, framed
// while it is the chosen one. A radio of the chooser's one group: it reads its name and whether
// it is chosen; a tap, Space or Enter chooses it, and the arrow keys step to a neighbour.
RadioButton {
    id: cell
    required property BackgroundItemController item
    // The side of the square picture.
    property real side: 96
    // An arrow key asks for the neighbouring cell, across (-1 left, 1 right) or down (-1 up).
    signal stepped(int across, int down)
    // The cell's toggle, as its controller has it (off once the scene is going and it is gone).
    readonly property bool chosen: item ? item.isOn : false

    // The chooser keeps the group: the toolkit's own exclusivity would turn cells on its own.
    autoExclusive: false
    // Tab stops on the group once, at its chosen cell; the arrows move within it.
    focusPolicy: chosen ? Qt.StrongFocus : Qt.ClickFocus
    checked: chosen
    text: item ? item.label : ""
    padding: 0
    spacing: 0
    implicitWidth: side
    implicitHeight: side + 30
    Accessible.name: text
    // Qt 6.4's controls list press and toggle actions that do nothing; these choose.
    Accessible.onPressAction: choose()
    Accessible.onToggleAction: choose()
    Keys.onReturnPressed: choose()
    Keys.onEnterPressed: choose()
    Keys.onLeftPressed: stepped(-1, 0)
    Keys.onRightPressed: stepped(1, 0)
    Keys.onUpPressed: stepped(0, -1)
    Keys.onDownPressed: stepped(0, 1)

    // The chooser owns the state: the toolkit's own turn is handed to it and the binding comes
    // back, so a turn it refuses (the chosen cell turned off) leaves the drawing as it says.
    onToggled: {
        item.setOn(checked)
        checked = Qt.binding(() => cell.chosen)
    }
    function choose() {
        if (!enabled)
            return
        item.setOn(true)
        checked = Qt.binding(() => cell.chosen)
    }

    indicator: null
    background: null
    contentItem: Item {
        // The selection frame, a ring round the picture that grows in as the cell is chosen.
        Rectangle {
            id: frame
            objectName: "selectionFrame"
            x: -4
            y: -4
            width: cell.side + 8
            height: cell.side + 8
            radius: 16
            color: "transparent"
            border.width: 4
            border.color: Theme.accent
            opacity: cell.chosen ? 1 : 0
            scale: cell.chosen ? 1 : 0.9
            Behavior on opacity { NumberAnimation { duration: 160 } }
            Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
        }
        Rectangle {
            id: card
            width: cell.side
            height: cell.side
            radius: 12
            color: Theme.white
            border.width: 1
            border.color: Theme.accentSoft
            Image {
                anchors.fill: parent
                anchors.margins: 3
                source: cell.item ? cell.item.picture : ""
                // Drawn from the vector at the screen's pixels, its middle square shown.
                sourceSize: Qt.size(width * Screen.devicePixelRatio, width * 16 / 9 * Screen.devicePixelRatio)
                fillMode: Image.PreserveAspectCrop
                Accessible.ignored: true
            }
        }
        // The chosen cell's mark.
        Rectangle {
            visible: frame.opacity > 0
            opacity: frame.opacity
            x: cell.side - width + 6
            y: -6
            width: 26
            height: 26
            radius: 13
            color: Theme.accent
            border.width: 2
            border.color: Theme.white
            Text {
                anchors.centerIn: parent
                text: "✓"
                color: Theme.white
                font.pixelSize: 15
                font.bold: true
                Accessible.ignored: true
            }
        }
        // The name may reach a little into the gaps beside the picture.
        Text {
            x: -6
            y: cell.side + 6
            width: cell.side + 12
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: cell.text
            color: cell.chosen ? Theme.accent : Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: cell.chosen
            Accessible.ignored: true
        }
    }
    FocusMark {
        control: cell
        shown: cell.visualFocus
        gap: 8
        radius: 18
    }
}
