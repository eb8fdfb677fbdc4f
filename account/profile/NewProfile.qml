import QtQuick
import Lumora.store
import Lumora.ui
import Lumora.account

// The first-run profile under its header: the profile page, the rest-day page beside it, the
// birthday chooser over it, and after saving the offer of the tutorial.
Rectangle {
    id: root
    // The user goes on to the tutorial.
    signal tutorialChosen()
    color: Theme.background

    ProfileDataManager {
        id: profileData
        Component.onCompleted: GetUserSetting()
    }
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

    ProfileHeader {
        id: header
        objectName: "Header_"
        visible: stack.state !== -1
        title: stack.title
        leftShown: stack.leftButtonShown
        onLeftPushed: stack.RestToSetting()
    }

    Item {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: stack.state !== -1

        Row {
            id: pages
            x: stack.state === 1 ? -parent.width : 0
            height: parent.height
            Behavior on x {
                NumberAnimation {
                    duration: 250
                    easing.type: Easing.OutCubic
                    // The rest-day page has slid in.
                    onRunningChanged: if (!running && stack.state === 1) pageAnimation.State1()
                }
            }

            ProfilePage {
                width: pages.parent.width
                height: pages.height
                intro: "ピルナにあなたのことを教えてね。"
                nickname: page.username
                birthday: page.birthday
                restday: page.restday
                saveText: "登録する"
                saveEnabled: page.saveEnabled
                saveHint: "ニックネーム、誕生日、お休みの日を入れると登録できるよ"
                onNameEdited: text => page.endEdit(text)
                onBirthdayChosen: stack.SettingToDateChooser()
                onRestdayChosen: stack.SettingToRest()
                onSaveChosen: page.Save()
            }
            RestDayPage {
                width: pages.parent.width
                height: pages.height
                chooser: rest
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
        visible: page.ngShown
        message: "その名前は使えないよ。ほかの名前にしてね。"
        buttonText: "OK"
        onChosen: page.NG_Word_Close()
    }

    PopupCard {
        objectName: "tutorialOffer"
        visible: stack.tutorialShown
        message: "登録できたよ！つぎは、ピルナとのすごしかたを見てみよう。"
        buttonText: "つぎへ"
        onChosen: root.tutorialChosen()
    }

    component PopupCard: Rectangle {
        id: card
        property string message
        property string buttonText
        signal chosen()
        anchors.fill: parent
        color: "#66000000"
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 340)
            height: cardContent.implicitHeight + 48
            radius: Theme.radius + 6
            color: Theme.white
            border.color: Theme.accentSoft
            border.width: 2
            Accessible.role: Accessible.Dialog
            Accessible.name: card.message
            Column {
                id: cardContent
                anchors.centerIn: parent
                width: parent.width - 48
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
                    text: card.buttonText
                    onClicked: card.chosen()
                }
            }
        }
    }
}
