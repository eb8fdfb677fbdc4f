import QtQuick

// A spinning decoration: its children turn about the vertical axis at 100 degrees a second
// while it is shown. Qt's animation does the turning (a RotationAnimator turns only in the
// plane), so a hidden spinner costs no frames.
Item {
    id: spinner
    readonly property real degreesPerSecond: 100
    readonly property alias angle: turn.angle

    transform: Rotation {
        id: turn
        origin.x: spinner.width / 2
        origin.y: spinner.height / 2
        axis { x: 0; y: 1; z: 0 }
    }
    NumberAnimation {
        target: turn
        property: "angle"
        from: 0
        to: 360
        duration: 360 / spinner.degreesPerSecond * 1000
        loops: Animation.Infinite
        running: spinner.visible
    }
}
