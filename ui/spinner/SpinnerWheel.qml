import QtQuick
import Lumora.ui

// One wheel: rows that scroll and snap under the centre marker, with buttons a row up and down.
// The spinner says what the rows read and keeps the value; this only draws and forwards.
Item {
    id: wheel
    required property CommonSpinner spinner
    // What a screen reader calls the wheel ("月", "日", ...).
    property string name
    property real rowHeight: 44
    property int visibleRows: 5
    readonly property real unit: rowHeight / 150

    implicitWidth: 96
    implicitHeight: up.height + list.height + down.height

    Accessible.role: Accessible.SpinBox
    Accessible.name: name + " " + spinner.valueText
    Accessible.onIncreaseAction: spinner.Up()
    Accessible.onDecreaseAction: spinner.Down()

    WheelButton {
        id: up
        objectName: "Up"
        anchors.top: parent.top
        glyph: "▲"
        label: wheel.name + "をひとつ進める"
        onActivated: wheel.spinner.Up()
    }

    Rectangle {
        objectName: "center"
        anchors.centerIn: list
        width: list.width
        height: wheel.rowHeight
        radius: height / 2
        color: Theme.backgroundDeep
    }

    ListView {
        id: list
        objectName: "Viewport"
        anchors.top: up.bottom
        width: parent.width
        height: wheel.rowHeight * wheel.visibleRows
        clip: true
        model: wheel.spinner
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (height - wheel.rowHeight) / 2
        preferredHighlightEnd: (height + wheel.rowHeight) / 2
        highlightMoveDuration: 0
        currentIndex: wheel.spinner.restingRow
        Accessible.ignored: true
        onCurrentIndexChanged: wheel.spinner.centreOn(currentIndex)
        onMovingChanged: wheel.spinner.setScrolling(moving)

        delegate: Text {
            required property var model
            readonly property bool centred: model.centred
            width: ListView.view.width
            height: wheel.rowHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: model.text
            color: centred ? "#8F82BC" : Qt.rgba(233 / 255, 230 / 255, 243 / 255, 1)
            font.family: Theme.fontFamily
            font.pixelSize: (centred ? 101 : 74) * wheel.unit * 0.45
            font.bold: centred
            Accessible.ignored: true
        }

        // At rest the centred row sits on the marker.
        function rest() {
            if (moving)
                return
            currentIndex = wheel.spinner.currentTime_value
            positionViewAtIndex(currentIndex, ListView.Center)
        }
        Component.onCompleted: rest()
        onVisibleChanged: rest()
        onHeightChanged: rest()

        Connections {
            target: wheel.spinner
            // After each move the rows are relabelled around the resting row.
            function onOffsetChanged() { list.rest() }
            function onStopRequested() { list.cancelFlick() }
        }
    }

    WheelButton {
        id: down
        objectName: "Down"
        anchors.top: list.bottom
        glyph: "▼"
        label: wheel.name + "をひとつ戻す"
        onActivated: wheel.spinner.Down()
    }

    component WheelButton: Item {
        id: button
        property string glyph
        property string label
        signal activated()
        width: wheel.width
        height: 36
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: button.activated()
        Text {
            anchors.centerIn: parent
            text: button.glyph
            color: touch.pressed ? Theme.accent : "#8F82BC"
            font.pixelSize: 18
            Accessible.ignored: true
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            onClicked: button.activated()
        }
    }
}
