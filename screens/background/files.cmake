list(APPEND SCREENS_SOURCES
    background/BackgroundChoices.h
    background/BackgroundItemController.h background/BackgroundItemController.cpp
    background/BackgroundSettingController.h background/BackgroundSettingController.cpp
    background/BackgroundSettingAniController.h background/BackgroundSettingAniController.cpp
    background/MainBackgroundController.h background/MainBackgroundController.cpp
)
list(APPEND SCREENS_QML_FILES
    background/Background.qml
    background/BackgroundCell.qml
    background/BackgroundPreview.qml
)
list(APPEND SCREENS_RESOURCES
    background/previews/bg_room.svg
    background/previews/bg_angel.svg
    background/previews/bg_flower.svg
    background/previews/bg_summershell.svg
    background/previews/bg_zukin.svg
    background/previews/bg_ichigo.svg
)
