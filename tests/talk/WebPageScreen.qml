import QtQuick

// Stands in for a screen that hosts in-app web pages: one shown, one hidden. Each page tells
// when the app closes it.
Rectangle {
    color: "white"
    Item {
        objectName: "WebView"
        signal closedByApp()
        function close() { closedByApp() }
    }
    Item {
        objectName: "WebView"
        visible: false
        signal closedByApp()
        function close() { closedByApp() }
    }
}
