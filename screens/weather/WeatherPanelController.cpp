/*
 * Fills the weather screen from the cached forecast and fetches the two advice pictures. SetData()
 * validates the cache, sets the texts and the class, replaces the rows of both models, then
 * signals and starts the downloads. The colour and the picture addresses are worked out from the
 * class on each read, so they cannot drift from it. The fill counter ties each download to the
 * fill that asked for it, because pictures arrive after SetData() has returned.
 */
#include "screens/weather/WeatherPanelController.h"

#include "assets/AssetsPool.h"
#include "net/http/RequestHelper.h"
#include "platform/Clock.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/devices/Browser.h"
#include "platform/Engine.h"
#include "screens/weather/WeatherCache.h"
#include "screens/weather/WeatherForecast.h"
#include "ui/KeptPictures.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {

// The answer's texts are drawn on a phone screen; none needs more than this.
constexpr qsizetype kMaxShownChars = 200;

QString bounded(const QString &text)
{
    return text.size() > kMaxShownChars ? text.left(kMaxShownChars) : text;
}

QString textOf(const QJsonObject &object, const char *name)
{
    return bounded(WeatherForecast::shownText(object.value(QLatin1String(name))));
}

QString percent(const QJsonObject &object)
{
    const QString value = textOf(object, "precipProbability");
    // An empty value stays empty, so a missing probability does not show as a lone "%"; 35 becomes
    // "35%".
    return value.isEmpty() ? value : value + QLatin1Char('%');
}

QUrl iconOf(const QJsonObject &object)
{
    const AssetsPool *pool = AssetsPool::instance();
    const QString icon = object.value(QLatin1String("icon")).toString();
    // Without a pool or an icon key the row gets an empty address, and the rest of it is still
    // filled.
    return pool && !icon.isEmpty() ? pool->WeatherSpriteSearch(icon) : QUrl();
}

WeatherChildDaily rowOf(const QString &date, const QString &day, const QJsonObject &forecast)
{
    WeatherChildDaily row;
    row.GetData(date, day, iconOf(forecast), textOf(forecast, "temperatureMax"),
                textOf(forecast, "temperatureMin"), percent(forecast));
    return row;
}

const QString kDayLabels[7] = {QStringLiteral("(月)"), QStringLiteral("(火)"), QStringLiteral("(水)"),
                               QStringLiteral("(木)"), QStringLiteral("(金)"), QStringLiteral("(土)"),
                               QStringLiteral("(日)")};

// A picture address the app may download: https, with no user name or password in it.
bool isDownloadable(const QString &address)
{
    // Strict mode makes a malformed address invalid, where the default mode would try to repair
    // it.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}

} // namespace

WeatherPanelController::WeatherPanelController(QObject *parent)
    : QObject(parent), m_bands(new WeatherDayModel(this)), m_week(new WeatherDayModel(this))
{
}

QColor WeatherPanelController::classColor(const QString &weatherClass)
{
    if (weatherClass == QLatin1String("sunny"))
        return QColor(255, 242, 244);
    if (weatherClass == QLatin1String("snowy"))
        return QColor(224, 241, 244);
    if (weatherClass == QLatin1String("rainy"))
        return QColor(223, 242, 252);
    // The colour for "cloudy" and for any unknown class, the empty one included.
    return QColor(232, 228, 244);
}

QColor WeatherPanelController::backgroundColor() const
{
    return classColor(m_class);
}

QUrl WeatherPanelController::backgroundPicture() const
{
    // m_class goes into the file name, "sunny" giving bg_sunny.svg. It holds only what className()
    // returns or its initial "cloudy", so a new class needs its own background and character
    // files.
    return QUrl(QStringLiteral("qrc:/Lumora/screens/weather/images/bg_%1.svg").arg(m_class));
}

QUrl WeatherPanelController::characterPicture() const
{
    return QUrl(QStringLiteral("qrc:/Lumora/screens/weather/images/pirna_%1.svg").arg(m_class));
}

QString WeatherPanelController::currentReading() const
{
    if (!m_hasData)
        return QString();
    // Parts without a value are left out together with their label. With 21.5 and 10% the reading
    // ends in "気温21.5℃ 降水確率10%".
    QString reading = QStringLiteral("いまの天気 ") + m_summary;
    if (!m_temperature.isEmpty())
        reading += QStringLiteral(" 気温") + m_temperature + QStringLiteral("℃");
    if (!m_precipitation.isEmpty())
        reading += QStringLiteral(" 降水確率") + m_precipitation;
    return reading;
}

