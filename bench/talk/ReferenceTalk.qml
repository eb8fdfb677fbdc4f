import QtQuick
import QtQuick.Controls.Basic

// The talk as a plain chat view: her room behind, the header with her avatar, name, window and
// menu, the lines newest at the bottom, and the input bar.
Rectangle {
    id: root
    required property var lines
    required property url background
    color: Look.background

    Image {
        anchors.fill: parent
        source: root.background
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: "#EFFFFFFF"
        Image {
            id: avatar
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 34; height: 34
            source: Look.avatar
            sourceSize: Qt.size(34, 34)
            asynchronous: true
        }
        Text {
            anchors.left: avatar.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "ピルナ"
            color: Look.ink
            font.family: Look.fontFamily
            font.pixelSize: 18
            font.bold: true
        }
        AbstractButton {
            anchors.right: menuButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40
            text: "窓"
            background: Rectangle {
                radius: 6
                color: "white"
                border.color: Look.accent
                border.width: 3
                Grid {
                    anchors.fill: parent
                    anchors.margins: 6
                    columns: 2
                    spacing: 3
                    Repeater {
                        model: 4
                        Rectangle { width: 12.5; height: 12.5; radius: 2; color: Look.sky }
                    }
                }
            }
        }
        AbstractButton {
            id: menuButton
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44
            text: "メニュー"
            background: Rectangle {
                radius: 22
                color: Look.backgroundDeep
                Text { anchors.centerIn: parent; text: "☰"; color: Look.accent; font.pixelSize: 22 }
            }
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Look.line }
    }

    ListView {
        objectName: "TalkContent"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: inputBar.top }
        clip: true
        topMargin: 8
        bottomMargin: 8
        verticalLayoutDirection: ListView.BottomToTop
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.lines
        delegate: ReferenceRows {}
    }

    Rectangle {
        id: inputBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 60
        color: "white"
        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: Look.line }
        AbstractButton {
            id: stampButton
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 42; height: 42
            text: "スタンプ"
            background: Rectangle {
                radius: 21
                color: Look.backgroundDeep
                Image {
                    anchors.centerIn: parent
                    width: 28; height: 28
                    source: "qrc:/Lumora/images/stamp-icon.svg"
                    sourceSize: Qt.size(28, 28)
                    asynchronous: true
                }
            }
        }
        TextField {
            anchors.left: stampButton.right
            anchors.leftMargin: 8
            anchors.right: sendButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            height: 42
            leftPadding: 14
            rightPadding: 14
            placeholderText: "メッセージを入力"
            placeholderTextColor: Look.inkSoft
            color: Look.ink
            font.family: Look.fontFamily
            font.pixelSize: 15
            background: Rectangle {
                radius: 21
                color: "#FFF7F9"
                border.color: Look.accentSoft
                border.width: 1.5
            }
        }
        AbstractButton {
            id: sendButton
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 42; height: 42
            text: "送信"
            enabled: false
            background: Rectangle {
                radius: 21
                color: Look.accentSoft
                Text { anchors.centerIn: parent; text: "➤"; color: "white"; font.pixelSize: 20 }
            }
        }
    }
}
