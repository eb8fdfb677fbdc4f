import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The voice chooser: the six voice lines, one chosen. Choosing a line plays it once while its
// title runs sideways; a line too long for its row ends in a mark. The keyboard starts on the
// chosen line; Space and Enter choose the line that has it.
FocusScope {
    id: root
    required property VoiceChooserController chooser

    // The keyboard goes to the chosen line when the chooser comes.
    function focusChosen(reason) {
        const line = lines.itemAt(root.chooser.selection)
        if (line)
            line.forceActiveFocus(reason)
    }

    Flickable {
        id: list
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 8

            Repeater {
                id: lines
                model: root.chooser.voices
                delegate: RadioButton {
                    id: line
                    required property VoiceScript modelData
                    required property int index
                    readonly property color ink: modelData.look === VoiceScript.Playing
                                                 ? Theme.accent
                                                 : (modelData.look === VoiceScript.Chosen ? Theme.lilac : Theme.inkSoft)
                    objectName: "voiceLine" + index
                    width: column.width
                    height: 56
                    padding: 0
                    spacing: 0
                    focus: index === root.chooser.selection
                    autoExclusive: false
                    text: modelData.title
                    checked: modelData.isSelected
                    // The chooser owns the choice: the button's own turn is handed to it.
                    onClicked: {
                        root.chooser.Choose(index)
                        checked = Qt.binding(() => line.modelData.isSelected)
                    }
                    Accessible.name: text
                    Accessible.onPressAction: choose()
                    Accessible.onToggleAction: choose()
                    Keys.onReturnPressed: choose()
                    Keys.onEnterPressed: choose()
                    onActiveFocusChanged: if (activeFocus) root.reveal(line)

                    function choose() {
                        if (enabled)
                            root.chooser.Choose(index)
                    }

                    background: Rectangle {
                        radius: 14
                        color: line.down ? Theme.backgroundDeep : Theme.white
                        border.color: line.modelData.look === VoiceScript.NotChosen ? Theme.accentSoft : line.ink
                        border.width: line.modelData.look === VoiceScript.NotChosen ? 1 : 2
                    }
                    indicator: Image {
                        objectName: "voiceIcon"
                        x: 14
                        y: (line.height - height) / 2
                        width: 26
                        height: 26
                        sourceSize: Qt.size(52, 52)
                        visible: line.modelData.look !== VoiceScript.NotChosen
                        source: line.modelData.look === VoiceScript.Playing ? "images/playing.svg" : "images/check.svg"
                        Accessible.ignored: true
                    }
                    contentItem: Item {
                        // The title's run: it moves along while the sample plays.
                        Flickable {
                            id: run
                            objectName: "ticker"
                            x: 52
                            width: parent.width - x - 30
                            height: parent.height
                            clip: true
                            interactive: false
                            contentWidth: title.implicitWidth
                            contentHeight: height
                            contentX: line.modelData.scroll * Math.max(0, contentWidth - width)
                            onWidthChanged: line.modelData.CheckTextWidth(title.implicitWidth, width)
                            Text {
                                id: title
                                objectName: "title"
                                height: run.height
                                verticalAlignment: Text.AlignVCenter
                                text: line.text
                                color: line.ink
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontBody
                                Accessible.ignored: true
                                onImplicitWidthChanged: line.modelData.CheckTextWidth(implicitWidth, run.width)
                            }
                        }
                        Text {
                            objectName: "outpoint"
                            anchors.left: run.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: line.modelData.outpointShown
                            text: "…"
                            color: line.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            Accessible.ignored: true
                        }
                    }
                    FocusMark { control: line; shown: line.visualFocus; radius: 14 + gap }
                }
            }
        }
    }

    // Scrolls the list so that the item is in view.
    function reveal(item) {
        const box = item.mapToItem(list.contentItem, 0, 0, item.width, item.height)
        if (box.y - 8 < list.contentY)
            list.contentY = Math.max(0, box.y - 8)
        else if (box.y + box.height + 8 > list.contentY + list.height)
            list.contentY = Math.min(list.contentHeight - list.height, box.y + box.height + 8 - list.height)
    }
}
