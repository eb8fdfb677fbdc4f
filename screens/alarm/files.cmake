list(APPEND SCREENS_SOURCES
    alarm/AlarmDataManager.h alarm/AlarmDataManager.cpp
)
