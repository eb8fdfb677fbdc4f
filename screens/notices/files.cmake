list(APPEND SCREENS_SOURCES
    notices/InAppWeb.h notices/InAppWeb.cpp
    notices/NoticeAPI.h notices/NoticeAPI.cpp
    notices/SampleWebView.h notices/SampleWebView.cpp
    notices/OsiraseController.h notices/OsiraseController.cpp
)
list(APPEND SCREENS_QML_FILES
    notices/Osirase.qml
    notices/WebPage.qml
    notices/WebPageView.qml
)
