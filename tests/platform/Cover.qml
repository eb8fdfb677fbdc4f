import QtQuick

// A scene that hides what is under it while it says so.
Item {
    property bool coversBelow: true
}
