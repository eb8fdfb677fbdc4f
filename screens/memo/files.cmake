list(APPEND SCREENS_SOURCES
    memo/MemoKeys.h
    memo/MemoLock.h memo/MemoLock.cpp
    memo/TMemoBg.h
    memo/MemoBgSet.h memo/MemoBgSet.cpp
    memo/MemoBgList.h memo/MemoBgList.cpp
    memo/MemoBackgroundAPI.h memo/MemoBackgroundAPI.cpp
    memo/MemoBackgroundController.h memo/MemoBackgroundController.cpp
    memo/MemoListModel.h memo/MemoListModel.cpp
    memo/MemoItemController.h memo/MemoItemController.cpp
    memo/MemoHeaderArt.h memo/MemoHeaderArt.cpp
    memo/MemoInputController.h memo/MemoInputController.cpp
    memo/FriendshipPopupController.h memo/FriendshipPopupController.cpp
    memo/PopupCreateController.h memo/PopupCreateController.cpp
    memo/SortPannelController.h memo/SortPannelController.cpp
    memo/MemoController.h memo/MemoController.cpp
)
list(APPEND SCREENS_QML_FILES
    memo/Memo.qml
    memo/MemoRow.qml
    memo/MemoEditor.qml
    memo/MemoGauge.qml
    memo/MemoCodePanel.qml
    memo/MemoPicker.qml
    memo/FriendshipPopup.qml
)
list(APPEND SCREENS_RESOURCES
    memo/art/heart.svg
    memo/art/heart_empty.svg
    memo/art/lock.svg
    memo/art/unlock.svg
    memo/art/locked_bg.svg
    memo/art/pilna_0.svg
    memo/art/pilna_1.svg
    memo/art/pilna_2.svg
    memo/art/pilna_3.svg
    memo/art/pilna_4.svg
)
