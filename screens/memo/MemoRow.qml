import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// One memo of the list: its title on its background's list picture, the lock of a secret memo
// and the sort handle. A sideways swipe slides it open to its delete button. The keyboard opens
// it with Enter, slides it with the arrow keys and moves it up and down on its handle.
Item {
    id: row
    // The rows' pitch: a row's place is its index times this.
    property int rowHeight: 72
    required property int index
    required property string title
    required property bool locked
    required property string spoken
    required property bool divider
    required property bool slideOpen
    required property bool dragged
    required property url listImage
    required property color textColor
    required property MemoController memo
    required property Flickable view
    // Some of the row shows in the list's window; what does not is out of a screen reader's way.
    property bool readable: true
    // The row or one of its buttons took the keyboard: the list scrolls it into view.
    signal focused()

    width: view ? view.width : 0
    height: rowHeight
    y: index * rowHeight
    // Rows make way for a row dragged or moved past them, and for a new one on top.
    Behavior on y { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
    opacity: dragged ? 0 : 1

    MemoItemController { id: swipe }

    Rectangle {
        visible: row.divider
        x: 16
        width: parent.width - 32
        height: 1
        color: Theme.accentSoft
    }

    TapButton {
        id: deleteButton
        objectName: "memoDelete"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 48
        text: "削除"
        focusRadius: 14
        visible: row.slideOpen || content.x < -0.5
        enabled: row.slideOpen
        Accessible.ignored: !row.readable
        onActiveFocusChanged: if (activeFocus) row.focused()
        onClicked: row.memo.onDeleteClick(row.index)
        Keys.onRightPressed: { row.memo.OnChangeSlide(row.index, false); openButton.forceActiveFocus(Qt.TabFocusReason) }
        background: Rectangle { radius: 14; color: Theme.missed }
        contentItem: Item {
            Text {
                anchors.centerIn: parent
                text: deleteButton.text
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
    }

    Item {
        id: content
        width: row.width
        height: row.height
        x: row.slideOpen ? -(deleteButton.width + 12) : 0
        Behavior on x { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

        TapButton {
            id: openButton
            objectName: "memoRow"
            x: 12
            y: 6
            width: parent.width - 24
            height: parent.height - 12
            focus: true
            focusRadius: 16
            text: row.spoken
            Accessible.ignored: !row.readable
            onActiveFocusChanged: if (activeFocus) row.focused()
            onClicked: if (!swipe.swiped) row.memo.OnItemClick(row.index)
            Keys.onLeftPressed: {
                row.memo.OnChangeSlide(row.index, true)
                deleteButton.forceActiveFocus(Qt.TabFocusReason)
            }
            Keys.onRightPressed: row.memo.OnChangeSlide(row.index, false)
            Keys.onDeletePressed: row.memo.onDeleteClick(row.index)

            background: Rectangle {
                radius: 16
                color: Theme.white
                border.color: Theme.accentSoft
                border.width: 1
                clip: true
                Image {
                    anchors.fill: parent
                    anchors.margins: 1
                    source: row.listImage
                    visible: source.toString().length > 0
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 1080
                    asynchronous: true
                }
            }
            contentItem: Item {
                Image {
                    id: lockIcon
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    visible: row.locked
                    source: "qrc:/Lumora/screens/memo/art/lock.svg"
                    sourceSize: Qt.size(48, 48)
                }
                Text {
                    objectName: "memoTitle"
                    anchors.left: row.locked ? lockIcon.right : parent.left
                    anchors.leftMargin: row.locked ? 8 : 18
                    anchors.right: parent.right
                    anchors.rightMargin: 60
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.title
                    elide: Text.ElideRight
                    color: row.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody + 1
                    font.bold: true
                }
            }
            // Watches the touch without taking it from the button or the list.
            PointHandler {
                enabled: row.memo !== null && !row.memo.listCovered
                onActiveChanged: {
                    if (active)
                        swipe.touchStarted(point.pressPosition.x, point.pressPosition.y, true)
                    else
                        slideBy(swipe.touchMoved(point.position.x, point.position.y))
                }
                onPointChanged: if (active) slideBy(swipe.touchMoved(point.position.x, point.position.y))
                function slideBy(slide) {
                    if (slide === MemoItemController.None)
                        return
                    row.view.cancelFlick()
                    row.memo.OnChangeSlide(row.index, slide === MemoItemController.Open)
                }
            }
        }

        TapButton {
            id: handle
            objectName: "memoHandle"
            anchors.right: openButton.right
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            height: openButton.height
            focusRadius: 14
            text: "並べ替え " + row.title
            Accessible.ignored: !row.readable
            Accessible.onIncreaseAction: row.memo.MoveRow(row.index, 1)
            Accessible.onDecreaseAction: row.memo.MoveRow(row.index, -1)
            onActiveFocusChanged: if (activeFocus) row.focused()
            Keys.onUpPressed: row.memo.MoveRow(row.index, -1)
            Keys.onDownPressed: row.memo.MoveRow(row.index, 1)
            contentItem: Item {
                Column {
                    anchors.centerIn: parent
                    spacing: 5
                    Repeater {
                        model: 3
                        Rectangle { width: 22; height: 3; radius: 1.5; color: Theme.inkSoft }
                    }
                }
            }
            // The hold that lifts the row, and the drag after it.
            MouseArea {
                anchors.fill: parent
                preventStealing: true
                enabled: row.memo !== null && (!row.memo.listCovered || row.memo.sort.active)
                function listY(mouse) { return mapToItem(row.view, mouse.x, mouse.y).y }
                onPressed: mouse => row.memo.sort.press(row.index, listY(mouse), row.height, row.view.contentY,
                                                        row.view.height, row.view.contentHeight)
                onPositionChanged: mouse => row.memo.sort.moveTo(listY(mouse))
                onReleased: row.memo.sort.release()
                onCanceled: row.memo.sort.release()
            }
        }
    }
}
