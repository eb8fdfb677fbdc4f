pragma Singleton
import QtQuick

// The talk's colours and type, as its screen draws them.
QtObject {
    readonly property color background: "#FFF2F4"
    readonly property color backgroundDeep: "#FFE1E8"
    readonly property color accent: "#B0526B"
    readonly property color accentSoft: "#FBC4D2"
    readonly property color line: "#F3D9E0"
    readonly property color ink: "#5A4650"
    readonly property color inkSoft: "#806B74"
    readonly property color sky: "#C9E3FA"
    readonly property color mint: "#BFE8DC"
    readonly property color cream: "#FFF8E7"
    readonly property color missed: "#B83B5B"
    readonly property string fontFamily: "Noto Sans CJK JP"
    readonly property url avatar: "qrc:/Lumora/images/splash-mark.svg"
}
