import QtQuick

// One row of the reference talk: her avatar beside the first bubble of her runs, the bubble on
// its speaker's side, and its time beside it. The bubble's drawing is the row's content.
Item {
    id: row
    required property bool mine
    required property bool startsRun
    required property string time
    default property alias content: bubble.data
    property alias bubbleWidth: bubble.width
    property alias bubbleHeight: bubble.height
    readonly property real maxBubbleWidth: Math.min(width * 0.68, 320)

    width: ListView.view.width
    height: bubble.height + 14

    Image {
        visible: !row.mine && row.startsRun
        x: 10; y: 7
        width: 40; height: 40
        source: visible ? Look.avatar : ""
        sourceSize: Qt.size(40, 40)
        asynchronous: true
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "transparent"
            border.color: Look.accentSoft
            border.width: 2
        }
    }

    Item {
        id: bubble
        x: row.mine ? row.width - width - 12 : 58
        y: 7
    }

    Text {
        text: row.time
        color: Look.inkSoft
        font.family: Look.fontFamily
        font.pixelSize: 11
        y: bubble.y + bubble.height - height - 2
        x: row.mine ? bubble.x - width - 6 : bubble.x + bubble.width + 6
    }
}
