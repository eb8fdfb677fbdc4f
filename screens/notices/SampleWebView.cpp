/*
 * Runs one in-app page from opening to closing. showUrl turns a page name or web address into a
 * loadable url, registers the app's headers for its origin and opens the view. The view's load
 * reports then come to loadingChanged, which hands message addresses to handleMessage and lets
 * real loads move the curtains. Closing goes through the "close" message and ends in
 * closed(state), while dismiss ends the page without that signal. The open flag, the two curtains
 * and the pending popup routine are shared by these paths.
 */
#include "screens/notices/SampleWebView.h"

#include "net/status/DataManager.h"
#include "platform/AnalyticsReporter.h"
#include "platform/DebugLog.h"
#include "platform/devices/AppInfo.h"
#include "platform/devices/Browser.h"
#include "platform/devices/ScreenMetrics.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/InstallLayout.h"
#include "screens/notices/InAppWeb.h"
#include "screens/notices/PageRoute.h"
#include "sound/CorvelSoundEffectPlayer.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// WebView.LoadStatus.
enum LoadStatus
{
    // loadingChanged compares the view's plain status number with these, so the values must stay
    // equal to the view's.
    LoadStarted = 0,
    LoadStopped = 1,
    LoadSucceeded = 2,
    LoadFailed = 3
};

// Everything after the equals sign is the address, including any further "&" or "=".
const QString kBrowser = QStringLiteral("browser?url=");

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

// The contact header record, kept by the contact page for every later page of the run.
InAppWeb::Headers headerRecord()
{
    static const QList<QPair<QString, QByteArray>> names = {
        {QStringLiteral("uuid"), "Uuid"},          {QStringLiteral("user_name"), "Username"},
        {QStringLiteral("birth_day"), "Birthday"}, {QStringLiteral("name_device"), "Namedevice"},
        {QStringLiteral("version"), "Version"},    {QStringLiteral("app_version"), "AppVersion"},
        {QStringLiteral("storage"), "Storage"},
    };
    InAppWeb::Headers headers;
    const DataManager *shared = DataManager::Instance();
    // Without a record no header is sent. Once it holds anything, every header in the table is
    // sent, with an empty value for a missing field.
    if (!shared || shared->headerWebView.isEmpty())
        return headers;
    for (const auto &[field, header] : names)
        headers.append({header, shared->headerWebView.value(field).toString().toUtf8()});
    return headers;
}

// Replaces the copy whole, so a page never loads half old and half new.
bool copyInto(const QString &from, const QString &to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile writes to a temporary file that takes the target's place only on commit. After a
    // short write commit is not reached, and the earlier copy stays.
    return target.write(source.readAll()) == source.size() && target.commit();
}

void effect(void (CorvelSoundEffectPlayer::*op)())
{
    CorvelSoundEffectPlayer::Play(op);
}

} // namespace

SampleWebView::SampleWebView(QObject *parent) : QObject(parent) {}

QUrl SampleWebView::loadable(const QString &url)
{
    // Spaces are encoded before parsing because strict mode would make the whole url invalid over
    // one.
    QString text = url;
    return QUrl(text.replace(QLatin1Char(' '), QStringLiteral("%20")), QUrl::StrictMode);
}

int SampleWebView::marginFor(double screenHeight, double safeHeight)
{
    // Half of the height the safe area leaves out: 800 against 740 gives 30. The difference is cut
    // to a whole number before it is halved, so 61 gives 30 as well. With no inset the margin is
    // 50.
    if (safeHeight < screenHeight)
        return int(screenHeight - safeHeight) / 2;
    return 50;
}

