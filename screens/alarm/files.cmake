list(APPEND SCREENS_SOURCES
    alarm/AlarmDataManager.h alarm/AlarmDataManager.cpp
    alarm/AlarmAreaController.h alarm/AlarmAreaController.cpp
    alarm/AlarmListController.h alarm/AlarmListController.cpp
    alarm/AlarmEditController.h alarm/AlarmEditController.cpp
    alarm/AlarmFrameController.h alarm/AlarmFrameController.cpp
    alarm/AlarmChoosers.h alarm/AlarmChoosers.cpp
    alarm/VoiceScript.h alarm/VoiceScript.cpp
    alarm/AlarmTexts.h alarm/AlarmTexts.cpp
)
list(APPEND SCREENS_QML_FILES
    alarm/Alarm.qml
    alarm/AlarmHeader.qml
    alarm/AlarmRow.qml
    alarm/AlarmEditor.qml
    alarm/AlarmRepeatChooser.qml
    alarm/AlarmVoiceChooser.qml
    alarm/AlarmTimeChooser.qml
)
list(APPEND SCREENS_RESOURCES
    alarm/images/voice-on.svg
    alarm/images/voice-off.svg
    alarm/images/repeat-on.svg
    alarm/images/repeat-off.svg
    alarm/images/check.svg
    alarm/images/playing.svg
    alarm/images/hint.svg
)
