/*
 * Builds the server configuration in two steps: load() lays the JSON file's values over the
 * members' defaults, and complete() then derives what is still empty from members already settled.
 * Run load() first, since complete() fills only empty members: called too early, it would derive
 * addresses from the default DOMAIN, and a later load() would not recompute them. When load()
 * returns false, no member has been touched.
 */
#include "platform/config/ServerConfig.h"

#include "platform/InstallLayout.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

bool ServerConfig::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("config: cannot read %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // A syntax error yields a null document, so this one test covers broken JSON as well as a
    // valid array at the root.
    if (!doc.isObject()) {
        qCritical("config: %s is not a JSON object (%s)", qPrintable(path), qPrintable(error.errorString()));
        return false;
    }
    const QJsonObject o = doc.object();
    // Null, numbers and other non-string values warn and leave the member alone, without failing
    // load(). An empty string is stored, and complete() then fills a derived member as if the file
    // had not named it.
    const auto take = [&o](const char *name, QString &member) {
        const QJsonValue value = o.value(QLatin1String(name));
        if (value.isString())
            member = value.toString();
        else if (!value.isUndefined())
            qWarning("config: %s must be a string; keeping its default", name);
    };
    take("DOMAIN", DOMAIN);
    take("SV_URL", SV_URL);
    take("SV_WEB", SV_WEB);
    take("API_URL", API_URL);
    take("NODEJS_SERVER", NODEJS_SERVER);
    take("CA_FILE", CA_FILE);
    take("PACKAGE_ID", PACKAGE_ID);
    take("URL_NEWS", URL_NEWS);
    take("URL_CONTACT", URL_CONTACT);
    take("URL_CONTACT_BAG", URL_CONTACT_BAG);
    take("URL_HELP", URL_HELP);
    take("URL_PRIVACY", URL_PRIVACY);
    take("URL_TERMS", URL_TERMS);
    take("URL_BACKUP", URL_BACKUP);
    take("URL_STORE", URL_STORE);
    take("URL_COMIC", URL_COMIC);
    take("URL_RADIO", URL_RADIO);
    take("URL_HP", URL_HP);
    take("URL_WEATHER_CREDIT", URL_WEATHER_CREDIT);
    take("LOCATION", LOCATION);
    take("BACKUP_DIR", BACKUP_DIR);
    const QJsonValue limits = o.value(QLatin1String("TRANSFER_LIMITS"));
    if (limits.isObject())
        TRANSFER_LIMITS.read(limits.toObject());
    else if (!limits.isUndefined())
        qWarning("config: TRANSFER_LIMITS must be an object; keeping its defaults");
    return true;
}

void ServerConfig::complete()
{
    const auto orDefault = [](QString &member, const QString &value) {
        if (member.isEmpty())
            member = value;
    };
    // Order matters: SV_URL comes first, then SV_WEB and API_URL, then the pages built on SV_WEB.
    // The parts are joined as plain text, so an SV_URL or SV_WEB given in the file must end in a
    // slash: "host" plus "api/2/" would read "hostapi/2/".
    orDefault(SV_URL, QStringLiteral("https://") + DOMAIN + QLatin1Char('/'));
    orDefault(SV_WEB, SV_URL);
    orDefault(API_URL, SV_URL + QStringLiteral("api/2/"));
    orDefault(CA_FILE, InstallLayout::find(QStringLiteral("certs/ca.pem")));
    orDefault(URL_NEWS, SV_WEB + QStringLiteral("html/news.php?os=0"));
    orDefault(URL_CONTACT, SV_WEB + QStringLiteral("html/contact.php?os=0"));
    orDefault(URL_CONTACT_BAG, SV_WEB + QStringLiteral("html/contact-bag.php?os=0"));
    orDefault(URL_HELP, SV_WEB + QStringLiteral("html/help2.5.php?os=0"));
    orDefault(URL_PRIVACY, SV_WEB + QStringLiteral("html/privacy-policy.php?os=0"));
    orDefault(URL_TERMS, SV_WEB + QStringLiteral("html/terms-of-use.php?os=0"));
    orDefault(URL_BACKUP, SV_WEB + QStringLiteral("html/backup.php?os=0"));
    orDefault(URL_STORE, QStringLiteral("market://details?id=") + PACKAGE_ID);
    orDefault(URL_COMIC, SV_WEB + QStringLiteral("html/lumora.php"));
    orDefault(URL_RADIO, SV_WEB + QStringLiteral("html/lumora-channel.php"));
    orDefault(URL_WEATHER_CREDIT, SV_WEB + QStringLiteral("html/weather-credit.php?os=0"));
    orDefault(URL_HP,
              SV_WEB +
                  QStringLiteral(
                      "html/lumora.php?utm_source=lumora_app&utm_medium=talk_menu&utm_campaign=menu_home"));
}
