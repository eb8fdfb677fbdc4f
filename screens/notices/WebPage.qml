import QtQuick
import Lumora.ui
import Lumora.screens

// An in-app page under the hosting screen's bar: the web view from the page's top margin down,
// the grey curtain until the page has loaded, and the curtain over it while the page shows a
// popup of its own. A call closes it through close(), as the page's own close link does.
Item {
    id: root
    objectName: "WebView"
    property SampleWebView page
    // What a screen reader calls the page.
    property string title
    // The page's distance from the top: the page's own margin, unless the host's bar stands for it.
    property int margin: page ? page.topMargin : 0

    function close() { page.close() }

    visible: page && page.open
    Accessible.role: Accessible.Document
    Accessible.name: root.title
    Accessible.ignored: !visible

    Rectangle {
        objectName: "webGray"
        anchors.fill: parent
        anchors.topMargin: root.margin
        color: Theme.background
        visible: root.page && root.page.grayShown
        Accessible.ignored: true
        Text {
            anchors.centerIn: parent
            text: "読み込み中…"
            color: Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            Accessible.ignored: true
        }
    }

    Loader {
        id: view
        objectName: "webViewLoader"
        anchors.fill: parent
        anchors.topMargin: root.margin
        // Made for each showing and gone when the page closes.
        active: root.page && root.page.open
        onActiveChanged: if (active) setSource("qrc:/Lumora/screens/notices/WebPageView.qml", { page: root.page })
        // Under the grey curtain until the page says it has finished.
        opacity: root.page && root.page.grayShown ? 0 : 1
    }

    Rectangle {
        objectName: "webPopupCurtain"
        anchors.fill: view
        color: "#73000000"
        visible: root.page && root.page.popupShown
        Accessible.ignored: true
    }
}
