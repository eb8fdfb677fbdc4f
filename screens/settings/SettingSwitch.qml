import QtQuick
import Lumora.ui
import Lumora.screens

// A row of the settings list with an on/off switch; the thumb slides to the side of the state.
// The switch is the row's one control and spans it: Tab stops on it, Space and Enter turn it,
// and a tap anywhere on the row turns it.
Item {
    id: row
    required property string label
    required property CustomSliderScript control
    // Shown where a screen reader may meet it (the list has it in view).
    property bool readable: true
    // The switch has taken the keyboard's focus.
    signal focused()
    width: parent.width
    height: 56

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        Accessible.ignored: true
    }

    // The switch spans the row, so a tap on the label turns it too; its track stands at the end.
    LumoSwitch {
        id: toggle
        objectName: "switch"
        anchors.fill: parent
        rightPadding: 16
        text: row.label
        Accessible.ignored: !row.readable
        checked: row.control.isOn
        // The script's side of the thumb, -1 off to +1 on.
        position: (row.control.State + 1) / 2
        // The script owns the state: the switch's own turn is handed to it and the binding
        // comes back, so a turn the script refuses leaves the drawing as the script says.
        onToggled: {
            row.control.setOn(checked)
            checked = Qt.binding(() => row.control.isOn)
        }
        onActiveFocusChanged: if (activeFocus) row.focused()
    }
}
