import QtQuick
import Qt.labs.qmlmodels

// The reference talk's rows, one delegate per kind of line.
DelegateChooser {
    role: "kind"

    DelegateChoice {
        roleValue: "text"
        ReferenceRow {
            id: row
            required property string text
            bubbleWidth: Math.min(maxBubbleWidth, label.implicitWidth + 28)
            bubbleHeight: label.implicitHeight + 20
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: row.mine ? Look.accent : "white"
                border.color: row.mine ? "transparent" : Look.line
                // The corner that points at the speaker, on the first bubble of a run.
                Rectangle {
                    visible: row.startsRun
                    width: 14; height: 14
                    radius: 3
                    rotation: 45
                    z: -1
                    x: row.mine ? parent.width - 10 : -4
                    y: 10
                    color: parent.color
                }
                Text {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, row.maxBubbleWidth - 28)
                    text: row.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                    color: row.mine ? "white" : Look.ink
                    font.family: Look.fontFamily
                    font.pixelSize: 15
                }
            }
        }
    }

    DelegateChoice {
        roleValue: "stamp"
        ReferenceRow {
            id: row
            required property url picture
            bubbleWidth: 118
            bubbleHeight: 118
            Image {
                anchors.fill: parent
                source: row.picture
                sourceSize.width: 118
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }
    }

    DelegateChoice {
        roleValue: "picture"
        ReferenceRow {
            id: row
            required property url picture
            bubbleWidth: Math.min(maxBubbleWidth, 220)
            bubbleHeight: bubbleWidth * 0.75
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "white"
                Image {
                    anchors.fill: parent
                    anchors.margins: 3
                    source: row.picture
                    sourceSize.width: width
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }
        }
    }

    DelegateChoice {
        roleValue: "window"
        ReferenceRow {
            id: row
            required property url picture
            bubbleWidth: 168
            bubbleHeight: 168
            Rectangle {
                anchors.fill: parent
                radius: 20
                color: "white"
                Image {
                    anchors.fill: parent
                    anchors.margins: 4
                    source: row.picture
                    sourceSize.width: width
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }
        }
    }

    DelegateChoice {
        roleValue: "call"
        ReferenceRow {
            id: row
            required property string text
            required property string detail
            required property bool missed
            bubbleWidth: 196
            bubbleHeight: 64
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: "white"
                border.color: row.missed ? "#F7B7C4" : Look.mint
                border.width: 2
                Rectangle {
                    id: phone
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40; height: 40; radius: 20
                    color: row.missed ? "#FF7A93" : "#6CC7A9"
                    Text { anchors.centerIn: parent; text: "📞"; font.pixelSize: 20 }
                }
                Column {
                    anchors.left: phone.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: row.text
                        color: row.missed ? Look.missed : Look.ink
                        font.family: Look.fontFamily
                        font.pixelSize: 15
                        font.bold: true
                    }
                    Text {
                        text: row.detail
                        color: Look.inkSoft
                        font.family: Look.fontFamily
                        font.pixelSize: 11
                    }
                }
            }
        }
    }

    DelegateChoice {
        roleValue: "weather"
        ReferenceRow {
            id: row
            required property string text
            required property url picture
            bubbleWidth: Math.min(maxBubbleWidth, 260)
            bubbleHeight: Math.max(84, weatherLine.implicitHeight + 24)
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: Look.sky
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
                        sourceSize: Qt.size(48, 48)
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                }
                Text {
                    id: weatherLine
                    anchors.left: icon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.text
                    wrapMode: Text.Wrap
                    color: Look.ink
                    font.family: Look.fontFamily
                    font.pixelSize: 14
                }
            }
        }
    }

    DelegateChoice {
        roleValue: "reminder"
        ReferenceRow {
            id: row
            required property string text
            required property string detail
            required property int seal
            bubbleWidth: Math.min(maxBubbleWidth, 300)
            bubbleHeight: card.implicitHeight + 16
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: Look.cream
                border.color: "#F5D98F"
                border.width: 2
                Rectangle {
                    id: sealMark
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52; height: 52; radius: 26
                    color: "white"
                    border.color: "#F5D98F"
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        text: ["🎂", "💇", "📚", "🥂", "✈️", "⭐", "💼", "🛍️", "🏥", "💕", "📅"][Math.max(0, Math.min(10, row.seal))]
                        font.pixelSize: 26
                    }
                }
                Column {
                    id: card
                    anchors.left: sealMark.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: "リマインダー"
                        color: "#8C6F04"
                        font.family: Look.fontFamily
                        font.pixelSize: 11
                        font.bold: true
                    }
                    Text {
                        width: parent.width
                        height: 36
                        verticalAlignment: Text.AlignVCenter
                        text: row.text
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Look.ink
                        font.family: Look.fontFamily
                        font.pixelSize: 15
                        font.bold: true
                    }
                    Text {
                        width: parent.width
                        height: 34
                        verticalAlignment: Text.AlignVCenter
                        text: row.detail
                        elide: Text.ElideRight
                        color: Look.inkSoft
                        font.family: Look.fontFamily
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
