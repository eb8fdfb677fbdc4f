import QtQuick
import QtQuick.Layouts
import Lumora.ui
import Lumora.screens

// The gauge popup: how much the friendship grew, her thanks, and the gauge now.
LumoPopup {
    id: popup
    required property FriendshipPopupController gauge

    shown: gauge.popup.active
    closing: gauge.popup.close
    onClosed: if (gauge.popup.close) gauge.popup.HideObject()
    onEscapePressed: gauge.ClosePopup()
    accessibleName: gauge.title

    ColumnLayout {
        width: parent.width
        spacing: 12
        Text {
            Layout.fillWidth: true
            text: popup.gauge.title
            Accessible.role: Accessible.Heading
            Accessible.name: text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
        }
        Text {
            objectName: "gaugeAmount"
            Layout.alignment: Qt.AlignHCenter
            text: popup.gauge.amount
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.notice
            font.family: Theme.fontFamily
            font.pixelSize: 30
            font.bold: true
            scale: popup.gauge.animationState === 1 && popup.opened ? 1 : 0.6
            Behavior on scale { NumberAnimation { duration: 320; easing.type: Easing.OutBack } }
        }
        MemoGauge {
            Layout.alignment: Qt.AlignHCenter
            controller: popup.gauge
            heartSize: 44
            numberSize: 22
            popping: popup.gauge.animationState === 1 && popup.opened
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Image {
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72
                source: "qrc:/Lumora/screens/memo/art/pilna_0.svg"
                sourceSize: Qt.size(144, 144)
            }
            Text {
                Layout.fillWidth: true
                text: popup.gauge.line
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                lineHeight: 1.2
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
        LumoButton {
            Layout.alignment: Qt.AlignHCenter
            focus: true
            text: "とじる"
            onClicked: popup.gauge.ClosePopup()
        }
    }
}