void WeatherPanelController::SetData()
{
    // The cached text goes through the same check as an answer. A refusal returns before any
    // member is touched, so an earlier fill stays on screen whole.
    const std::optional<QJsonObject> answer = WeatherForecast::usableAnswer(WeatherCache::cached());
    if (!answer) {
        DebugLog::Show(QStringLiteral("weather: nothing cached to show"));
        return;
    }
    const QJsonObject sky = WeatherForecast::darkSky(*answer);
    const QJsonObject now = sky.value(QLatin1String("currently")).toObject();
    m_summary = textOf(now, "summary");
    m_temperature = textOf(now, "temperature");
    m_precipitation = percent(now);
    m_class = WeatherForecast::className(
        WeatherForecast::weatherClass(now.value(QLatin1String("icon")).toString()));

    const QJsonObject hourly = sky.value(QLatin1String("hourly")).toObject();
    // There are three rows whatever the answer holds; a missing band keeps its labels and has
    // empty values. As the count stays the same, later fills update the rows in place.
    m_bands->replace({
        rowOf(QStringLiteral("朝"), QStringLiteral("5〜11時"),
              hourly.value(QLatin1String("5_11")).toObject()),
        rowOf(QStringLiteral("昼"), QStringLiteral("12〜17時"),
              hourly.value(QLatin1String("12_17")).toObject()),
        rowOf(QStringLiteral("夜"), QStringLiteral("18〜24時"),
              hourly.value(QLatin1String("18_24")).toObject()),
    });

    const QJsonObject clothes = sky.value(QLatin1String("temperature")).toObject();
    m_clothesTitle = textOf(clothes, "title");
    m_clothesComment = textOf(clothes, "comment");
    const QJsonObject uv = sky.value(QLatin1String("uv")).toObject();
    m_uvNumber = textOf(uv, "uv");
    m_uvTitle = textOf(uv, "title");
    m_uvComment = textOf(uv, "comment");

    // Tomorrow first: the answer's first day is today, which the bands show.
    const QJsonArray daily = sky.value(QLatin1String("daily")).toArray();
    // The dates are counted from the local clock's today, not read from the answer; entry i + 1 of
    // the answer is taken to be i + 1 days ahead.
    const QDate today = Engine::instance()->clock().localNow().date();
    QList<WeatherChildDaily> week;
    // Seven rows need eight entries, because entry 0 is skipped. A shorter answer gives fewer
    // rows: five entries make four, and an empty array makes none.
    for (int i = 0; i < 7 && i + 1 < daily.size(); ++i) {
        const QDate date = today.addDays(i + 1);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday and the labels start at 0, so Sunday
        // reads label 6.
        week.append(rowOf(QStringLiteral("%1/%2").arg(date.month()).arg(date.day()),
                          kDayLabels[date.dayOfWeek() - 1], daily.at(i + 1).toObject()));
    }
    m_week->replace(week);

    m_hasData = true;
    // The counter has to move before download() is called, since each request captures its value;
    // replies to earlier fills then no longer match.
    ++m_fill;
    // The old pictures go before the signals, so they are not shown beside the new advice.
    m_clothesPicture.clear();
    m_uvPicture.clear();
    emit picturesChanged();
    // Emitted once all the texts, the class and the rows are in place, so a handler reads values
    // of one and the same forecast.
    emit filled();
    // The downloads start after the clearing, so a fill cannot wipe a picture that it asked for
    // itself.
    download(QStringLiteral("clothes"), clothes.value(QLatin1String("link_file")).toString(),
             &WeatherPanelController::m_clothesPicture);
    download(QStringLiteral("uv"), uv.value(QLatin1String("link_file")).toString(),
             &WeatherPanelController::m_uvPicture);
}

// Fetches one block's picture and stores its address through the member pointer, which lets the
// clothing and UV blocks share this code. An empty address is skipped quietly, an unacceptable one
// is logged, and in both cases the picture stays empty.
void WeatherPanelController::download(const QString &block, const QString &address,
                                      QUrl WeatherPanelController::*picture)
{
    if (!RequestHelper::HasInstance() || address.isEmpty())
        return;
    if (!isDownloadable(address)) {
        qCWarning(lumoraLog, "weather: the %s picture's address is refused", qPrintable(block));
        return;
    }
    // The reply may come after this object is gone or has been filled again. The QPointer covers
    // the first case; comparing the captured counter with m_fill covers the second.
    RequestHelper::Instance()->CallRequestDownloadPicture(
        address, kPictureBox,
        [self = QPointer<WeatherPanelController>(this), fill = m_fill, block,
         picture](bool isDone, const DownloadedPicture &arrived) {
            // A failed picture leaves its block without one.
            if (!self || self->m_fill != fill || !isDone || arrived.image.isNull())
                return;
            // The picture is handed over under the block's name, and what comes back is the
            // address that QML draws.
            self->*picture = KeptPictures::of(Engine::instance()->qml(), QStringLiteral("weatherpicture"))
                                 .put(block, arrived.image);
            emit self->picturesChanged();
        });
}

void WeatherPanelController::PoweredByDarkSky()
{
    // An address that is empty or cannot be parsed opens nothing.
    const QUrl page(AppConfig::servers().URL_WEATHER_CREDIT);
    if (page.isValid())
        Engine::instance()->browser().openUrl(page);
}
