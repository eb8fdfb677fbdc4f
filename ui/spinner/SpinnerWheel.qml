import QtQuick
import QtQuick.Controls
import Lumora.ui

// One wheel: rows that turn and snap under the centre marker, with buttons a row on and back.
// The spinner says what the rows read and keeps the value; this draws and forwards. Up and Down
// keys step it as the buttons above and below do.
Tumbler {
    id: wheel
    required property CommonSpinner spinner
    // What a screen reader calls the wheel ("月", "日", ...).
    property string name
    property real rowHeight: 44
    readonly property real unit: rowHeight / 150

    model: spinner
    wrap: spinner.wraps
    visibleItemCount: 5
    topPadding: up.height
    bottomPadding: down.height
    implicitWidth: 96
    implicitHeight: topPadding + rowHeight * visibleItemCount + bottomPadding
    focusPolicy: Qt.StrongFocus

    // The centred row's text, the value a screen reader reads.
    readonly property string value: spinner.valueText

    Accessible.role: Accessible.SpinBox
    // Qt 6.4 puts a control's own role over this one once a screen reader is on: put it back.
    Accessible.onRoleChanged: if (Accessible.role !== Accessible.SpinBox) Accessible.role = Accessible.SpinBox
    // Said with the value: a phone's screen reader reads the name alone.
    Accessible.name: name + " " + value
    Accessible.description: "上下にまわして選べるよ"
    Keys.onUpPressed: spinner.Up()
    Keys.onDownPressed: spinner.Down()
    // A desktop mouse wheel turns it a row a notch, the way the keys do.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse
        onWheel: (event) => event.angleDelta.y > 0 ? wheel.spinner.Up() : wheel.spinner.Down()
    }
    // A screen reader's increase and decrease, found by these names: a spin box lists those
    // actions already, so handlers would list them twice.
    function accessibleIncreaseAction() { spinner.Up() }
    function accessibleDecreaseAction() { spinner.Down() }

    delegate: Text {
        // The index is asked for by the Tumbler's attached properties.
        required property int index
        required property var model
        readonly property bool centred: Math.abs(Tumbler.displacement) < 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: model.text
        color: centred ? Theme.lilac : Theme.lilacSoft
        font.family: Theme.fontFamily
        font.pixelSize: (centred ? 101 : 74) * wheel.unit * 0.45
        font.bold: centred
        Accessible.ignored: true
    }

    // The value's row lies on the marker whenever the wheel is not turned by a finger.
    function place() {
        if (!moving && currentIndex !== spinner.currentTime_value)
            positionViewAtIndex(spinner.currentTime_value, Tumbler.Center)
    }
    Component.onCompleted: place()
    onCountChanged: place()
    onCurrentIndexChanged: if (moving) spinner.turnTo(currentIndex)
    onMovingChanged: {
        if (!moving)
            spinner.turnTo(currentIndex)
        spinner.setScrolling(moving)
    }

    Connections {
        target: wheel.spinner
        function onCurrentChanged() { wheel.place() }
        // Placing the view on a row ends any flick there.
        function onStopRequested() { wheel.positionViewAtIndex(wheel.currentIndex, Tumbler.Center) }
    }

    Rectangle {
        objectName: "center"
        z: -1
        y: wheel.topPadding + (wheel.availableHeight - height) / 2
        width: wheel.width
        height: wheel.rowHeight
        radius: height / 2
        color: Theme.backgroundDeep
    }

    WheelButton {
        id: up
        objectName: "Up"
        anchors.top: parent.top
        glyph: "▲"
        text: wheel.name + "をひとつ進める"
        onClicked: wheel.spinner.Up()
    }

    WheelButton {
        id: down
        objectName: "Down"
        anchors.bottom: parent.bottom
        glyph: "▼"
        text: wheel.name + "をひとつ戻す"
        onClicked: wheel.spinner.Down()
    }

    FocusMark { control: wheel; shown: wheel.visualFocus }

    // The keys turn the wheel, so Tab passes the buttons by.
    component WheelButton: TapButton {
        id: button
        property string glyph
        width: wheel.width
        height: 36
        display: AbstractButton.IconOnly
        focusPolicy: Qt.NoFocus
        Text {
            anchors.centerIn: parent
            text: button.glyph
            color: button.pressed ? Theme.accent : Theme.lilac
            font.pixelSize: 18
            Accessible.ignored: true
        }
    }
}
