import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.talk

// The pressed part of a bubble, over the bubble's place, holding its drawing: heard for the
// whole row (speaker, text, time) with what pressing it does; Tab reaches it while it shows.
TapButton {
    id: button
    required property TalkBubble row

    x: row.bubbleX
    y: row.bubbleY
    width: row.bubbleWidth
    height: row.bubbleHeight
    text: row.accessibleName
    Accessible.description: row.accessibleDescription
    Accessible.ignored: !row.inView
    // A tap leaves the keyboard where it was (with the message field, say); Tab reaches it.
    focusPolicy: row.inView ? Qt.TabFocus : Qt.NoFocus
    // Reached by the keyboard at the list's edge, it comes whole into view.
    onVisualFocusChanged: if (visualFocus && row.list) row.list.positionViewAtIndex(row.index, ListView.Contain)
}
