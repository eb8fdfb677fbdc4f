list(APPEND SCREENS_SOURCES
    notices/InAppWeb.h notices/InAppWeb.cpp
    notices/BannerAPI.h notices/BannerAPI.cpp
    notices/BannerChild.h notices/BannerChild.cpp
    notices/BannerList.h notices/BannerList.cpp
    notices/BannerPanelController.h notices/BannerPanelController.cpp
    notices/NoticeAPI.h notices/NoticeAPI.cpp
    notices/RemoteMessageTalk.h
    notices/RemoteMessageList.h notices/RemoteMessageList.cpp
    notices/RemoteMessageAPI.h notices/RemoteMessageAPI.cpp
    notices/RemoteMessageController.h notices/RemoteMessageController.cpp
    notices/PageRoute.h notices/PageRoute.cpp
    notices/SampleWebView.h notices/SampleWebView.cpp
    notices/WebSheetController.h notices/WebSheetController.cpp
    notices/OsiraseController.h notices/OsiraseController.cpp
    notices/OutsidePageController.h notices/OutsidePageController.cpp
)
list(APPEND SCREENS_QML_FILES
    notices/BannerPanel.qml
    notices/Osirase.qml
    notices/OutsidePage.qml
    notices/WebSheet.qml
    notices/WebPage.qml
    notices/WebPageView.qml
)
