import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.ui
import Lumora.screens

// The calendar's file menu (export all, export the month shown, import), the files offered for
// import, and what came of it. Escape closes each as its closing button does.
Item {
    id: root
    required property ScheduleExchangeController exchange

    LumoPopup {
        objectName: "ExchangeMenu"
        shown: root.exchange.MenuPopup.active
        closing: root.exchange.MenuPopup.close
        onClosed: if (root.exchange.MenuPopup.close) root.exchange.MenuPopup.HideObject()
        onEscapePressed: root.exchange.CloseMenu()
        accessibleName: "カレンダーファイル"

        ColumnLayout {
            width: parent.width
            spacing: 10
            Heading { text: "カレンダーファイル" }
            LumoButton {
                objectName: "exportAll"
                Layout.fillWidth: true
                focus: true
                text: "すべての予定を書き出す"
                onClicked: root.exchange.ExportAll()
            }
            LumoButton {
                objectName: "exportMonth"
                Layout.fillWidth: true
                text: root.exchange.monthChoice + "を書き出す"
                onClicked: root.exchange.ExportMonth()
            }
            LumoButton {
                objectName: "importFile"
                Layout.fillWidth: true
                text: "ファイルから読み込む"
                onClicked: root.exchange.OpenImport()
            }
            LumoButton {
                objectName: "exchangeClose"
                Layout.fillWidth: true
                filled: false
                text: "とじる"
                onClicked: root.exchange.CloseMenu()
            }
        }
    }

    LumoPopup {
        objectName: "ImportPopup"
        shown: root.exchange.ImportPopup.active
        closing: root.exchange.ImportPopup.close
        onClosed: if (root.exchange.ImportPopup.close) root.exchange.ImportPopup.HideObject()
        onEscapePressed: root.exchange.CloseImport()
        accessibleName: "読み込むファイル"

        ColumnLayout {
            width: parent.width
            spacing: 10
            Heading { text: "読み込むファイル" }
            Text {
                Layout.fillWidth: true
                visible: root.exchange.files.length === 0
                text: "読み込める .ics ファイルがないよ。\nこのフォルダに置いてね：\n" + root.exchange.filesFolder
                wrapMode: Text.WrapAnywhere
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
            Repeater {
                model: root.exchange.files
                delegate: LumoButton {
                    required property string modelData
                    required property int index
                    objectName: "importChoice"
                    Layout.fillWidth: true
                    focus: index === 0
                    filled: false
                    text: modelData
                    onClicked: root.exchange.Import(index)
                }
            }
            LumoButton {
                objectName: "importClose"
                Layout.fillWidth: true
                focus: root.exchange.files.length === 0
                text: "とじる"
                onClicked: root.exchange.CloseImport()
            }
        }
    }

    PopupWindow {
        objectName: "ExchangeSummary"
        controller: root.exchange.SummaryPopup
        title: root.exchange.summaryTitle
        message: root.exchange.summaryText
        onPrimary: root.exchange.CloseSummary()
    }

    component Heading: Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
        Accessible.name: text
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: 19
        font.bold: true
    }
}
