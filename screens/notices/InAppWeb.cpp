/*
 * Connects the app to the web engine at three points: request headers, the app's own address
 * scheme and certificate errors. setHeaders fills one shared set, which the interceptor on the
 * default profile reads again for each request, so a change applies from the next request on.
 * prepare must run before the engine starts, attach before a web view is made, and watchTrust
 * after the item has created its inner view, since it looks for that view among the item's
 * children.
 */
#include "screens/notices/InAppWeb.h"

#include "net/tls/TlsTrust.h"
#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtWebEngineQuick/QQuickWebEngineProfile>
#include <QWebEngineCertificateError>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <unistd.h>

namespace {

const QByteArray kScheme = QByteArrayLiteral("lumora");

struct HeaderSet
{
    QUrl origin;
    InAppWeb::Headers headers;
};

HeaderSet &headerSet()
{
    static HeaderSet set;
    return set;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    // Scheme, host and port must all match: a plain http request to an https origin's host gets no
    // headers.
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(-1) == b.port(-1);
}

class HeaderInterceptor final : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        for (const auto &[name, value] : InAppWeb::headersFor(info.requestUrl()))
            info.setHttpHeader(name, value);
    }
};

// The page's messages are read where the web view reports the address; here they only end.
class MessageScheme final : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        // Failing the request ends the navigation, so the page that sent the message is not
        // replaced.
        job->fail(QWebEngineUrlRequestJob::RequestAborted);
    }
};

// Accepts a certificate that fails only for want of the configured CA: the chain must verify
// against the system's CAs plus that one, for the host asked for.
class TrustWatcher final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void certificateError(const QWebEngineCertificateError &error)
    {
        QWebEngineCertificateError answer = error;
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        // QSslCertificate::verify takes its CAs from the default configuration and has no
        // parameter for others. The configured one is therefore made the default for this call
        // only, then the previous one is put back so that other connections keep their settings.
        QSslConfiguration::setDefaultConfiguration(TlsTrust::configuration());
        const QList<QSslError> problems =
            QSslCertificate::verify(answer.certificateChain(), answer.url().host());
        QSslConfiguration::setDefaultConfiguration(before);
        if (problems.isEmpty()) {
            answer.acceptCertificate();
            return;
        }
        qCWarning(lumoraLog, "web view: refusing the certificate of %s: %s", qPrintable(answer.url().host()),
                  qPrintable(answer.description()));
        answer.rejectCertificate();
    }
};

// The engine's own view inside the web view item.
QObject *engineView(QQuickItem *item)
{
    // Searches the item tree breadth first and knows the view by its signal, so no private engine
    // type is needed. The result is null while the item has not made its view yet.
    QList<QQuickItem *> pending{item};
    while (!pending.isEmpty()) {
        QQuickItem *next = pending.takeFirst();
        if (next != item &&
            next->metaObject()->indexOfSignal("certificateError(QWebEngineCertificateError)") >= 0)
            return next;
        pending += next->childItems();
    }
    return nullptr;
}

void hookProfile()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QQuickWebEngineProfile *profile = QQuickWebEngineProfile::defaultProfile();
    // The profile does not take ownership of an interceptor; as its parent it deletes it.
    profile->setUrlRequestInterceptor(new HeaderInterceptor(profile));
    profile->installUrlSchemeHandler(kScheme, new MessageScheme(profile));
}

// The file names of the installed backends of Qt WebView.
QStringList backends()
{
    QStringList found;
    for (const QString &path : QCoreApplication::libraryPaths())
        found +=
            QDir(path + QStringLiteral("/webview")).entryList({QStringLiteral("*qtwebview_*")}, QDir::Files);
    return found;
}

bool hasModule()
{
    QQmlEngine probe;
    for (const QString &path : probe.importPathList())
        if (QFileInfo::exists(path + QStringLiteral("/QtWebView/qmldir")))
            return true;
    return false;
}

} // namespace

namespace InAppWeb {

void prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The engine's sandbox cannot start for root; as root it runs without, as it would refuse
    // to start otherwise.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QWebEngineUrlScheme scheme(kScheme);
    // With the path syntax everything after "lumora:" is plain path, so a message is not parsed
    // for a host or port.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool available()
{
    // The installed files are looked up once per run, while the environment variable below is read
    // at each call.
    static const QStringList installed = hasModule() ? backends() : QStringList();
    // QT_WEBVIEW_PLUGIN, when set, names the one backend Qt WebView may use.
    const QString wanted = qEnvironmentVariable("QT_WEBVIEW_PLUGIN");
    // The closing dot makes the name match whole: "webengine" fits "libqtwebview_webengine.so",
    // but "web" does not.
    for (const QString &file : installed)
        if (wanted.isEmpty() || file.contains(QStringLiteral("qtwebview_") + wanted + QLatin1Char('.')))
            return true;
    return false;
}

std::optional<QString> messageOf(const QUrl &address)
{
    if (address.scheme() != QLatin1String(kScheme))
        return std::nullopt;
    // The message is taken still encoded and decoded once: "lumora:open%20page" gives "open page".
    // Decoding after the split keeps an encoded "?" or "#" inside the message.
    const QByteArray encoded = address.toEncoded(QUrl::RemoveScheme);
    return QUrl::fromPercentEncoding(encoded.startsWith(':') ? encoded.mid(1) : encoded);
}

void setHeaders(const QUrl &origin, const Headers &headers)
{
    headerSet() = {origin, headers};
}

Headers headersFor(const QUrl &request)
{
    const HeaderSet &set = headerSet();
    // Until setHeaders has been called the set is empty, and no request gets extra headers.
    if (set.headers.isEmpty() || !sameOrigin(request, set.origin))
        return {};
    return set.headers;
}

void attach()
{
    // The scheme has to be registered before hookProfile touches the default profile, which brings
    // up the engine.
    prepare();
    hookProfile();
}

void watchTrust(QQuickItem *webView)
{
    QObject *view = webView ? engineView(webView) : nullptr;
    // Callers may repeat this at each load: a watcher already sitting under the view ends the
    // call, so an error is not answered twice.
    if (!view || view->findChild<TrustWatcher *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *watcher = new TrustWatcher(view);
    // The connection is made by signature text because the view is known only as a QObject;
    // engineView has checked that the signal exists.
    QObject::connect(view, SIGNAL(certificateError(QWebEngineCertificateError)), watcher,
                     SLOT(certificateError(QWebEngineCertificateError)));
}

} // namespace InAppWeb

#include "InAppWeb.moc"
