list(APPEND SCREENS_SOURCES
    weather/WeatherForecast.h weather/WeatherForecast.cpp
    weather/WeatherCache.h weather/WeatherCache.cpp
    weather/LocationFix.h weather/LocationFix.cpp
    weather/WeatherAPI.h weather/WeatherAPI.cpp
    weather/WeatherTalkAPI.h weather/WeatherTalkAPI.cpp
)
