list(APPEND SCREENS_SOURCES
    weather/WeatherForecast.h weather/WeatherForecast.cpp
    weather/WeatherCache.h weather/WeatherCache.cpp
    weather/LocationFix.h weather/LocationFix.cpp
    weather/WeatherAPI.h weather/WeatherAPI.cpp
    weather/WeatherTalkAPI.h weather/WeatherTalkAPI.cpp
    weather/WeatherChildDaily.h weather/WeatherChildDaily.cpp
    weather/WeatherDayModel.h weather/WeatherDayModel.cpp
    weather/WeatherPanelController.h weather/WeatherPanelController.cpp
    weather/WeatherHeaderController.h weather/WeatherHeaderController.cpp
    weather/WeatherAnimation.h weather/WeatherAnimation.cpp
    weather/WeatherController.h weather/WeatherController.cpp
    weather/TestWeatherController.h weather/TestWeatherController.cpp
    weather/TestLocationController.h weather/TestLocationController.cpp
)
list(APPEND SCREENS_QML_FILES
    weather/Weather.qml
    weather/WeatherContent.qml
    weather/WeatherDebug.qml
)
list(APPEND SCREENS_RESOURCES
    weather/images/bg_sunny.svg
    weather/images/bg_snowy.svg
    weather/images/bg_rainy.svg
    weather/images/bg_cloudy.svg
    weather/images/pirna_sunny.svg
    weather/images/pirna_snowy.svg
    weather/images/pirna_rainy.svg
    weather/images/pirna_cloudy.svg
    weather/images/loading_sun.svg
)
