list(APPEND SCREENS_SOURCES
    settings/HeaderController.h settings/HeaderController.cpp
    settings/UserSettingFrameController.h settings/UserSettingFrameController.cpp
    settings/UserSettingAniController.h settings/UserSettingAniController.cpp
    settings/ProfileSettingController.h settings/ProfileSettingController.cpp
    settings/CustomSliderScript.h settings/CustomSliderScript.cpp
    settings/SoundSettingManager.h settings/SoundSettingManager.cpp
    settings/OtherSettingController.h settings/OtherSettingController.cpp
    settings/HeaderWebView.h settings/HeaderWebView.cpp
)
list(APPEND SCREENS_QML_FILES
    settings/UserSetting.qml
    settings/SettingList.qml
    settings/SettingSwitch.qml
)
