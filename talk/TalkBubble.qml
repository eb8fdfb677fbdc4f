import QtQuick
import Lumora

// One row of the talk: the character's bubbles on the left beside her picture, the user's on
// the right, the time beside each. The row's kind picks the template.
Item {
    id: row
    required property int index
    required property string kind
    required property string messageText
    required property string timeText
    required property url picture
    required property string scheduleTime
    required property string scheduleTimeEnd
    required property int seal
    required property bool hidden
    required property bool mine
    required property bool missedCall
    required property LumoTalkController controller

    width: ListView.view ? ListView.view.width : 0
    height: hidden ? 0 : body.height + 14
    visible: !hidden

    readonly property real maxBubbleWidth: Math.min(width * 0.68, 320)
    readonly property bool showAvatar: !mine

    Image {
        id: avatar
        visible: row.showAvatar
        x: 10
        y: 7
        width: 40; height: 40
        source: row.hidden ? "" : "qrc:/Lumora/app/images/splash-mark.svg"
        sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
        asynchronous: true
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.accentSoft
            border.width: 2
        }
    }

    // A hidden row makes nothing: the oldest of a long log are all hidden.
    Loader {
        id: body
        active: !row.hidden
        y: 7
        x: row.mine ? row.width - width - 12 : 58
        sourceComponent: {
            switch (row.kind) {
            case "MeTalk":
            case "LumoraTalk": return textBubble
            case "MeStamp":
            case "LumoraStamp": return stampBubble
            case "LumoraImage": return imageBubble
            case "LumoraCall": return callBubble
            case "LumoraRemind": return remindCard
            case "LumoraWindow": return windowBubble
            case "LumoraWeather": return weatherCard
            }
            return textBubble
        }
    }

    // The time sits beside the bubble's lower edge, towards the middle of the screen.
    Text {
        visible: row.timeText.length > 0 && !row.hidden
        text: row.timeText
        color: Theme.inkSoft
        font.family: Theme.fontFamily
        font.pixelSize: 11
        y: body.y + body.height - height - 2
        x: row.mine ? body.x - width - 6 : body.x + body.width + 6
    }

    Component {
        id: textBubble
        Rectangle {
            width: Math.min(row.maxBubbleWidth, label.implicitWidth + 28)
            height: label.implicitHeight + 20
            radius: 18
            color: row.mine ? Theme.accent : Theme.white
            border.color: row.mine ? "transparent" : "#F3D9E0"
            border.width: 1
            // The small corner points at the speaker.
            Rectangle {
                width: 14; height: 14
                radius: 3
                color: parent.color
                x: row.mine ? parent.width - 10 : -4
                y: 10
                rotation: 45
                z: -1
            }
            Text {
                id: label
                objectName: "bubbleText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, row.maxBubbleWidth - 28)
                // Emoji come as the colour pictures; a line without any stays plain text.
                readonly property string withEmoji: TalkGlyphs.inlineEmoji(row.messageText, font.pixelSize, Math.max(1, Math.ceil(Screen.devicePixelRatio)))
                text: withEmoji.length > 0 ? withEmoji : row.messageText
                wrapMode: Text.Wrap
                textFormat: withEmoji.length > 0 ? Text.StyledText : Text.PlainText
                color: row.mine ? Theme.white : Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 15
                lineHeight: 1.15
            }
        }
    }

    Component {
        id: stampBubble
        Item {
            width: 118; height: 118
            Image {
                anchors.fill: parent
                source: row.picture
                asynchronous: true
                sourceSize.width: width * Screen.devicePixelRatio
                fillMode: Image.PreserveAspectFit
            }
            // A stamp still on its way shows a soft placeholder.
            Rectangle {
                anchors.fill: parent
                visible: row.picture.toString().length === 0
                radius: 24
                color: "#66FFFFFF"
                border.color: Theme.accentSoft
                Text { anchors.centerIn: parent; text: "…"; color: Theme.inkSoft; font.pixelSize: 28 }
            }
        }
    }

    Component {
        id: imageBubble
        Rectangle {
            id: frame
            width: Math.min(row.maxBubbleWidth, 220)
            height: width * 0.75
            radius: 16
            color: Theme.white
            clip: true
            Image {
                id: photo
                anchors.fill: parent
                anchors.margins: 3
                source: row.picture
                asynchronous: true
                sourceSize.width: width * Screen.devicePixelRatio
                fillMode: Image.PreserveAspectCrop
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    const centre = photo.mapToItem(null, photo.width / 2, photo.height / 2)
                    row.controller.GoToImage(row.index, centre.x, centre.y)
                }
            }
        }
    }

    Component {
        id: callBubble
        Rectangle {
            width: 196
            height: 64
            radius: 18
            color: Theme.white
            border.color: row.missedCall ? "#F7B7C4" : Theme.mint
            border.width: 2
            // A returned call turns from the missed colours to the answered ones in place.
            Behavior on border.color { ColorAnimation { duration: 400 } }
            Accessible.role: Accessible.Button
            Accessible.name: row.missedCall ? "ピルナからの不在着信" : "ピルナとの通話 " + row.messageText
            Accessible.description: row.missedCall ? "かけなおす" : "もう一度きく"
            Accessible.onPressAction: row.controller.ReplayCall(row.index)
            Rectangle {
                id: phone
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 40; height: 40; radius: 20
                color: row.missedCall ? "#FF7A93" : "#6CC7A9"
                Behavior on color { ColorAnimation { duration: 400 } }
                Accessible.ignored: true
                TalkGlyph { anchors.centerIn: parent; glyph: "📞"; pixelSize: 20 }
            }
            Column {
                anchors.left: phone.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
                Text {
                    text: row.missedCall ? row.messageText : "通話時間 " + row.messageText
                    color: row.missedCall ? "#E0607C" : Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                }
                Text {
                    text: row.missedCall ? "タップしてかけなおす" : "もう一度きく"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
            MouseArea { anchors.fill: parent; onClicked: row.controller.ReplayCall(row.index) }
        }
    }

    Component {
        id: remindCard
        Rectangle {
            width: Math.min(row.maxBubbleWidth, 300)
            height: 96
            radius: 18
            color: Theme.cream
            border.color: "#F5D98F"
            border.width: 2
            Rectangle {
                id: sealMark
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 52; height: 52; radius: 26
                color: Theme.white
                border.color: "#F5D98F"
                border.width: 2
                SealGlyph {
                    anchors.centerIn: parent
                    pixelSize: 26
                    seal: row.seal
                }
            }
            Column {
                anchors.left: sealMark.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Text {
                    text: "リマインダー"
                    color: "#C9A227"
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.bold: true
                }
                Text {
                    width: parent.width
                    text: row.messageText
                    elide: Text.ElideRight
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                }
                Text {
                    width: parent.width
                    text: row.scheduleTime + (row.scheduleTimeEnd.length > 0 ? " 〜 " + row.scheduleTimeEnd.slice(-5) : "")
                    elide: Text.ElideRight
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
            MouseArea { anchors.fill: parent; onClicked: row.controller.GoToDetails(row.index) }
        }
    }

    Component {
        id: windowBubble
        Rectangle {
            width: 168; height: 168
            radius: 20
            color: Theme.white
            clip: true
            Image {
                anchors.fill: parent
                anchors.margins: 4
                source: row.picture
                asynchronous: true
                sourceSize.width: width * Screen.devicePixelRatio
                fillMode: Image.PreserveAspectCrop
            }
        }
    }

    Component {
        id: weatherCard
        Rectangle {
            width: Math.min(row.maxBubbleWidth, 260)
            height: 84
            radius: 18
            color: Theme.sky
            Rectangle {
                id: icon
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 60; height: 60; radius: 14
                color: "#E8F3FD"
                Image {
                    anchors.fill: parent
                    anchors.margins: 6
                    source: row.picture
                asynchronous: true
                    fillMode: Image.PreserveAspectFit
                }
                TalkGlyph {
                    anchors.centerIn: parent
                    visible: row.picture.toString().length === 0
                    glyph: "🌤"
                    pixelSize: 30
                }
            }
            Text {
                anchors.left: icon.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: row.messageText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            MouseArea { anchors.fill: parent; onClicked: row.controller.GoToWeather() }
        }
    }
}
