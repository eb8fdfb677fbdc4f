#pragma once

#include "platform/config/ServerConfig.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QDateTime;

// App-wide flags, constants and configuration values. One instance per run, made by the
// composition root; the static members reach it.
class AppConfig final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    // The server said "maintenance", or the maintenance countdown ran out.
    Q_PROPERTY(bool isMaintance READ isMaintance NOTIFY flagsChanged)
    // The server said "update-version", or the update countdown ran out.
    Q_PROPERTY(bool isUpdate READ isUpdate NOTIFY flagsChanged)
    // Debug logging and the debug display are on.
    Q_PROPERTY(bool isDebug READ isDebug CONSTANT)
public:
    explicit AppConfig(ServerConfig servers, bool debug = false, QObject *parent = nullptr);
    ~AppConfig() override;

    static AppConfig *instance();

    static bool isMaintance();
    static bool isUpdate();
    static bool isDebug();
    static void setMaintance(bool on);
    static void setUpdate(bool on);

    static QString GetOS() { return QStringLiteral("0"); }
    static QString GetVersion();
    static QString GetApiVersion() { return QStringLiteral("2"); }
    static QDateTime GetDateTimeFormat(const QString &text);
    // The answer check for answers that arrive outside the request layer: the request layer,
    // connected by the composition root, sets the flags from the answer's message and opens the
    // maintenance or update popup.
    static void CheckMaintanceOrUpdate(const QString &text);

    static const ServerConfig &servers();

    static inline const QString MAINTANCE = QStringLiteral("maintenance");
    static inline const QString UPDATE = QStringLiteral("update-version");

    // API paths, appended to SV_URL.
    static inline const QString API_STATUS_APP = QStringLiteral("api/2/maintenance/status.php");
    static inline const QString API_USER = QStringLiteral("api/2/user/user.php");
    static inline const QString API_DATA = QStringLiteral("api/2/data/data.php");
    static inline const QString API_USER_PASSWD = QStringLiteral("api/2/t_user_password.php");
    static inline const QString API_USER_AD = QStringLiteral("api/2/t_user_ad.php");
    static inline const QString API_DOWNLOAD = QStringLiteral("api/2/download.php");
    static inline const QString API_TOTAL_WEATHER = QStringLiteral("api/2/weather/weather.php");
    static inline const QString API_WEATHER_TALK = QStringLiteral("api/2/weather/message.php");
    static inline const QString API_WEATHER_ICON = QStringLiteral("api/2/weather/icon.php");
    static inline const QString API_MEMO_BG = QStringLiteral("api/2/memo_background/memo_background.php");
    static inline const QString API_TOTAL_NEWS = QStringLiteral("api/2/news/total.php");
    static inline const QString API_TOTAL_BANNER = QStringLiteral("api/2/banner/banner.php");
    static inline const QString API_CHAT_BANNERS = API_TOTAL_BANNER;
    static inline const QString API_NG_WORDS = QStringLiteral("api/2/ng_word/ng_word.php");
    static inline const QString API_REMOTE_MESSAGE =
        QStringLiteral("api/2/remote_message/remote_message.php");

    // Analytics event names.
    static inline const QString EVENT_USE_STAMP = QStringLiteral("use_stamp");
    static inline const QString EVENT_USE_SEAL = QStringLiteral("use_seal");
    static inline const QString EVENT_USE_BACKGROUND = QStringLiteral("use_background");
    static inline const QString EVENT_OPEN_ALARM = QStringLiteral("openScene_alarm");
    static inline const QString EVENT_OPEN_OSHIRASE = QStringLiteral("openScene_oshirase");
    static inline const QString EVENT_OPEN_SCHEDULE = QStringLiteral("openScene_schedule");
    static inline const QString EVENT_OPEN_WEATHER = QStringLiteral("openScene_weather");
    static inline const QString EVENT_CLICK_ITEM_OSHIRASE = QStringLiteral("onClick_item_oshirase");
    static inline const QString EVENT_CLICK_BANNER = QStringLiteral("onClick_banner");
    static inline const QString EVENT_CLICK_WEB = QStringLiteral("onClick_web");
    static inline const QString EVENT_CLICK_RADIO = QStringLiteral("onClick_radio");
    static inline const QString EVENT_CLICK_MANGA = QStringLiteral("onClick_manga");
    static inline const QString EVENT_CLICK_KNOCK = QStringLiteral("onClick_knock");

    // The full address of an API path.
    static QString url(const QString &path);

signals:
    void flagsChanged();
    // An answer that arrived outside the request layer waits for its check.
    void answerToCheck(const QString &text);

private:
    ServerConfig m_servers;
    bool m_debug;
    bool m_maintance = false;
    bool m_update = false;
};
