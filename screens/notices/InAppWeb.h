#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

// The platform's embedded web view behind the in-app pages: here Qt WebView on Qt WebEngine.
// The pages talk to the app by loading "lumora:<message, URI-encoded>"; the engine answers that
// address itself, so the page stays where it is.
class QQuickItem;

namespace InAppWeb {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// Before the first web view of the run: what the engine needs to start here (no sandbox when
// the app runs as root, which the engine refuses) and the app's own address scheme.
void prepare();

// Whether a web view can be made here: the QML module and a backend of Qt WebView are installed
// (QT_WEBVIEW_PLUGIN, when set, names the backend to use).
bool available();

// The message a page sends by loading the address, if it is one.
std::optional<QString> messageOf(const QUrl &address);

// The extra request headers, sent only with requests to the operator's web server (origin):
// they carry the user's details, which no other site is to see.
void setHeaders(const QUrl &origin, const Headers &headers);
Headers headersFor(const QUrl &request);

// Before a web view is made: the engine's hooks for the headers and the app's scheme.
void attach();
// Trusts the configured CA for the operator's certificates in the web view item's engine view,
// once the item has made it (its first load).
void watchTrust(QQuickItem *webView);

} // namespace InAppWeb
