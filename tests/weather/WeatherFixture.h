#pragma once

// The talk's weather pieces on a test engine against the local server: the long-lived services,
// the asset pool with the weather lines and icons, the talk screen and its window, built by QML
// as the talk scene builds them.
#include "assets/AssetsPool.h"
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/Preferences.h"
#include "screens/weather/WeatherTalkAPI.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "talk/KnockWindowController.h"
#include "talk/LumoTalkController.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"
#include "ui/ErrorPopUpManager.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

struct WeatherFixture
{
    explicit WeatherFixture(LocalServer &server, QDateTime start = QDateTime(QDate(2026, 4, 1), QTime(9, 0)))
        : t(options(server, start))
    {
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
    }

    static TestEngine::Options options(LocalServer &server, const QDateTime &start)
    {
        TestEngine::Options o;
        o.start = start;
        o.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        o.servers.NODEJS_SERVER = server.chatUrl().toString();
        return o;
    }

    // Builds the scene's pieces and waits for the lines and icons; false when they do not come.
    bool open(bool waitForWeather = true)
    {
        t.services().popups().start();
        t.services().effects().start();
        t.services().state().start();
        t.services().requests().start();
        t.services().me().start();
        root = t.create(R"(
            Item {
                AssetsPool { id: assets; objectName: "pool" }
                WeatherTalkAPI { objectName: "weatherTalk"; pool: assets; onIconsComplete: talk.UpdateWeatherMessageData() }
                LumoTalkController { id: talk; objectName: "talk"; pool: assets }
                KnockWindowController { objectName: "knock" }
            })");
        if (!root)
            return false;
        pool = root->findChild<AssetsPool *>(QStringLiteral("pool"));
        weatherTalk = root->findChild<WeatherTalkAPI *>(QStringLiteral("weatherTalk"));
        talk = root->findChild<LumoTalkController *>(QStringLiteral("talk"));
        knock = root->findChild<KnockWindowController *>(QStringLiteral("knock"));
        log = std::make_unique<DatabaseHelper>();
        return !waitForWeather || pumpUntil([this] {
            return !pool->WeatherTalkNow.isEmpty() && !pool->WeatherIcons.icons().isEmpty() &&
                   pool->WeatherIcons.isComplete();
        });
    }

    // Moves the app's clock with the network running, until done or 10 s of wall time.
    bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 10000)
    {
        QElapsedTimer wall;
        wall.start();
        while (!done()) {
            if (wall.elapsed() > timeoutMs)
                return false;
            t.advance(0.02);
            QTest::qWait(5);
        }
        return true;
    }
    void pumpFor(double seconds)
    {
        for (double moved = 0; moved < seconds; moved += 0.02) {
            t.advance(0.02);
            QTest::qWait(2);
        }
    }

    void knockTwice()
    {
        knock->editorCheck();
        knock->editorCheck();
    }

    QStringList stored() const
    {
        QStringList lines;
        for (const ResultRow &row : log->findByCharaId(1).reversed())
            lines.append(row.text("chat_log"));
        return lines;
    }
    QList<BubbleTemplate> kinds() const
    {
        QList<BubbleTemplate> found;
        for (int row = 0; row < talk->bubbles()->rowCount(); ++row)
            found.append(talk->bubbles()->at(row).kind);
        return found;
    }

    TestEngine t;
    std::unique_ptr<QObject> root;
    AssetsPool *pool = nullptr;
    WeatherTalkAPI *weatherTalk = nullptr;
    LumoTalkController *talk = nullptr;
    KnockWindowController *knock = nullptr;
    std::unique_ptr<DatabaseHelper> log;
};

// The forecast requests the server saw since its answers were last cleared.
inline QJsonArray weatherRequests(LocalServer &server)
{
    QJsonArray found;
    for (const QJsonValue &r : server.admin("GET", "/weather/requests").object().value("data").toArray())
        if (r.toObject().value("endpoint").toString() == QLatin1String("weather"))
            found.append(r);
    return found;
}

// Weather lines for April mornings: a now line for rain with a comma, a future line for
// cloudy with two.
inline QJsonObject aprilMorningLines()
{
    const auto entry = [](const char *icon, const char *month, const char *time, const QString &message) {
        return QJsonObject{{"icon", icon}, {"month", month}, {"time", time}, {"message", message}};
    };
    const QJsonArray now = {entry("rain", "4", "morning", QStringLiteral("【名前】、雨だね,傘をもってね")),
                            entry("rain", "5", "morning", QStringLiteral("五月の雨")),
                            entry("snow", "4", "morning", QStringLiteral("雪だよ"))};
    const QJsonArray future = {
        entry("cloudy", "4", "morning", QStringLiteral("午後はくもり,すずしいね,【名前】またね")),
        entry("cloudy", "4", "lunch", QStringLiteral("ちがう帯"))};
    return QJsonObject{{"error", false},
                       {"message", ""},
                       {"data", QJsonObject{{"message", QJsonObject{{"now", now}, {"future", future}}}}}};
}

// A forecast of rain now and clouds in every later band.
inline QJsonObject rainyForecast()
{
    const QJsonObject cloudy{{"icon", "cloudy"}};
    const QJsonObject hourly{
        {"5_11", cloudy}, {"12_17", cloudy}, {"18_24", cloudy}, {"5_11_tomorrow", cloudy}};
    return QJsonObject{
        {"error", false},
        {"message", ""},
        {"data", QJsonObject{{"dark_sky", QJsonObject{{"currently", QJsonObject{{"icon", "rain"}}},
                                                      {"hourly", hourly}}}}}};
}
