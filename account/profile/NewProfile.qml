import QtQuick
import Lumora.store
import Lumora.ui
import Lumora.account

// The first-run profile under its header: the profile page, the rest-day page beside it, the
// birthday chooser over it, and after saving the offer of the tutorial. The keyboard follows the
// page in view; Escape on the rest-day page goes back as the header's back button does.
FocusScope {
    id: root
    // The user goes on to the tutorial.
    signal tutorialChosen()

    // Where the keyboard goes as the view changes: into the rest days and back onto the row that
    // opened them, back onto the birthday row from its chooser, back into the field from the
    // refused name. A ring that showed goes with it.
    readonly property int view: stack.state
    onViewChanged: Qt.callLater(followView, keyboardReason())
    function followView(reason) {
        if (view === 1)
            restPage.forceActiveFocus(reason)
        else if (view === 0)
            profilePage.focusOn("restday", reason)
    }
    readonly property bool dayChooserShown: stack.dayChooserShown
    onDayChooserShownChanged: {
        if (!dayChooserShown)
            Qt.callLater(profilePage.focusOn, "birthday",
                         profilePage.rowPressedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }
    // The page stays drawn under the offer of the tutorial that its saving brings.
    readonly property bool pageDrawn: stack.state !== -1 || stack.tutorialShown
    readonly property bool ngShown: page.ngShown
    onNgShownChanged: if (!ngShown) Qt.callLater(profilePage.focusOn, "username", Qt.OtherFocusReason)
    function keyboardReason() {
        const from = Window.activeFocusItem
        return from && from.visualFocus ? Qt.TabFocusReason : Qt.OtherFocusReason
    }

    Keys.onEscapePressed: (event) => {
        if (stack.leftButtonShown)
            stack.RestToSetting()
        else
            event.accepted = false
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    ProfileDataManager {
        id: profileData
        Component.onCompleted: {
            ngWords.GetAllNGWords()
            GetUserSetting()
        }
    }
    NGWordAPI { id: ngWords; dataManager: profileData }
    NewProfileController {
        id: stack
        objectName: "newProfile"
        profileSetting: page
        dayChooser: chooser
    }
    NewUserSettingController {
        id: page
        objectName: "newUserSetting"
        dataManager: profileData
        controller: stack
    }
    DaySpinner { id: days }
    MonthSpinner { id: months; daySpinner: days }
    BirthdayPickerController { id: picker; month: months; day: days }
    DayChooserController {
        id: chooser
        picker: picker
        dataManager: profileData
        onClosed: stack.DateChooserToSetting()
    }
    RestChooserController { id: rest; dataManager: profileData }
    NewProfileAnimation { id: pageAnimation; controller: stack; restChooser: rest }

    // Below the status-bar band, as every screen.
    Item {
        objectName: "profilePanel"
        SafeArea {}

        ProfileHeader {
            id: header
            objectName: "Header_"
            visible: root.pageDrawn
            title: stack.title
            leftShown: stack.leftButtonShown
            onLeftPushed: stack.RestToSetting()
        }

        Item {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            visible: root.pageDrawn

            Item {
                id: pages
                x: stack.state === 1 ? -parent.width : 0
                height: parent.height
                Behavior on x {
                    NumberAnimation {
                        id: slide
                        duration: 250
                        easing.type: Easing.OutCubic
                        // The rest-day page has slid in.
                        onRunningChanged: if (!running && stack.state === 1) pageAnimation.State1()
                    }
                }

                // Only the page in view, or both while they slide, is drawn, read and reached by Tab.
                ProfilePage {
                    id: profilePage
                    width: pages.parent.width
                    height: pages.height
                    visible: stack.state !== 1 || slide.running
                    focus: true
                    intro: "ピルナにあなたのことを教えてね。"
                    nickname: page.username
                    birthday: page.birthday
                    restday: page.restday
                    saveText: "登録する"
                    saveEnabled: page.saveEnabled
                    saveHint: page.saveHint
                    onNameEdited: text => page.endEdit(text)
                    onBirthdayChosen: stack.SettingToDateChooser()
                    onRestdayChosen: stack.SettingToRest()
                    onSaveChosen: page.Save()
                }
                RestDayPage {
                    id: restPage
                    x: width
                    width: pages.parent.width
                    height: pages.height
                    visible: stack.state === 1 || slide.running
                    chooser: rest
                }
            }
        }
    }

    BirthdayChooser {
        anchors.fill: parent
        visible: stack.dayChooserShown
        chooser: chooser
        months: months
        days: days
    }

    PopupCard {
        objectName: "ngPopup"
        shown: page.ngShown
        message: "その名前は使えないよ。ほかの名前にしてね。"
        buttonText: "OK"
        onChosen: page.NG_Word_Close()
        // OK is its only way out.
        onEscapePressed: page.NG_Word_Close()
    }

    PopupCard {
        objectName: "tutorialOffer"
        shown: stack.tutorialShown
        message: "登録できたよ！つぎは、ピルナとのすごしかたを見てみよう。"
        buttonText: "つぎへ"
        // Its button leads on, not back: Escape leaves it as it is.
        onChosen: root.tutorialChosen()
    }

    // A message and one button on the app's card. The objectName goes on what it draws, which
    // is shown exactly while the card is.
    component PopupCard: LumoPopup {
        id: card
        property string message
        property string buttonText
        signal chosen()
        accessibleName: message
        Column {
            objectName: card.objectName
            width: parent.width
            spacing: 18
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.message
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
            LumoButton {
                objectName: card.objectName + "Button"
                anchors.horizontalCenter: parent.horizontalCenter
                focus: true
                text: card.buttonText
                onClicked: card.chosen()
            }
        }
    }
}
