list(APPEND SCREENS_SOURCES
    backup/BackupData.h backup/BackupData.cpp
    backup/BackupDataManager.h backup/BackupDataManager.cpp
    backup/DataBackupController.h backup/DataBackupController.cpp
    backup/RestoreDataManager.h backup/RestoreDataManager.cpp
    backup/Restore.h backup/Restore.cpp
    backup/TUserPasswordAPI.h backup/TUserPasswordAPI.cpp
    backup/RestorePopupController.h backup/RestorePopupController.cpp
)
list(APPEND SCREENS_QML_FILES
    backup/DataBackup.qml
    backup/RestoreScreen.qml
)
list(APPEND SCREENS_RESOURCES
    backup/backup-cloud.svg
)
