pragma Singleton
import QtQuick

// The app's pastel look: colours, type and sizes shared by every screen.
QtObject {
    readonly property color background: "#FFF2F4"
    readonly property color backgroundDeep: "#FFE1E8"
    readonly property color accent: "#F58FA8"
    readonly property color accentSoft: "#FBC4D2"
    readonly property color mint: "#BFE8DC"
    readonly property color sky: "#C9E3FA"
    readonly property color cream: "#FFF8E7"
    readonly property color ink: "#5A4650"
    readonly property color inkSoft: "#9C8790"
    readonly property color white: "#FFFFFF"
    // The keyboard focus ring: darker than every fill it sits on.
    readonly property color focus: "#7A5CC8"

    readonly property string fontFamily: "Noto Sans CJK JP"
    readonly property int fontSmall: 13
    readonly property int fontBody: 16
    readonly property int fontTitle: 24
    readonly property int radius: 18
}
