import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.ui
import Lumora.screens

// The schedule screen over the talk: the month calendar, the editor over it, the picker and
// the popups of the editor, and the hint of the first visit. It rises when it opens and sinks
// away when it closes, leaving the talk. Escape runs what the top bar's button runs: the
// editor's back, or the close.
FocusScope {
    id: root
    // At rest the sheet hides the talk, which is then left undrawn and out of a screen reader's
    // way; it shows again as soon as the sheet starts to sink.
    readonly property bool coversBelow: sheet.y === 0 && frame.state !== -1

    Keys.onEscapePressed: {
        if (frame.editorShown) {
            editor.commitInputs()
            panel.Cancel()
        } else {
            calendar.Close()
        }
    }

    ScheduleDataManager { id: data; frameController: frame }
    ScheduleFrameController {
        id: frame
        objectName: "scheduleFrame"
        calendar: calendar
        addPanel: panel
        addSetting: setting
        timePicker: picker
        confirm: confirm
        dataManager: data
    }
    CalendarPanelController { id: calendar; objectName: "calendarPanel"; frameController: frame; dataManager: data }
    AddSettingController { id: setting; frameController: frame; dataManager: data }
    SealSettingController { id: seals }
    AddSchedulePanelController {
        id: panel
        objectName: "addSchedulePanel"
        frameController: frame
        dataManager: data
        addSetting: setting
        sealSetting: seals
    }
    DateSpinner { id: dayWheel }
    HourSpinner { id: hourWheel }
    MinuteSpinner { id: minuteWheel }
    TimePicketController {
        id: picker
        day: dayWheel
        hour: hourWheel
        minute: minuteWheel
        frameController: frame
        addSettingController: setting
        dataManager: data
    }
    RemindPopupController { id: remind; frameController: frame; dataManager: data }
    AddPopupController { id: sealQuestion; panel: panel }
    DeletePopupController { id: confirm; frameController: frame; dataManager: data }
    SwipeDetector {
        id: swipe
        enabled: frame.swipeActive
        onSwipedRight: calendar.previousMonth()
        onSwipedLeft: calendar.nextMonth()
    }
    ScheduleExchangeController { id: exchange; objectName: "scheduleExchange"; calendar: calendar; dataManager: data }

    Component.onCompleted: data.start()

    Rectangle {
        id: sheet
        objectName: "scheduleSheet"
        width: root.width
        height: root.height
        y: root.height
        color: Theme.background
        Accessible.role: Accessible.Pane
        Accessible.name: "スケジュール"
        Component.onCompleted: rise.start()
        // The talk below takes no touch while the schedule is over it.
        TouchShield {}

        Item {
            id: content
            SafeArea {}

            // The calendar's own buttons (beside the close button) go inside the header, which
            // lines them up in its row.
            ScheduleHeader {
                id: header
                objectName: "scheduleHeader"
                color: frame.topColor
                title: frame.editorShown ? (panel.newInit ? "予定を追加" : "予定の編集") : "スケジュール"
                backShown: frame.editorShown
                closeShown: !frame.editorShown
                onBackPushed: {
                    editor.commitInputs()
                    panel.Cancel()
                }
                onClosePushed: calendar.Close()

                ScheduleHeader.HeaderButton {
                    objectName: "ExchangeButton"
                    visible: !frame.editorShown
                    glyph: "⇅"
                    label: "カレンダーファイル"
                    onPushed: exchange.OpenMenu()
                }
            }

            CalendarPanel {
                id: calendarPage
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                focus: !frame.editorShown
                visible: frame.calendarShown && !frame.editorShown
                calendar: calendar
                frame: frame
                swipe: swipe
            }

            AddSchedulePanel {
                id: editor
                objectName: "AddSchedulePanel"
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                focus: frame.editorShown
                visible: frame.editorShown
                // It slides in from the side over the calendar.
                transform: Translate { id: editorSlide }
                onVisibleChanged: if (visible) editorIn.restart()
                NumberAnimation {
                    id: editorIn
                    target: editorSlide
                    property: "x"
                    from: editor.width * 0.4
                    to: 0
                    duration: 200
                    easing.type: Easing.OutCubic
                }
                panel: panel
                setting: setting
                seals: seals
            }
        }

        states: State {
            name: "closing"
            when: frame.state === -1
        }
        transitions: Transition {
            to: "closing"
            SequentialAnimation {
                NumberAnimation { target: sheet; property: "y"; to: root.height; duration: 250; easing.type: Easing.InCubic }
                ScriptAction { script: frame.CloseAnimationEnded() }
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
    }

    // The start or end on three wheels.
    LumoPopup {
        id: pickerPopup
        objectName: "TimePickerPanel"
        shown: frame.TimePickerPanel.active
        closing: frame.TimePickerPanel.close
        onClosed: if (frame.TimePickerPanel.close) frame.TimePickerPanel.HideObject()
        onEscapePressed: picker.Cancel()
        // A tap beside the card closes it as cancel does.
        closePolicy: Popup.CloseOnPressOutside
        onAboutToHide: if (frame.TimePickerPanel.active && !frame.TimePickerPanel.close) picker.Cancel()
        accessibleName: picker.title
        width: Math.min(parent.width - 24, 360)

        ColumnLayout {
            width: parent.width
            spacing: 12
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: picker.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 4
                SpinnerWheel {
                    objectName: "dayWheel"
                    focus: true
                    Layout.preferredWidth: 128
                    spinner: dayWheel
                    name: "日付"
                }
                SpinnerWheel {
                    objectName: "hourWheel"
                    Layout.preferredWidth: 72
                    spinner: hourWheel
                    name: "時"
                }
                SpinnerWheel {
                    objectName: "minuteWheel"
                    Layout.preferredWidth: 72
                    spinner: minuteWheel
                    name: "分"
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                LumoButton {
                    objectName: "pickerCancel"
                    filled: false
                    text: "キャンセル"
                    onClicked: picker.Cancel()
                }
                LumoButton {
                    objectName: "pickerSave"
                    text: "決定"
                    onClicked: picker.Save()
                }
            }
        }
    }

    // The reminder's lead times.
    LumoPopup {
        id: remindPopup
        objectName: "RemindPopup"
        shown: frame.RemindPopup.active
        closing: frame.RemindPopup.close
        onClosed: if (frame.RemindPopup.close) frame.RemindPopup.HideObject()
        onEscapePressed: remind.TapOutside()
        // A tap beside the card closes it without a lead time chosen.
        closePolicy: Popup.CloseOnPressOutside
        onAboutToHide: if (frame.RemindPopup.active && !frame.RemindPopup.close) remind.TapOutside()
        accessibleName: "通知のタイミング"

        ColumnLayout {
            width: parent.width
            spacing: 10
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "通知のタイミング"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
            }
            Repeater {
                model: remind.options
                delegate: LumoButton {
                    required property string modelData
                    required property int index
                    objectName: ["10min", "1hour", "2hour", "1day", "1week"][index]
                    Layout.fillWidth: true
                    focus: index === 0
                    filled: false
                    text: modelData
                    onClicked: remind.Choose(modelData)
                }
            }
        }
    }

    // Whether this entry's seal marks its days.
    LumoPopup {
        id: sealPopup
        objectName: "AddPopup"
        shown: frame.AddPopup.active
        closing: frame.AddPopup.close
        onClosed: if (frame.AddPopup.close) frame.AddPopup.HideObject()
        onEscapePressed: sealQuestion.No()
        accessibleName: message.text

        ColumnLayout {
            width: parent.width
            spacing: 14
            Image {
                objectName: "Seal"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72
                sourceSize: Qt.size(144, 144)
                source: panel.sealPicture
                Accessible.ignored: true
            }
            Text {
                id: message
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.25
                text: "この日にはほかの予定もあるよ。\nこのシールをカレンダーに表示する？"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                LumoButton {
                    objectName: "no"
                    filled: false
                    text: "いいえ"
                    onClicked: sealQuestion.No()
                }
                LumoButton {
                    objectName: "yes"
                    focus: true
                    text: "はい"
                    onClicked: sealQuestion.Yes()
                }
            }
        }
    }

    PopupWindow {
        objectName: "DeletePopup"
        controller: frame.DeletePopup
        message: confirm.message
        primaryText: "はい"
        secondaryText: "いいえ"
        escapeButton: "secondary"
        onPrimary: confirm.Yes()
        onSecondary: confirm.No()
    }

    PopupWindow {
        objectName: "AlertPopup"
        controller: frame.AlertPopup
        message: frame.alertMessage
        onPrimary: frame.CloseAlert()
    }

    ScheduleExchangePopups { exchange: exchange }

    // The hint of the first visit.
    LumoPopup {
        objectName: "Tutorial"
        shown: data.tutorialShown
        onEscapePressed: data.CloseTutorial()
        accessibleName: "スケジュールの使いかた"

        ColumnLayout {
            width: parent.width
            spacing: 12
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "スケジュールの使いかた"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
            }
            Repeater {
                model: [
                    "日付をタップすると、その日の予定が見られるよ。",
                    "左右にスワイプすると、月をかえられるよ。",
                    "＋ボタンで予定を追加してね。シールもえらべるよ♪"
                ]
                delegate: Text {
                    required property string modelData
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: modelData
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                }
            }
            LumoButton {
                objectName: "tutorialClose"
                Layout.alignment: Qt.AlignHCenter
                focus: true
                text: "はじめる"
                onClicked: data.CloseTutorial()
            }
        }
    }
}
