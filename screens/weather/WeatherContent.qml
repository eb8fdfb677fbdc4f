import QtQuick
import QtQuick.Controls
import Lumora.ui
import Lumora.screens

// The forecast that scrolls: the weather now on its class's picture with her, today's three
// bands, the clothing and UV advice, the week from tomorrow and, in debug builds, where the
// forecast came from. Each block reads its whole content to a screen reader; what is scrolled
// out of the window is out of a screen reader's way until it comes in.
Flickable {
    id: list
    required property WeatherPanelController panel
    required property TestWeatherController debugText
    required property TestLocationController debugLocation
    signal scrolled(real y)

    contentHeight: column.height + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    onContentYChanged: scrolled(contentY)

    function scrollBy(step) {
        contentY = Math.max(0, Math.min(contentHeight - height, contentY + step))
    }
    // Scrolls so that the item is in view.
    function reveal(item) {
        const box = item.mapToItem(list.contentItem, 0, 0, item.width, item.height)
        if (box.y - 8 < list.contentY)
            list.contentY = Math.max(0, box.y - 8)
        else if (box.y + box.height + 8 > list.contentY + list.height)
            list.contentY = Math.min(list.contentHeight - list.height, box.y + box.height + 8 - list.height)
    }
    // Whether some of the item shows in the list's window.
    function inView(item) {
        const box = item.mapToItem(list.contentItem, 0, 0, item.width, item.height)
        // The column's height: read so that a new layout asks again.
        return column.height > 0 && box.y + box.height > list.contentY + 0.5
            && box.y < list.contentY + list.height - 0.5
    }

    Column {
        id: column
        width: list.width
        spacing: 12
        visible: list.panel.hasData

        // The weather now, over the picture of its class.
        Item {
            id: now
            objectName: "weatherNow"
            width: parent.width
            height: 260
            Accessible.role: Accessible.StaticText
            Accessible.name: list.panel.currentReading
            Accessible.ignored: !list.inView(now)

            Image {
                objectName: "weatherBackground"
                anchors.fill: parent
                source: list.panel.backgroundPicture
                sourceSize: Qt.size(780, 520)
                fillMode: Image.PreserveAspectCrop
            }
            Image {
                objectName: "weatherCharacter"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.bottom: parent.bottom
                width: 170
                height: 190
                source: list.panel.characterPicture
                sourceSize: Qt.size(340, 380)
                fillMode: Image.PreserveAspectFit
            }
            Rectangle {
                x: 16
                y: 20
                width: Math.min(parent.width * 0.56, 220)
                height: nowColumn.height + 24
                radius: Theme.radius
                color: "#E6FFFFFF"
                Column {
                    id: nowColumn
                    x: 14
                    y: 12
                    width: parent.width - 28
                    spacing: 2
                    Text {
                        objectName: "weatherSummary"
                        width: parent.width
                        text: list.panel.summary
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        Accessible.ignored: true
                    }
                    Row {
                        spacing: 2
                        Text {
                            objectName: "weatherTemperature"
                            text: list.panel.temperature
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: 52
                            font.bold: true
                            Accessible.ignored: true
                        }
                        Text {
                            anchors.baseline: parent.children[0].baseline
                            text: "℃"
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: 22
                            font.bold: true
                            Accessible.ignored: true
                        }
                    }
                    Text {
                        objectName: "weatherPrecipitation"
                        text: "降水確率 " + list.panel.precipitation
                        color: Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        Accessible.ignored: true
                    }
                }
            }
        }

        Heading { text: "今日の天気" }
        Row {
            x: 16
            width: parent.width - 32
            spacing: 8
            Repeater {
                model: list.panel.bands
                delegate: Rectangle {
                    id: band
                    required property string date
                    required property string day
                    required property url icon
                    required property string max
                    required property string min
                    required property string hum
                    required property string reading
                    objectName: "weatherBand"
                    width: (parent.width - 16) / 3
                    height: 150
                    radius: Theme.radius
                    color: Theme.white
                    Accessible.role: Accessible.StaticText
                    Accessible.name: reading
                    Accessible.ignored: !list.inView(band)
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: band.date
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            Accessible.ignored: true
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: band.day
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            Accessible.ignored: true
                        }
                        WeatherIcon { anchors.horizontalCenter: parent.horizontalCenter; source: band.icon; size: 48 }
                        Temperatures { anchors.horizontalCenter: parent.horizontalCenter; max: band.max; min: band.min }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "☂ " + band.hum
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        Heading { text: "服装" }
        Advice {
            id: clothes
            objectName: "weatherClothes"
            picture: list.panel.clothesPicture
            title: list.panel.clothesTitle
            comment: list.panel.clothesComment
            Accessible.name: "服装 " + title + " " + comment
        }

        Heading { text: "紫外線" }
        Advice {
            id: uv
            objectName: "weatherUv"
            picture: list.panel.uvPicture
            lead: "UV指数 " + list.panel.uvNumber
            title: list.panel.uvTitle
            comment: list.panel.uvComment
            Accessible.name: "紫外線 " + lead + " " + title + " " + comment
        }

        Heading { text: "週間天気" }
        Rectangle {
            x: 16
            width: parent.width - 32
            height: week.height
            radius: Theme.radius
            color: Theme.white
            Column {
                id: week
                width: parent.width
                Repeater {
                    model: list.panel.week
                    delegate: Item {
                        id: dayRow
                        required property int index
                        required property string date
                        required property string day
                        required property url icon
                        required property string max
                        required property string min
                        required property string hum
                        required property string reading
                        objectName: "weatherDay"
                        width: week.width
                        height: 54
                        Accessible.role: Accessible.StaticText
                        Accessible.name: reading
                        Accessible.ignored: !list.inView(dayRow)
                        Rectangle {
                            visible: dayRow.index > 0
                            x: 14
                            width: parent.width - 28
                            height: 1
                            color: Theme.backgroundDeep
                        }
                        Text {
                            objectName: "weatherDate"
                            x: 18
                            anchors.verticalCenter: parent.verticalCenter
                            text: dayRow.date
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            Accessible.ignored: true
                        }
                        Text {
                            objectName: "weatherWeekday"
                            x: 66
                            anchors.verticalCenter: parent.verticalCenter
                            text: dayRow.day
                            color: dayRow.day === "(日)" ? Theme.missed : dayRow.day === "(土)" ? Theme.lilac : Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            Accessible.ignored: true
                        }
                        WeatherIcon {
                            x: parent.width * 0.36
                            anchors.verticalCenter: parent.verticalCenter
                            source: dayRow.icon
                            size: 38
                        }
                        Temperatures {
                            anchors.right: humText.left
                            anchors.rightMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            max: dayRow.max
                            min: dayRow.min
                        }
                        Text {
                            id: humText
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 52
                            horizontalAlignment: Text.AlignRight
                            text: "☂ " + dayRow.hum
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        // Debug builds: when and where the forecast was asked for, and the choice of where.
        Loader {
            x: 16
            width: parent.width - 32
            active: list.debugText.shown
            visible: active
            sourceComponent: WeatherDebug {
                scroller: list
                record: list.debugText
                chooser: list.debugLocation
            }
        }
    }

    component Heading: Text {
        id: heading
        x: 20
        topPadding: 6
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: !list.inView(heading)
    }

    // A weather icon, or its place while the icons are not all in.
    component WeatherIcon: Image {
        property int size: 40
        width: size
        height: size
        sourceSize: Qt.size(size * 2, size * 2)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }

    component Temperatures: Row {
        property string max
        property string min
        spacing: 6
        Text {
            text: (parent.max.length > 0 ? parent.max : "--") + "℃"
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            Accessible.ignored: true
        }
        Text {
            text: (parent.min.length > 0 ? parent.min : "--") + "℃"
            color: Theme.lilac
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
    }

    // A block of advice: its downloaded picture beside its title and text.
    component Advice: Rectangle {
        id: advice
        property url picture
        property string lead
        property string title
        property string comment
        x: 16
        width: list.width - 32
        height: Math.max(112, adviceColumn.height + 28)
        radius: Theme.radius
        color: Theme.white
        Accessible.role: Accessible.StaticText
        Accessible.ignored: !list.inView(advice)
        Image {
            objectName: "advicePicture"
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 84
            source: advice.picture
            sourceSize: Qt.size(168, 168)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Column {
            id: adviceColumn
            x: 112
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 126
            spacing: 4
            Text {
                visible: advice.lead.length > 0
                text: advice.lead
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                text: advice.title
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                text: advice.comment
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                lineHeight: 1.15
                color: Theme.inkSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                Accessible.ignored: true
            }
        }
    }
}
