import QtQuick
import Lumora.ui

// Her room behind the talk. The pictures are drawn 9:16 with the room's window and shelf in a
// band of their upper part; whatever the screen's shape, that band stands whole between the
// header and the input bar, and the picture covers as much of the screen as it can around it.
// Where it cannot (above it on a phone, beside it held sideways) the wall colour shows. The
// other backgrounds are patterns and views with no such band: they cover the screen.
Item {
    id: room
    property alias source: picture.source
    // The open band of the talk, between the header and the input bar at rest.
    property real bandTop: 0
    property real bandBottom: height

    // The band with the window and the shelf, in fractions of the picture; only the room has one.
    readonly property bool banded: source.toString().endsWith("/bg_room.png")
    readonly property rect keep: Qt.rect(60 / 720, 150 / 1280, 600 / 720, 330 / 1280)
    readonly property real aspect: 9 / 16
    // Room left between the band and the header, the input bar or the screen's sides.
    readonly property real gap: 8

    // As tall as covering the screen needs, but never so tall that the band leaves the talk's
    // height or the screen's width.
    readonly property real coverHeight: Math.max(height, width / aspect)
    readonly property real pictureHeight: !banded ? coverHeight
                                                  : Math.max(1, Math.min(coverHeight,
                                                               (bandBottom - bandTop - 2 * gap) / keep.height,
                                                               (width - 2 * gap) / (aspect * keep.width)))
    // As high as it goes with the band still below the header and above the input bar.
    readonly property real lowest: bandTop + gap - keep.y * pictureHeight
    readonly property real highest: bandBottom - gap - (keep.y + keep.height) * pictureHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Image {
        id: picture
        objectName: "ChatBackground"
        width: room.pictureHeight * room.aspect
        height: room.pictureHeight
        x: (room.width - width) / 2
        // A picture without a band covers the screen with its middle at the band's middle.
        y: room.banded ? Math.min(Math.max(0, room.lowest), room.highest)
                       : Math.min(0, Math.max(room.height - height,
                                              (room.bandTop + room.bandBottom - height) / 2))
        // Decoded at the size it is drawn in the screen's pixels, so no frame has to scale it;
        // drawn pixel for pixel.
        sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
        smooth: false
        asynchronous: true
    }
}
