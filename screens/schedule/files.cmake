list(APPEND SCREENS_SOURCES
    schedule/ScheduleDataManager.h schedule/ScheduleDataManager.cpp
)
