import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.account
import Lumora.screens

// The backup screen over the settings: the drive account, the size of the last backup and the
// button that backs the data up, with its panel of progress, success or retry. The back button
// and Escape leave it; while the panel shows, Escape runs the panel's button.
FocusScope {
    id: root
    objectName: "dataBackup"
    readonly property bool coversBelow: true

    Keys.onEscapePressed: backup.Close()

    DataBackupController {
        id: backup
        objectName: "dataBackupController"
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        // The settings below take no touch while the backup is over them.
        TouchShield {}
    }

    Item {
        id: panel
        SafeArea {}

        ProfileHeader {
            id: header
            objectName: "backupHeader"
            title: "データバックアップ"
            leftShown: true
            onLeftPushed: backup.Close()
        }

        Column {
            anchors.top: header.bottom
            anchors.topMargin: 24
            x: 20
            width: parent.width - 40
            spacing: 16

            Rectangle {
                width: parent.width
                height: card.implicitHeight + 40
                radius: Theme.radius
                color: Theme.white
                border.color: Theme.accentSoft
                border.width: 2

                Column {
                    id: card
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 12

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 96; height: 96
                        source: "qrc:/Lumora/screens/backup/backup-cloud.svg"
                        sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                        Accessible.ignored: true
                    }
                    Label {
                        objectName: "backupGuide"
                        width: parent.width
                        text: "プロフィール、アラーム、スケジュールとシールをバックアップするよ。機種変更のときは、タイトルの「データを引き継ぐ」から戻せるよ。"
                    }
                    Label {
                        objectName: "backupAccount"
                        width: parent.width
                        text: "アカウント：" + (backup.accountText.length > 0 ? backup.accountText : "ー")
                        color: backup.accountText.length > 0 ? Theme.lilac : Theme.inkSoft
                    }
                    Label {
                        objectName: "backupSize"
                        width: parent.width
                        text: backup.sizeText.length > 0 ? backup.sizeText : "容量計算：ー"
                        color: backup.sizeText.length > 0 ? Theme.accent : Theme.inkSoft
                    }
                }
            }

            LumoButton {
                objectName: "backupButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                focus: true
                text: "バックアップする"
                onClicked: backup.StartBackup()
            }

            LumoButton {
                objectName: "backupAboutButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                filled: false
                text: "バックアップについて"
                onClicked: backup.OpenAbout()
            }
        }
    }

    // The panel: progress while the document goes to the drive, then finished or retry. One card
    // for all three, so the keyboard comes back to the screen when it goes.
    LumoPopup {
        id: panelPopup
        objectName: "backupPanel"
        shown: backup.panelChild !== DataBackupController.NoPanel
        closing: backup.panelClosing
        onClosed: if (backup.panelClosing) backup.HidePanel()
        onEscapePressed: {
            if (backup.panelChild === DataBackupController.FinishedPanel)
                backup.closeLoading()
            else if (backup.panelChild === DataBackupController.RetryPanel)
                backup.closeRetry()
        }
        accessibleName: [ "バックアップ中", "バックアップ完了", "バックアップ失敗" ][Math.max(0, backup.panelChild)]

        Item {
            width: parent.width
            // As tall as the page that shows.
            implicitHeight: progressPage.visible ? progressPage.implicitHeight
                          : finishedPage.visible ? finishedPage.implicitHeight : retryPage.implicitHeight
            height: implicitHeight

            Column {
                id: progressPage
                objectName: "backupProgress"
                width: parent.width
                spacing: 14
                visible: backup.panelChild === DataBackupController.ProgressPanel
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "バックアップしているよ…"
                }
                ProgressBar {
                    id: bar
                    objectName: "backupProgressBar"
                    width: parent.width
                    from: 0
                    to: 100
                    value: backup.progress
                    Accessible.name: "進み具合 " + backup.progressText
                    background: Rectangle {
                        implicitHeight: 10
                        radius: 5
                        color: Theme.backgroundDeep
                    }
                    contentItem: Item {
                        implicitHeight: 10
                        Rectangle {
                            width: bar.visualPosition * parent.width
                            height: parent.height
                            radius: 5
                            color: Theme.accent
                        }
                    }
                }
                Label {
                    objectName: "backupPercent"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: backup.progressText
                    color: Theme.accent
                    font.bold: true
                }
            }
            PanelPage {
                id: finishedPage
                objectName: "backupFinished"
                child: DataBackupController.FinishedPanel
                message: "バックアップが完了したよ！"
                onPressed: backup.closeLoading()
            }
            PanelPage {
                id: retryPage
                objectName: "backupRetry"
                child: DataBackupController.RetryPanel
                message: "バックアップできなかったよ。時間をおいて、もう一度ためしてね。"
                onPressed: backup.closeRetry()
            }
        }
    }

    // A child of the panel with one closing button, which has the keyboard while it shows.
    component PanelPage: FocusScope {
        id: page
        required property int child
        property string message
        signal pressed()
        width: parent.width
        implicitHeight: pageColumn.implicitHeight
        visible: backup.panelChild === child
        focus: visible
        Column {
            id: pageColumn
            width: parent.width
            spacing: 14
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.message
            }
            LumoButton {
                anchors.horizontalCenter: parent.horizontalCenter
                focus: true
                text: "とじる"
                onClicked: page.pressed()
            }
        }
    }

    // Text in the screen's type, read as it is drawn.
    component Label: Text {
        wrapMode: Text.Wrap
        lineHeight: 1.2
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
