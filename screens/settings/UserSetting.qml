import QtQuick
import Lumora.store
import Lumora.ui
import Lumora.account
import Lumora.screens

// The settings over the talk: the list under its title bar, the profile page or an operator's
// page beside it and the rest days beyond, the birthday chooser over the profile, and the screen's popups. It rises
// when it opens and sinks away when it closes, leaving the talk. The keyboard walks the title
// bar and then the page in view; Escape runs the title bar's back or close button.
FocusScope {
    id: root
    // At rest the sheet hides the talk, which is then left undrawn and out of a screen reader's
    // way; it shows again as soon as the sheet starts to sink.
    readonly property bool coversBelow: sheet.y === 0 && frame.state !== -1

    // The popups and the birthday chooser take Escape themselves while they have the keyboard.
    Keys.onEscapePressed: {
        if (frame.header.leftShown)
            frame.header.PushLeft()
        else if (frame.header.rightShown)
            frame.header.PushRight()
    }

    // The keyboard goes with the page that comes, in the way it came to the control it leaves,
    // so a ring shows there only when it showed here; each page keeps the control it had. A
    // popup's keyboard is left alone.
    function focusPage(page) {
        if (!root.activeFocus)
            return
        const from = root.Window.activeFocusItem
        page.forceActiveFocus(from && from.focusReason !== undefined ? from.focusReason : Qt.OtherFocusReason)
    }

    ProfileDataManager { id: profileData }
    NGWordAPI {
        dataManager: profileData
        Component.onCompleted: GetAllNGWords()
    }
    UserSettingFrameController {
        id: frame
        objectName: "userSettingFrame"
        profile: profile
        dayChooser: chooser
    }
    ProfileSettingController {
        id: profile
        objectName: "profileSetting"
        dataManager: profileData
        frame: frame
    }
    UserSettingAniController {
        id: slide
        frame: frame
        profile: profile
        restChooser: rest
    }
    DaySpinner { id: days }
    MonthSpinner { id: months; daySpinner: days }
    BirthdayPickerController { id: picker; month: months; day: days }
    DayChooserController {
        id: chooser
        picker: picker
        dataManager: profileData
        onClosed: frame.DayPickerToProfile()
    }
    RestChooserController { id: rest; dataManager: profileData }
    SoundSettingManager { id: sounds }
    OtherSettingController { id: other; frame: frame }

    Rectangle {
        id: sheet
        objectName: "userSettingSheet"
        width: root.width
        height: root.height
        y: root.height
        color: Theme.background
        Accessible.role: Accessible.Pane
        Accessible.name: "設定"
        Component.onCompleted: rise.start()
        // The talk below takes no touch while the settings are over it.
        TouchShield {}

        Item {
            id: panel
            SafeArea {}

            ProfileHeader {
                id: header
                objectName: "settingHeader"
                title: frame.header.title
                leftShown: frame.header.leftShown
                rightShown: frame.header.rightShown
                onLeftPushed: frame.header.PushLeft()
                onRightPushed: frame.header.PushRight()
            }

            Item {
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                onWidthChanged: if (!slideAnimation.running) pages.x = -pages.place * width

                // The pages side by side, each in its place also while the others are hidden.
                Item {
                    id: pages
                    // The page in view: the list, its page, or that page's page.
                    readonly property int place: Math.max(frame.state, 0)
                    height: parent.height
                    onPlaceChanged: {
                        slideAnimation.to = -place * parent.width
                        slideAnimation.restart()
                        root.focusPage([listPage, frame.webShown ? webSlot : profilePage, restPage][place])
                    }

                    // Each move ends by setting up the page that has come, also where the
                    // content had no way to go.
                    NumberAnimation {
                        id: slideAnimation
                        target: pages
                        property: "x"
                        duration: 250
                        easing.type: Easing.OutCubic
                        onFinished: slide.StateReached(frame.state)
                    }

                    // Only the pages in view or on their way are shown, so a screen reader
                    // meets the page that is there.
                    SettingList {
                        id: listPage
                        width: pages.parent.width
                        height: pages.height
                        focus: true
                        visible: pages.place === 0 || slideAnimation.running
                        frame: frame
                        sounds: sounds
                        other: other
                    }
                    ProfilePage {
                        id: profilePage
                        x: width
                        width: pages.parent.width
                        height: pages.height
                        visible: frame.profileShown && (pages.place >= 1 || slideAnimation.running)
                        nickname: profile.name
                        birthday: profile.birthday
                        restday: profile.restday
                        birthdayPlaceholder: "選択してね(オプション)"
                        restdayPlaceholder: "選択してね(オプション)"
                        saveText: profile.saveText
                        saveEnabled: profile.saveEnabled
                        saveHint: "ニックネームを入れると保存できるよ"
                        onNameEdited: text => profile.endEdit(text)
                        onBirthdayChosen: frame.ProfileToDayPicker()
                        onRestdayChosen: frame.ProfileToRestDayChooser()
                        onSaveChosen: profile.Save()
                    }
                    // An operator's page, under the title bar that stands for its top margin.
                    FocusScope {
                        id: webSlot
                        x: width
                        width: pages.parent.width
                        height: pages.height
                        visible: frame.webShown && (pages.place >= 1 || slideAnimation.running)
                        WebPage {
                            objectName: "settingWebPage"
                            anchors.fill: parent
                            focus: true
                            page: frame.web
                            margin: 0
                            title: frame.header.title + "のページ"
                        }
                    }
                    RestDayPage {
                        id: restPage
                        x: 2 * width
                        width: pages.parent.width
                        height: pages.height
                        visible: frame.profileShown && (pages.place === 2 || slideAnimation.running)
                        chooser: rest
                    }
                }
            }
        }

        states: State {
            name: "closing"
            when: frame.state === -1
        }
        transitions: Transition {
            to: "closing"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: sheet; property: "y"; to: root.height; duration: 250; easing.type: Easing.InCubic }
                    ColorAnimation { target: sheet; property: "color"; to: Qt.rgba(1, 1, 1, 0); duration: 250 }
                }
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

    BirthdayChooser {
        anchors.fill: parent
        visible: frame.dayChooserShown
        chooser: chooser
        months: months
        days: days
    }

    PopupWindow {
        objectName: "ngPopup"
        controller: profile.NG_Popup
        message: "その名前は使えないよ。ほかの名前にしてね。"
        onPrimary: profile.NG_Word_Close()
    }

    PopupWindow {
        objectName: "pagePopup"
        controller: frame.PagePopUp
        title: frame.PagePopUp.title
        message: frame.PagePopUp.comment
        primaryText: "とじる"
        onPrimary: frame.PagePopUp.PushCloseButton()
    }
}
