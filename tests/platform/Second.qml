import QtQuick

Item {
    objectName: "second"
}
