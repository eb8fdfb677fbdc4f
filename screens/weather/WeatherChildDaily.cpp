/*
 * Holds one forecast row's texts and joins them into a spoken sentence.
 */
#include "screens/weather/WeatherChildDaily.h"

void WeatherChildDaily::GetData(const QString &date, const QString &day, const QUrl &icon, const QString &max,
                                const QString &min, const QString &hum)
{
    // The parameters hide the members of the same name, so this-> is needed.
    this->date = date;
    this->day = day;
    this->icon = icon;
    this->max = max;
    this->min = min;
    this->hum = hum;
}

QString WeatherChildDaily::reading() const
{
    // With max "21" and min empty it reads 最高21℃ 最低--℃.
    const auto orNone = [](const QString &value) { return value.isEmpty() ? QStringLiteral("--") : value; };
    return date + QLatin1Char(' ') + day + QStringLiteral(" 最高") + orNone(max) + QStringLiteral("℃ 最低") +
           orNone(min) + QStringLiteral("℃ 降水確率") + orNone(hum);
}
