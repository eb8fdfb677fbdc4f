/*
 * Links the engine's analytics and push services to the rest of the app. start() asks once whether
 * the service can run, and only a positive answer connects the push signals; from then on tokens
 * go to the PushTokenOwner and one value of a message goes to the preferences. The static usage
 * reporters take a shorter path, through report() straight to the engine, and need neither a
 * reporter object nor that answer.
 */
#include "platform/AnalyticsReporter.h"

#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/devices/Analytics.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

#include <QMetaEnum>

namespace {

// Reaches the service through Engine::instance(), which is null before the engine is built and
// after it is gone, so usage events may be reported only while an engine lives.
void report(const QString &event, const QVariantMap &parameters = {})
{
    Engine::instance()->analytics().logEvent(event, parameters);
}

// A push token lets a server reach this device; the log keeps only enough to tell tokens apart.
QString tokenForLog(const QString &token)
{
    constexpr int kShown = 8;
    // A token of eight characters or fewer is logged whole; "abcdefghij" becomes "abcdefgh…".
    return token.size() > kShown ? token.left(kShown) + QStringLiteral("…") : token;
}

} // namespace

// The token owner is kept by reference, so it must outlive this object.
AnalyticsReporter::AnalyticsReporter(PushTokenOwner &tokens, QObject *parent)
    : QObject(parent), m_tokens(tokens)
{
    Register(this);
}

AnalyticsReporter::~AnalyticsReporter()
{
    Unregister(this);
}

void AnalyticsReporter::start()
{
    if (m_started)
        return;
    // Set before the question is asked and not cleared again, so even a failed readiness check is
    // not repeated by another start().
    m_started = true;
    Engine::instance()->analytics().setCollectionEnabled(true);
    PushService &push = Engine::instance()->pushService();
    // Connected before checkReadiness(), so that an answer given during that call is not lost. The
    // connection ends with the first answer; a later one would connect the push signals twice, and
    // each token and message would be handled twice.
    connect(&push, &PushService::readinessChecked, this, &AnalyticsReporter::readinessChecked,
            Qt::SingleShotConnection);
    push.checkReadiness();
}

void AnalyticsReporter::readinessChecked(PushService::Readiness readiness)
{
    // Kept before the branch, so dependencyStatus() also tells why the service could not start.
    m_dependencyStatus = readiness;
    if (readiness != PushService::Readiness::Available) {
        // valueToKey() gives null for a value outside the enum; the text then simply ends after
        // the colon.
        DebugLog::ShowError(
            QStringLiteral("Could not resolve all dependencies: ") +
            QString::fromLatin1(QMetaEnum::fromType<PushService::Readiness>().valueToKey(int(readiness))));
        return;
    }
    Engine::instance()->analytics().setCollectionEnabled(true);
    m_serviceInitialized = true;
    DebugLog::Show(QStringLiteral("analytics and push messaging are ready"));
    PushService &push = Engine::instance()->pushService();
    connect(&push, &PushService::tokenReceived, this, &AnalyticsReporter::OnTokenReceived);
    connect(&push, &PushService::messageReceived, this, &AnalyticsReporter::OnMessageReceived);
}

void AnalyticsReporter::OnTokenReceived(const QString &token)
{
    DebugLog::Show(QStringLiteral("Received Registration Token: ") + tokenForLog(token));
    // A token that is already held stops here, so a repeated delivery does not register the device
    // again.
    if (token == m_tokens.deviceToken())
        return;
    m_tokens.takeNewToken(token);
}

void AnalyticsReporter::OnMessageReceived(const QVariantMap &data)
{
    DebugLog::Show(QStringLiteral("Received a new message"));
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        DebugLog::Show(it.key() + QStringLiteral(": ") + it.value().toString());
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        // Map keys are unique, so at most one entry matches. A message without this key leaves the
        // value kept earlier untouched.
        if (it.key() == CorvelValueKey) {
            Preferences &prefs = Engine::instance()->preferences();
            prefs.setString(CorvelValueKey, it.value().toString());
            prefs.save();
            break;
        }
    }
}

void AnalyticsReporter::AnalyticOnClickBanner(const QString &name)
{
    report(AppConfig::EVENT_CLICK_BANNER, {{QStringLiteral("name"), name}});
}
void AnalyticsReporter::AnalyticsUseStamp(int id)
{
    // The id travels as text: 12 is sent as "12".
    report(AppConfig::EVENT_USE_STAMP, {{QStringLiteral("stamp_id"), QString::number(id)}});
}
void AnalyticsReporter::AnalyticsOpenSchedule()
{
    // Events without details go out with the empty map that report() takes by default.
    report(AppConfig::EVENT_OPEN_SCHEDULE);
}
void AnalyticsReporter::AnalyticsUseSeal(const QString &seal)
{
    report(AppConfig::EVENT_USE_SEAL, {{QStringLiteral("name"), seal}});
}
void AnalyticsReporter::AnalyticsOpenAlarm()
{
    report(AppConfig::EVENT_OPEN_ALARM);
}
void AnalyticsReporter::AnalyticsOpenOshirase()
{
    report(AppConfig::EVENT_OPEN_OSHIRASE);
}
void AnalyticsReporter::AnalyticsOpenWEATHER()
{
    report(AppConfig::EVENT_OPEN_WEATHER);
}
void AnalyticsReporter::AnalyticsItemOshirase()
{
    report(AppConfig::EVENT_CLICK_ITEM_OSHIRASE);
}
void AnalyticsReporter::AnalyticsUseBackground(int id)
{
    report(AppConfig::EVENT_USE_BACKGROUND, {{QStringLiteral("background_id"), QString::number(id)}});
}
void AnalyticsReporter::AnalyticsOnClickWEB()
{
    report(AppConfig::EVENT_CLICK_WEB);
}
void AnalyticsReporter::AnalyticsOnClickRADIO()
{
    report(AppConfig::EVENT_CLICK_RADIO);
}
void AnalyticsReporter::AnalyticsOnClickMANGA()
{
    report(AppConfig::EVENT_CLICK_MANGA);
}
void AnalyticsReporter::AnalyticsOnClickKNOCK()
{
    report(AppConfig::EVENT_CLICK_KNOCK);
}
