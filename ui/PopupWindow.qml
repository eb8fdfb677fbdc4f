import QtQuick
import QtQuick.Layouts
import Lumora.ui

// One popup: a title, a text and up to two buttons on the app's card. It follows its
// controller: shown while active, and its close animation ends by hiding the object. Escape
// runs the button that backs out: the primary one unless the popup names another. Its card is
// made when it first shows: most screens hold popups that never open.
LumoPopup {
    id: popup
    required property AnimationController controller
    property string title
    property string message
    property string primaryText: "OK"
    property string secondaryText
    // What Escape presses: "primary", "secondary", or "none" where the owner handles it.
    property string escapeButton: "primary"
    signal primary()
    signal secondary()

    shown: controller.active
    closing: controller.close
    onClosed: if (controller.close) controller.HideObject()
    onEscapePressed: {
        if (escapeButton === "primary")
            primary()
        else if (escapeButton === "secondary")
            secondary()
    }
    accessibleName: title.length > 0 ? title : message

    Loader {
        width: parent.width
        focus: true
        active: popup.shown || popup.visible
        sourceComponent: ColumnLayout {
            spacing: 14

            Text {
                Layout.fillWidth: true
                visible: popup.title.length > 0
                text: popup.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.bold: true
            }
            Text {
                Layout.fillWidth: true
                text: popup.message
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.25
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4
                spacing: 12
                LumoButton {
                    visible: popup.secondaryText.length > 0
                    filled: false
                    text: popup.secondaryText
                    onClicked: popup.secondary()
                }
                LumoButton {
                    focus: true
                    text: popup.primaryText
                    onClicked: popup.primary()
                }
            }
        }
    }
}
