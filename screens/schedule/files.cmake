list(APPEND SCREENS_SOURCES
    schedule/ScheduleDataManager.h schedule/ScheduleDataManager.cpp
    schedule/ScheduleFrameController.h schedule/ScheduleFrameController.cpp
    schedule/CalendarPanelController.h schedule/CalendarPanelController.cpp
    schedule/DateCellController.h schedule/DateCellController.cpp
    schedule/ScheduleItemController.h schedule/ScheduleItemController.cpp
    schedule/SwipeDetector.h schedule/SwipeDetector.cpp
    schedule/AddSchedulePanelController.h schedule/AddSchedulePanelController.cpp
    schedule/AddSettingController.h schedule/AddSettingController.cpp
    schedule/SealSettingController.h schedule/SealSettingController.cpp
    schedule/TimePicketController.h schedule/TimePicketController.cpp
    schedule/RemindPopupController.h schedule/RemindPopupController.cpp
    schedule/SchedulePopups.h schedule/SchedulePopups.cpp
    schedule/CalendarFile.h schedule/CalendarFile.cpp
    schedule/CalendarLinks.h schedule/CalendarLinks.cpp
    schedule/ScheduleTransfer.h schedule/ScheduleTransfer.cpp
    schedule/ScheduleFiles.h
    schedule/DesktopScheduleFiles.h schedule/DesktopScheduleFiles.cpp
    schedule/ScheduleExchangeController.h schedule/ScheduleExchangeController.cpp
)
list(APPEND SCREENS_QML_FILES
    schedule/Schedule.qml
    schedule/ScheduleHeader.qml
    schedule/CalendarPanel.qml
    schedule/AddSchedulePanel.qml
    schedule/ScheduleExchangePopups.qml
)
list(APPEND SCREENS_RESOURCES
    schedule/seals/birthday.svg schedule/seals/salon.svg schedule/seals/lesson.svg
    schedule/seals/drink.svg schedule/seals/travel.svg schedule/seals/special.svg
    schedule/seals/work.svg schedule/seals/shopping.svg schedule/seals/hospital.svg
    schedule/seals/date.svg schedule/seals/default.svg
    schedule/images/month-spring.svg schedule/images/month-summer.svg
    schedule/images/month-autumn.svg schedule/images/month-winter.svg
    schedule/images/clock.svg
)
