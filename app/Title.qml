import QtQuick
import Lumora.ui
import Lumora

// The title screen: the start decision, and for a first start the choice between a new profile
// and a restore. The keyboard starts on "はじめる"; Escape on the restore popup leads back.
FocusScope {
    id: root

    // The restore popup was opened from the keyboard, so its ring comes back with the focus.
    property bool restoreByKeyboard

    TitleController {
        id: title
        objectName: "title"
    }

    Rectangle {
        anchors.fill: parent
        color: title.backgroundState === 0 ? Theme.background : Theme.cream
        Behavior on color { ColorAnimation { duration: 300 } }
    }

    // Below the status-bar band, as every screen.
    Item {
        objectName: "titlePanel"
        SafeArea {}

        Column {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            // Up out of the way of the profile and of the restore.
            y: title.backgroundState === 0 && !title.RestorePopup.active ? parent.height * 0.22 : parent.height * 0.06
            spacing: 16
            // Under the profile it is neither drawn nor read, nor on a screen too short for it
            // and the restore's card.
            visible: !title.profileShown && !(restoreScreen.item && restoreScreen.item.cardTop < y + height + 16)
            Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150; height: 150
                source: "qrc:/Lumora/images/splash-mark.svg"
                sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                Accessible.ignored: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "ルモーラ"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 40
                font.bold: true
            }
            Text {
                objectName: "titleLine"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "ピルナとおしゃべりしよう"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
        }

        // The first-start popup: it slides aside once a path is chosen, and out there it is gone.
        FocusScope {
            id: firstStart
            objectName: "firstStartPopup"
            visible: title.firstStartShown && (!title.slide || slideAside.running)
            focus: true
            width: Math.min(parent.width - 48, 340)
            height: choices.implicitHeight + 48
            x: title.slide ? -width - 24 : (parent.width - width) / 2
            y: parent.height * 0.56
            Accessible.role: Accessible.Dialog
            Accessible.name: "はじめに"
            Behavior on x { NumberAnimation { id: slideAside; duration: 300; easing.type: Easing.OutCubic } }

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius + 6
                color: Theme.white
                border.color: Theme.accentSoft
                border.width: 2
            }

            Column {
                id: choices
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 14

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "はじめてのかたは「はじめる」、機種変更したかたは「データを引き継ぐ」を選んでね。"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }
                LumoButton {
                    objectName: "newProfileButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    focus: true
                    text: "はじめる"
                    Accessible.description: "はじめてのかたはこちら"
                    enabled: !title.slide
                    onClicked: title.MoveToUserSetting()
                }
                LumoButton {
                    id: restoreButton
                    objectName: "restoreButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    filled: false
                    text: "データを引き継ぐ"
                    Accessible.description: "機種変更したかたはこちら"
                    enabled: !title.slide
                    onClicked: {
                        root.restoreByKeyboard = visualFocus
                        title.MoveToRestore()
                    }
                }
            }
        }
    }

    // The new profile, then the tutorial.
    Loader {
        id: profile
        objectName: "profileSetting"
        anchors.fill: parent
        active: title.profileShown
        source: "qrc:/Lumora/account/profile/NewProfile.qml"
        onLoaded: {
            item.tutorialChosen.connect(title.MoveToTalkFirst)
            // The keyboard goes on with the profile: its nickname field.
            item.focus = true
            profile.forceActiveFocus()
        }
    }

    // The restore from the backup drive; after it the talk, or back to the choice.
    Item {
        SafeArea {}
        Loader {
            id: restoreScreen
            objectName: "restorePopup"
            anchors.fill: parent
            active: title.RestorePopup.active
            source: "qrc:/Lumora/screens/backup/RestoreScreen.qml"
            onLoaded: {
                item.isRestore = Qt.binding(() => title.isRestore)
                item.back.connect(() => {
                    title.BackToStart()
                    // Back on the choice the keyboard is where it was before.
                    restoreButton.forceActiveFocus(root.restoreByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
                })
                item.finished.connect(title.MoveToTalk)
                item.focus = true
                restoreScreen.forceActiveFocus(root.restoreByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
            }
        }
    }
}
