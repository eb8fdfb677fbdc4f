import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The month calendar: the month with its arrows, six weeks of days from a Sunday, and the
// chosen day's entries over the month's picture, with the add button. A horizontal swipe over
// the month steps it. The keyboard reaches the chosen day by Tab and moves it by the arrows,
// the month by Page Up and Page Down.
FocusScope {
    id: root
    required property CalendarPanelController calendar
    required property ScheduleFrameController frame
    required property SwipeDetector swipe

    // The chosen day takes the keyboard, when the keyboard is in the grid.
    function focusChosen(reason) {
        const cell = cells.itemAt(root.calendar.selectedIndex)
        if (cell)
            cell.forceActiveFocus(reason)
    }
    function moveChosen(from, by) {
        const to = from + by
        if (to < 0 || to >= cells.count)
            return
        // The keyboard goes first: the day it leaves stops being a stop of Tab.
        cells.itemAt(to).forceActiveFocus(Qt.TabFocusReason)
        root.calendar.ClickToDate(to)
    }
    function stepMonth(by) {
        if (by > 0)
            root.calendar.nextMonth()
        else
            root.calendar.previousMonth()
    }

    Connections {
        target: root.calendar
        function onMonthStepped(direction) {
            monthSlide.from = direction * 40
            monthSlide.restart()
            fadeIn.restart()
        }
    }

    Item {
        id: month
        objectName: "calendarMonth"
        width: parent.width
        height: monthBar.height + weekdays.height + grid.height + 12

        DragHandler {
            target: null
            enabled: root.frame.swipeActive
            onActiveChanged: {
                if (active)
                    root.swipe.touchBegan(centroid.pressPosition, true)
                else
                    root.swipe.touchEnded(centroid.position)
            }
            onCentroidChanged: if (active) root.swipe.touchMoved(centroid.position)
        }

        Item {
            id: monthBar
            width: parent.width
            height: 56

            ArrowButton {
                objectName: "before"
                anchors.left: parent.left
                anchors.leftMargin: 8
                glyph: "‹"
                text: "前の月"
                onClicked: root.calendar.previousMonth()
            }
            Rectangle {
                objectName: "titleBackground"
                anchors.centerIn: parent
                width: title.implicitWidth + 40
                height: 38
                radius: height / 2
                color: root.calendar.monthColor
                Text {
                    id: title
                    objectName: "monthTitle"
                    anchors.centerIn: parent
                    text: root.calendar.title
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: 20
                    font.bold: true
                }
            }
            ArrowButton {
                objectName: "after"
                anchors.right: parent.right
                anchors.rightMargin: 8
                glyph: "›"
                text: "次の月"
                onClicked: root.calendar.nextMonth()
            }
        }

        Row {
            id: weekdays
            anchors.top: monthBar.bottom
            x: grid.x
            height: 24
            Repeater {
                model: ["日", "月", "火", "水", "木", "金", "土"]
                delegate: Text {
                    required property string modelData
                    required property int index
                    width: grid.cellWidth
                    height: weekdays.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    // The weekday letters are read with each day's name instead.
                    Accessible.ignored: true
                    color: index === 0 ? "#A8476A" : index === 6 ? "#2E6E9E" : Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
            }
        }

        Grid {
            id: grid
            objectName: "calendar"
            readonly property real cellWidth: Math.floor((root.width - 16) / 7)
            readonly property real cellHeight: Math.max(44, Math.min(56, Math.floor((root.height - 300) / 9)))
            anchors.top: weekdays.bottom
            x: Math.round((root.width - 7 * cellWidth) / 2)
            columns: 7
            transform: Translate { id: slide }
            NumberAnimation { id: monthSlide; target: slide; property: "x"; to: 0; duration: 220; easing.type: Easing.OutCubic }
            NumberAnimation { id: fadeIn; target: grid; property: "opacity"; from: 0.2; to: 1; duration: 220 }

            Repeater {
                id: cells
                model: root.calendar.calendar
                delegate: TapButton {
                    id: cell
                    required property int index
                    required property string day
                    required property url seal
                    required property bool hasEvents
                    required property bool selected
                    required property color numberColor
                    required property real alpha
                    required property color cellColor
                    required property string accessibleName
                    objectName: "dayCell"
                    width: grid.cellWidth
                    height: grid.cellHeight
                    checkable: true
                    checked: selected
                    text: accessibleName
                    focusRadius: 12
                    // Only the chosen day is a stop of Tab; the arrows move from it.
                    focusPolicy: selected ? Qt.TabFocus : Qt.NoFocus
                    onClicked: {
                        root.calendar.ClickToDate(index)
                        checked = Qt.binding(() => cell.selected)
                    }
                    Keys.onLeftPressed: root.moveChosen(index, -1)
                    Keys.onRightPressed: root.moveChosen(index, 1)
                    Keys.onUpPressed: root.moveChosen(index, -7)
                    Keys.onDownPressed: root.moveChosen(index, 7)
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                            root.stepMonth(event.key === Qt.Key_PageDown ? 1 : -1)
                            // The grid was made anew: the keyboard goes on with its chosen day.
                            Qt.callLater(root.focusChosen, Qt.TabFocusReason)
                            event.accepted = true
                        }
                    }

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: 12
                        color: cell.cellColor
                        border.width: cell.selected ? 2 : 0
                        border.color: Theme.accentSoft
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: cell.day
                        color: cell.numberColor
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        font.bold: true
                        Accessible.ignored: true
                    }
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 3
                        width: Math.min(22, parent.height - 24)
                        height: width
                        sourceSize: Qt.size(44, 44)
                        visible: cell.hasEvents
                        source: cell.seal
                        opacity: cell.alpha
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    // The chosen day's entries over the month's picture.
    Rectangle {
        id: listFrame
        objectName: "CalendarFrame"
        anchors.top: month.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        radius: Theme.radius
        color: root.calendar.monthColor
        clip: true

        Image {
            anchors.fill: parent
            anchors.margins: 4
            source: root.calendar.monthBackground
            sourceSize: Qt.size(400, 300)
            fillMode: Image.PreserveAspectCrop
            Accessible.ignored: true
        }

        Text {
            objectName: "EmptyList"
            anchors.centerIn: parent
            visible: root.calendar.emptyList
            text: "予定はありません"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }

        ListView {
            id: list
            objectName: "scheduleList"
            anchors.fill: parent
            anchors.margins: 8
            anchors.bottomMargin: 72
            visible: !root.calendar.emptyList
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.calendar.frame
            spacing: 6
            // Whether some of the row shows in the list's window; what does not is out of a
            // screen reader's way until it is scrolled in.
            function inView(item) {
                return item.y + item.height > contentY + 0.5 && item.y < contentY + height - 0.5
            }
            delegate: TapButton {
                id: row
                required property int index
                required property string day
                required property string dayOfWeek
                required property string title
                required property string time
                required property url seal
                required property bool clock
                required property bool bar
                required property bool tall
                required property bool empty
                objectName: empty ? "emptyItem" : "scheduleItem"
                width: list.width
                height: tall ? 84 : 64
                enabled: !empty
                focusPolicy: empty ? Qt.NoFocus : Qt.StrongFocus
                focusRadius: 14
                text: (day.length > 0 ? day + "日 " + dayOfWeek + "曜日 " : "") + title + " " + time
                Accessible.ignored: empty || !list.inView(row)
                onClicked: root.calendar.OpenItem(index)
                onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(index, ListView.Contain)

                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: row.empty ? "transparent" : row.down ? Theme.backgroundDeep : Theme.white
                    opacity: 0.92
                }
                Column {
                    id: dayColumn
                    x: 8
                    width: 36
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: row.day
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: 20
                        font.bold: true
                        Accessible.ignored: true
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: row.dayOfWeek
                        color: Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        Accessible.ignored: true
                    }
                }
                Image {
                    id: sealImage
                    anchors.left: dayColumn.right
                    anchors.leftMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 38
                    height: 38
                    sourceSize: Qt.size(76, 76)
                    source: row.seal
                    visible: !row.empty
                    Accessible.ignored: true
                }
                Column {
                    anchors.left: sealImage.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        width: parent.width
                        text: row.title
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        Accessible.ignored: true
                    }
                    Row {
                        spacing: 4
                        visible: row.clock
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            sourceSize: Qt.size(28, 28)
                            source: "images/clock.svg"
                            Accessible.ignored: true
                        }
                        Text {
                            text: row.time
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            Accessible.ignored: true
                        }
                    }
                }
                Rectangle {
                    visible: row.bar
                    anchors.bottom: parent.bottom
                    x: 14
                    width: parent.width - 28
                    height: 1
                    color: Theme.accentSoft
                }
            }
        }

        TapButton {
            id: add
            objectName: "FlatButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            width: 56
            height: 56
            display: AbstractButton.IconOnly
            text: "予定を追加"
            onClicked: root.calendar.AddButton()
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: add.down ? Qt.darker(Theme.accent, 1.1) : Theme.accent
                Text {
                    anchors.centerIn: parent
                    text: "+"
                    color: Theme.white
                    font.pixelSize: 32
                    font.bold: true
                    Accessible.ignored: true
                }
            }
        }
    }

    component ArrowButton: TapButton {
        id: arrow
        property string glyph
        width: 44
        height: 44
        anchors.verticalCenter: parent.verticalCenter
        display: AbstractButton.IconOnly
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: arrow.down ? Theme.accentSoft : Theme.backgroundDeep
            Text {
                anchors.centerIn: parent
                text: arrow.glyph
                color: Theme.accent
                font.pixelSize: 30
                font.bold: true
                Accessible.ignored: true
            }
        }
    }
}
