import QtQuick
import QtQuick.Controls
import Lumora.ui

// The app's on/off switch: a pill track and a round thumb that slides to the side of the
// state. The Switch's own `position` (0 off, 0.5 middle, 1 on) places the thumb, so an owner
// that moves it in steps (a slider script) can bind it; by default it follows `checked`. Made
// wider (a whole settings row), the track keeps its size at the right end and the whole width
// takes the tap.
Switch {
    id: control

    padding: 0
    spacing: 0
    implicitWidth: 54
    implicitHeight: 30
    Accessible.name: text
    // Qt 6.4's controls list press and toggle actions that do nothing; these turn it.
    Accessible.onPressAction: turn()
    Accessible.onToggleAction: turn()
    Keys.onReturnPressed: turn()
    Keys.onEnterPressed: turn()

    // As a tap turns it.
    function turn() {
        if (!enabled)
            return
        toggle()
        toggled()
        clicked()
    }

    indicator: Rectangle {
        objectName: "track"
        width: 54
        height: 30
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.trackOff
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            // From 2 px off the left end to 2 px off the right one.
            x: 2 + control.position * (parent.width - width - 4)
            color: Theme.white
            border.color: "#1F000000"
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }
    contentItem: Item {}
    background: Item {}
    FocusMark { control: control.indicator; shown: control.visualFocus }
}
