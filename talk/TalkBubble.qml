import QtQuick
import Lumora.ui
import Lumora.talk

// One row of the talk: the character's bubbles on the left, her picture beside the first of each
// run of them, the user's on the right, the time beside each. Every kind of bubble is a delegate
// of its own built on this row, so a row that the list reuses keeps its body; each kind sets the
// bubble's size. A screen reader hears the row once: who said it, what, and when; a bubble that
// is pressed is heard through its button instead.
Item {
    id: row
    required property int index
    // The bubble's number, which the controller's taps take.
    required property int bubble
    required property string kind
    required property string timeText
    required property bool hidden
    required property bool mine
    required property bool startsRun
    required property string accessibleName
    required property string accessibleDescription
    // A line of the user's that has not reached the server yet.
    required property bool waiting
    property LumoTalkController controller
    // Set by the kinds that hold a TalkBubbleButton.
    property bool pressable: false

    property real bubbleWidth: 0
    property real bubbleHeight: 0
    readonly property real bubbleX: mine ? width - bubbleWidth - 12 : 58
    readonly property real bubbleY: 7
    readonly property real maxBubbleWidth: Math.min(width * 0.68, 320)

    readonly property ListView list: ListView.view
    // Some of the bubble shows in the list at rest: only then is it read, and reached by Tab.
    readonly property bool inView: list !== null && !hidden
                                   && y + bubbleY + bubbleHeight > list.readTop + 0.5
                                   && y + bubbleY < list.readBottom - 0.5

    width: list ? list.width : 0
    height: hidden ? 0 : bubbleHeight + 14
    visible: !hidden

    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName
    Accessible.ignored: pressable || !inView

    TalkRowOrder { held: row.list !== null && row.list.fingerMoving }

    Image {
        visible: showsAvatar
        readonly property bool showsAvatar: !row.mine && row.startsRun && !row.hidden
        x: 10
        y: 7
        width: 40; height: 40
        source: showsAvatar ? "qrc:/Lumora/images/splash-mark.svg" : ""
        sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
        asynchronous: true
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.accentSoft
            border.width: 2
        }
    }

    // Where the time will stand, a line still waiting for the server has its mark; made only
    // for such a line.
    Loader {
        active: row.waiting
        x: row.bubbleX - width - 6
        y: row.bubbleY + row.bubbleHeight - height - 2
        sourceComponent: TalkWaitingMark {}
    }

    // The time sits beside the bubble's lower edge, towards the middle of the screen.
    Text {
        Accessible.ignored: true
        visible: row.timeText.length > 0
        text: row.timeText
        color: Theme.inkSoft
        font.family: Theme.fontFamily
        font.pixelSize: 11
        y: row.bubbleY + row.bubbleHeight - height - 2
        x: row.mine ? row.bubbleX - width - 6 : row.bubbleX + row.bubbleWidth + 6
    }
}
