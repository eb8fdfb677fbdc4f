#pragma once

// A whole forecast as the weather screen reads it, for the operator's answer of the local
// server: the weather now of the given icon, three bands, eight days whose first (today) has
// numbers no row may show, and the clothing and UV blocks with the server's own pictures.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

inline QJsonObject screenForecast(const QString &icon, int apiPort, int days = 8)
{
    const auto entry = [](const char *key, int max, int min, int rain) {
        return QJsonObject{
            {"icon", key}, {"temperatureMax", max}, {"temperatureMin", min}, {"precipProbability", rain}};
    };
    const QJsonObject hourly{{"5_11", entry("clear-day", 14, 8, 10)},
                             {"12_17", entry("rain", 17, 12, 60)},
                             {"18_24", entry("cloudy", 11, 7, 30)},
                             {"5_11_tomorrow", entry("snow", 5, 1, 70)}};
    static const char *const kWeek[] = {"hail", "clear-day", "rain", "cloudy",
                                        "snow", "fog",       "wind", "sleet"};
    QJsonArray daily;
    for (int i = 0; i < days; ++i)
        daily.append(i == 0 ? entry(kWeek[0], 99, -99, 99) : entry(kWeek[i % 8], 20 + i, 10 + i, 10 * i));
    const QString content = QStringLiteral("https://127.0.0.1:%1/content/weather/").arg(apiPort);
    const QJsonObject sky{
        {"currently", QJsonObject{{"icon", icon},
                                  {"summary", QStringLiteral("みぞれまじりの空です")},
                                  {"temperature", 3.5},
                                  {"precipProbability", 80}}},
        {"hourly", hourly},
        {"daily", daily},
        {"temperature", QJsonObject{{"title", QStringLiteral("コートの出番です")},
                                    {"comment", QStringLiteral("あたたかくして出かけてね。")},
                                    {"link_file", content + QStringLiteral("clothes_5.png")}}},
        {"uv", QJsonObject{{"uv", "2"},
                           {"title", QStringLiteral("弱い")},
                           {"comment", QStringLiteral("紫外線は気にしなくて大丈夫。")},
                           {"link_file", content + QStringLiteral("uv_1.png")}}},
        {"location", QJsonObject{{"id", "4"},
                                 {"prefecture", QStringLiteral("東京都")},
                                 {"area", QStringLiteral("東京地方")},
                                 {"latitude", "35.6812"},
                                 {"longitude", "139.7671"}}}};
    return QJsonObject{{"error", false}, {"message", ""}, {"data", QJsonObject{{"dark_sky", sky}}}};
}
