import QtQuick
import Lumora

Item {
    // Runs a routine for as long as the scene lives.
    SplashController { objectName: "splash"; duration: 100 }
    Item {
        objectName: "kept"
        KeepAcrossScenes {}
    }
}
