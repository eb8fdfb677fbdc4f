import QtQuick

// Stands in for a screen opened on top of the talk.
Rectangle { color: "white" }
