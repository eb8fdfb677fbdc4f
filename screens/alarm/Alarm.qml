import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The alarms over the talk: the list of the four alarms rises when the screen opens; the editor
// slides in over it from the side, the repeat or voice chooser slides in beside the editor, and
// the time chooser comes over it as a card. The first visit shows a hint card. The keyboard
// walks the title bar and then the page in view; Escape runs what the title bar's left button
// (or the list's close button) runs.
FocusScope {
    id: root
    // At rest the list hides the talk, which is then left undrawn and out of a screen reader's way.
    readonly property bool coversBelow: sheet.y === 0 && list.state !== -1

    // The cards take Escape themselves while they have the keyboard.
    Keys.onEscapePressed: {
        if (alarmData.tutorialShown) {
            alarmData.CloseTutorial()
        } else if (frame.shown) {
            if (frame.backShown)
                frame.PushBack()
            else
                frame.PushCancel()
        } else {
            list.CloseAlarm()
        }
    }

    // The keyboard goes to the item, in the way it came to the control it leaves, so a ring
    // shows there only when it showed here. A card's keyboard is left alone.
    function focusTo(item) {
        if (!root.activeFocus || !item)
            return
        const from = root.Window.activeFocusItem
        item.forceActiveFocus(from && from.focusReason !== undefined ? from.focusReason : Qt.OtherFocusReason)
    }

    Rectangle {
        id: sheet
        objectName: "alarmSheet"
        width: root.width
        height: root.height
        y: root.height
        color: Theme.background
        Accessible.role: Accessible.Pane
        Accessible.name: "アラーム"
        Component.onCompleted: rise.start()
        // The talk below takes no touch while the alarms are over it.
        TouchShield {}

        FocusScope {
            id: listPanel
            // Undrawn while the editor at rest covers it.
            visible: !frame.shown || editor.x > 0
            focus: true
            SafeArea {}

            AlarmHeader {
                id: listHeader
                objectName: "alarmListHeader"
                title: "アラーム"
                closeShown: true
                onClose: list.CloseAlarm()
            }

            FocusScope {
                id: listPage
                anchors.top: listHeader.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                focus: true

                Flickable {
                    id: rowsView
                    anchors.fill: parent
                    contentHeight: rows.height + 40
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height

                    Column {
                        id: rows
                        x: 20
                        y: 20
                        width: rowsView.width - 40
                        spacing: 12

                        Repeater {
                            id: rowRepeater
                            model: list.alarms
                            delegate: AlarmRow {
                                required property AlarmAreaController modelData
                                width: rows.width
                                alarm: modelData
                                onOpened: {
                                    editor.openedFrom = modelData.id
                                    list.Tap(modelData.id)
                                }
                            }
                        }
                    }
                }
            }
        }

        NumberAnimation {
            id: rise
            target: sheet
            property: "y"
            to: 0
            duration: 250
            easing.type: Easing.OutCubic
        }
        states: State {
            name: "closing"
            when: list.state === -1
        }
        transitions: Transition {
            to: "closing"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: sheet; property: "y"; to: root.height; duration: 250; easing.type: Easing.InCubic }
                    ColorAnimation { target: sheet; property: "color"; to: Qt.rgba(1, 1, 1, 0); duration: 250 }
                }
                ScriptAction { script: list.CloseAnimationEnded() }
            }
        }

        // The editor over the list: in from the right when shown, out to the right by state -2.
        Rectangle {
            id: editor
            objectName: "alarmEditor"
            readonly property bool wanted: frame.shown && frame.state !== -2
            // The row that opened it, to have the keyboard back.
            property int openedFrom: 0
            width: sheet.width
            height: sheet.height
            x: sheet.width
            visible: frame.shown
            color: Theme.background
            Accessible.role: Accessible.Pane
            Accessible.name: "アラームを編集"
            TouchShield {}

            onWantedChanged: {
                slide.to = wanted ? 0 : sheet.width
                slide.restart()
                if (wanted)
                    root.focusTo(editorPage)
            }
            NumberAnimation {
                id: slide
                target: editor
                property: "x"
                duration: 250
                easing.type: Easing.OutCubic
                onFinished: {
                    if (!editor.wanted) {
                        // The keyboard leaves before the editor goes from under it.
                        const back = rowRepeater.itemAt(editor.openedFrom)
                        if (back)
                            root.focusTo(back.opener)
                        frame.EditorSlidOut()
                    }
                }
            }

            // A scope of its own: its pages keep their keyboard apart from the list's.
            FocusScope {
                SafeArea {}

                AlarmHeader {
                    id: editHeader
                    objectName: "alarmEditHeader"
                    title: frame.headerTitle
                    backShown: frame.backShown
                    cancelShown: frame.settingButtonsShown
                    saveShown: frame.settingButtonsShown
                    onBack: frame.PushBack()
                    onCancel: frame.PushCancel()
                    onSave: frame.PushSave()
                }

                Item {
                    anchors.top: editHeader.bottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    clip: true
                    onWidthChanged: if (!pageSlide.running) pages.x = -pages.place * width

                    Item {
                        id: pages
                        // The page in view: the editor or the chooser beside it.
                        readonly property int place: Math.max(frame.state, 0)
                        // The row the chooser was opened from.
                        property Item openedFrom: null
                        height: parent.height
                        onPlaceChanged: {
                            pageSlide.to = -place * parent.width
                            pageSlide.restart()
                            if (place === 0) {
                                root.focusTo(openedFrom ? openedFrom : editorPage)
                            } else {
                                openedFrom = root.Window.activeFocusItem
                            }
                        }

                        NumberAnimation {
                            id: pageSlide
                            target: pages
                            property: "x"
                            duration: 250
                            easing.type: Easing.OutCubic
                            onFinished: {
                                if (frame.state === 1) {
                                    frame.ChooserSlidIn()
                                    root.focusTo(frame.voiceActive ? voicePage : repeatPage)
                                    if (frame.voiceActive && voicePage.activeFocus)
                                        voicePage.focusChosen(root.Window.activeFocusItem.focusReason)
                                }
                            }
                        }

                        AlarmEditor {
                            id: editorPage
                            width: pages.parent.width
                            height: pages.height
                            focus: true
                            visible: pages.place === 0 || pageSlide.running
                            frame: frame
                        }
                        AlarmRepeatChooser {
                            id: repeatPage
                            x: width
                            width: pages.parent.width
                            height: pages.height
                            visible: !frame.voiceActive && (pages.place === 1 || pageSlide.running)
                            chooser: frame.repeatChooser
                        }
                        AlarmVoiceChooser {
                            id: voicePage
                            x: width
                            width: pages.parent.width
                            height: pages.height
                            visible: frame.voiceActive && (pages.place === 1 || pageSlide.running)
                            chooser: frame.voiceChooser
                        }
                    }
                }
            }
        }
    }

    AlarmTimeChooser {
        anchors.fill: parent
        chooser: frame.timeChooser
    }

    LumoPopup {
        objectName: "alarmTutorial"
        // Once the list has risen, so that the keyboard is the card's and comes back to the list.
        shown: alarmData.tutorialShown && sheet.y === 0
        accessibleName: "アラームのつかいかた"
        onEscapePressed: alarmData.CloseTutorial()

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "アラームのつかいかた"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 160
                sourceSize: Qt.size(480, 320)
                source: "images/hint.svg"
                Accessible.ignored: true
            }
            Text {
                width: 260
                wrapMode: Text.Wrap
                text: "時刻をタップすると、時刻やくりかえし、ピルナのボイスを変えられるよ。スイッチでオンとオフを切りかえてね。"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
            LumoButton {
                objectName: "alarmTutorialClose"
                anchors.horizontalCenter: parent.horizontalCenter
                focus: true
                text: "とじる"
                onClicked: alarmData.CloseTutorial()
            }
        }
    }

    // Declared after what draws them: the drawings go first when the screen is unloaded, so
    // none is left bound to a row that has gone.
    AlarmDataManager { id: alarmData; objectName: "alarmData" }
    AlarmFrameController { id: frame; objectName: "alarmFrame"; dataManager: alarmData }
    AlarmListController {
        id: list
        objectName: "alarmList"
        alarmDataManager: alarmData
        editContent: frame
    }
}
