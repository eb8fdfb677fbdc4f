#pragma once

#include "platform/config/TransferLimits.h"

#include <QString>

// Where the operator's servers are and what the app trusts, read from the --config file. Every
// member keeps a default that points at the local operator server.
struct ServerConfig
{
    QString DOMAIN = QStringLiteral("127.0.0.1:3001");
    QString SV_URL;  // "https://" + DOMAIN + "/"
    QString SV_WEB;  // the web pages' root, the same server by default
    QString API_URL; // SV_URL + "api/2/"
    QString NODEJS_SERVER = QStringLiteral("wss://127.0.0.1:3000");
    QString CA_FILE; // an extra CA certificate to trust; the shipped certs/ca.pem by default
    QString PACKAGE_ID = QStringLiteral("jp.lumora.app");
    QString URL_NEWS, URL_CONTACT, URL_CONTACT_BAG, URL_HELP, URL_PRIVACY, URL_TERMS, URL_BACKUP;
    QString URL_STORE; // the app's page in the app store ("market://details?id=" + PACKAGE_ID)
    // The character's pages that the talk menu opens in the browser; URL_HP is her page with
    // the query keys that tell where the visit came from.
    QString URL_COMIC, URL_RADIO, URL_HP;
    // The weather data provider's attribution page, opened from the weather screen.
    QString URL_WEATHER_CREDIT;
    // Where the weather is asked for: "lat,lon" of a fixed point, or "device" for the platform's
    // positioning source. Empty: a fixed point in Tokyo.
    QString LOCATION;
    // The desktop's backup drive folder; empty: one inside the data folder.
    QString BACKUP_DIR;
    // Size caps, deadlines and downloads in flight of the requests; an object of numbers.
    TransferLimits TRANSFER_LIMITS;

    // Reads the JSON object at path over the defaults; false (and the defaults kept) when the
    // file cannot be read or is not a JSON object.
    bool load(const QString &path);
    // Fills the members derived from others that the file left empty.
    void complete();
};
