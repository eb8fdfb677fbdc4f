import QtQuick

// Stands in for a screen that the location popup closes.
Rectangle { color: "lightblue" }