void SampleWebView::setState(int state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

QString SampleWebView::loadedScript() const
{
    // A script's value is its last expression, so running this one returns the "ua=" text.
    return QStringLiteral("document.body.style.background = '#FFF2F4'; 'ua=' + navigator.userAgent;");
}

QUrl SampleWebView::localCopy(const QString &name, const QString &assets, const QString &dataFolder)
{
    // Only a bare name: one from a page or a server never reaches another folder.
    static const QRegularExpression plainPage(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_. -]*\\.html$"));
    // No slash can match and the first character cannot be a dot, so "../a.html" is refused while
    // "help 2.html" passes.
    if (!plainPage.match(name).hasMatch()) {
        qCWarning(lumoraLog, "web view: %s is not a page of the app", qPrintable(name));
        return {};
    }
    // Drops ".html", five characters: "help.html" gives "help", and so "help.jpg", "help.png" and
    // "help.js".
    const QString stem = name.chopped(5);
    // These companions are optional: a missing one is skipped, and a failed copy does not stop the
    // page. Only the page's own copy decides the result.
    for (const QString extension : {QStringLiteral(".jpg"), QStringLiteral(".png"), QStringLiteral(".js")}) {
        const QString file = stem + extension;
        if (QFile::exists(assets + QLatin1Char('/') + file))
            copyInto(assets + QLatin1Char('/') + file, dataFolder + QLatin1Char('/') + file);
    }
    const QString page = dataFolder + QLatin1Char('/') + name;
    if (!copyInto(assets + QLatin1Char('/') + name, page)) {
        qCWarning(lumoraLog, "web view: the app's page %s could not be copied", qPrintable(name));
        return {};
    }
    return QUrl::fromLocalFile(page);
}

void SampleWebView::showUrl(const QString &url)
{
    // Whatever does not begin with "http" is taken for the name of a shipped page.
    const QUrl address = url.startsWith(QLatin1String("http"))
                             ? loadable(url)
                             : localCopy(url, InstallLayout::find(QStringLiteral("pages")),
                                         Engine::instance()->appInfo().dataFolder());
    // Both helpers end here when they fail, as an empty or invalid url is neither web nor local.
    // Nothing is changed or emitted then, so a page already open stays.
    if (!isWebAddress(address) && !address.isLocalFile()) {
        qCWarning(lumoraLog, "web view: refusing to load %s", qPrintable(url));
        return;
    }
    const ScreenMetrics &screen = Engine::instance()->screenMetrics();
    // Set before openChanged goes out, since address, open and topMargin all share that signal.
    m_topMargin = marginFor(screen.screenSize().height(), screen.safeArea().height());
    // Path, query and fragment are removed, so the headers are registered for the origin and not
    // for this one page.
    const QUrl origin = address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    InAppWeb::setHeaders(origin, headerRecord());
    // A page shown elsewhere still goes through "close", so the hosting screen receives
    // closed(state) even though no view was opened here.
    if (PageRoute::route(address) != PageRoute::Shown::InApp) {
        handleMessage(QStringLiteral("close"));
        return;
    }
    InAppWeb::attach();
    m_address = address;
    m_open = true;
    // The grey curtain goes up before the view appears; "finish" or the end of the load lifts it.
    setCurtains(true, false);
    emit openChanged();
}

void SampleWebView::loadingChanged(const QUrl &url, int status, const QString &error)
{
    if (const std::optional<QString> message = InAppWeb::messageOf(url)) {
        // Each message is one load of its address, which ends (stopped or failed) once.
        if (status != LoadStarted) {
            DebugLog::Show(QStringLiteral("CallFromJS[") + *message + QLatin1Char(']'));
            handleMessage(*message);
        }
        // Returns for the start as well, so the status of a message load never reaches the switch
        // below.
        return;
    }
    switch (status) {
    case LoadStarted:
        DebugLog::Show(QStringLiteral("CallOnStarted[") + url.toDisplayString() + QLatin1Char(']'));
        break;
    case LoadSucceeded:
        DebugLog::Show(QStringLiteral("CallOnLoaded[") + url.toDisplayString() + QLatin1Char(']'));
        // Pages not of the operator's never say "finish": the end of the load lifts the curtain.
        setCurtains(false, m_popup);
        break;
    case LoadFailed:
        qCWarning(lumoraLog, "web view: CallOnError[%s]", qPrintable(error));
        // A failed load lifts the grey curtain too, or it would stay over the error. The popup
        // curtain is left as it is.
        setCurtains(false, m_popup);
        break;
    // A stopped load leaves the curtains alone.
    default:
        break;
    }
}

void SampleWebView::handleMessage(const QString &message)
{
    // The checks below are independent, but their texts differ, so a message matches one at most;
    // an unknown message does nothing.
    if (message.startsWith(kBrowser)) {
        AnalyticsReporter::AnalyticsItemOshirase();
        const QUrl outside(message.mid(kBrowser.size()), QUrl::StrictMode);
        // Only web addresses leave for the browser; the page stays open.
        if (isWebAddress(outside))
            Engine::instance()->browser().openUrl(outside);
        else
            qCWarning(lumoraLog, "web view: the page asked to open a non-web address; ignored");
    }
    if (message == QLatin1String("close")) {
        // Both values are copied before anything changes, because closed must carry the state the
        // page had. With state 1, setState(0) runs first and the signal still carries 1.
        const int state = m_state;
        const bool wasOpen = m_open;
        m_open = false;
        m_hidePopup.stop();
        setCurtains(false, false);
        if (state == -1)
            effect(&CorvelSoundEffectPlayer::PlayReturnBtn);
        if (state == 1)
            setState(0);
        // openChanged is sent only if a view was open, but closed is sent every time; showUrl
        // relies on that for pages shown elsewhere.
        if (wasOpen)
            emit openChanged();
        emit closed(state);
    }
    if (message == QLatin1String("start")) {
        effect(&CorvelSoundEffectPlayer::PlayPopOpen);
        // Stops a hide still waiting from an earlier "end" or "click", which would otherwise take
        // the curtain off the new popup.
        m_hidePopup.stop();
        setCurtains(m_gray, true);
    }
    if (message == QLatin1String("end")) {
        effect(&CorvelSoundEffectPlayer::PlayPopClose);
        // The handle is kept so that "start", "close" or dismiss can stop the hide during its 0.2
        // seconds.
        m_hidePopup = Engine::instance()->frames().start(hidePopupLater(), this);
    }
    if (message == QLatin1String("click")) {
        effect(&CorvelSoundEffectPlayer::PlayClick);
        m_hidePopup = Engine::instance()->frames().start(hidePopupLater(), this);
    }
    if (message == QLatin1String("finish"))
        setCurtains(false, m_popup);
}

void SampleWebView::watch(QQuickItem *view)
{
    InAppWeb::watchTrust(view);
}

void SampleWebView::close()
{
    handleMessage(QStringLiteral("close"));
}

void SampleWebView::dismiss()
{
    // The same clean-up as "close", but with no sound, no change of state and no closed signal. A
    // second call emits nothing.
    m_hidePopup.stop();
    setCurtains(false, false);
    if (std::exchange(m_open, false))
        emit openChanged();
}

Routine SampleWebView::hidePopupLater()
{
    co_await wait(0.2);
    // m_gray is read after the wait, so a load that began or ended meanwhile keeps its own curtain
    // state.
    setCurtains(m_gray, false);
}

void SampleWebView::setCurtains(bool gray, bool popup)
{
    // Both flags share one signal, so they are compared and set together.
    if (m_gray == gray && m_popup == popup)
        return;
    m_gray = gray;
    m_popup = popup;
    emit curtainsChanged();
}
