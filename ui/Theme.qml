pragma Singleton
import QtQuick

// The app's pastel look: colours, type and sizes shared by every screen. Every colour drawn as
// text or as the mark of a control is dark enough to read on the fills it sits on (see the
// contrast table of the tests); the pale ones are fills and lines only.
QtObject {
    readonly property color background: "#FFF2F4"
    readonly property color backgroundDeep: "#FFE1E8"
    // Headings, outlined labels, the fill of the main buttons and of the on switch.
    readonly property color accent: "#B0526B"
    readonly property color accentSoft: "#FBC4D2"
    readonly property color mint: "#BFE8DC"
    readonly property color sky: "#C9E3FA"
    readonly property color cream: "#FFF8E7"
    readonly property color ink: "#5A4650"
    // Secondary text: labels, hints, times, placeholders.
    readonly property color inkSoft: "#806B74"
    readonly property color white: "#FFFFFF"
    // A chosen value: the wheel's centred row, a row's value and the wheel's arrows.
    readonly property color lilac: "#6E6098"
    // The wheel's rows beside the centred one.
    readonly property color lilacSoft: "#787581"
    // The track of a switch that is off.
    readonly property color trackOff: "#948C90"
    // A missed call.
    readonly property color missed: "#B83B5B"
    // The dot of something new.
    readonly property color notice: "#EC486B"
    // The keyboard focus ring: darker than every fill it sits on.
    readonly property color focus: "#7A5CC8"

    readonly property string fontFamily: "Noto Sans CJK JP"
    readonly property int fontSmall: 13
    readonly property int fontBody: 16
    readonly property int fontTitle: 24
    readonly property int radius: 18
}
