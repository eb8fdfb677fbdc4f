#pragma once

#include "platform/config/TransferLimits.h"

#include <QNetworkRequest>
#include <QString>

class QNetworkReply;

// Every request to the operator's servers goes out bounded: the configured TLS trust, a stall
// timeout, a size cap and a deadline for the whole transfer. A reply past its cap or deadline is
// aborted, so it finishes with an error and its caller takes the failure path, and so is a
// redirect away from the host asked and the configured servers.
namespace BoundedTransfer {

// The limits of the running app's configuration.
const TransferLimits &limits();

// A request to url with the app's TLS trust and the stall timeout.
QNetworkRequest request(const QUrl &url);
// Cuts the reply once it brings more than limit.maxBytes, runs past its deadline or is redirected
// elsewhere than its own host or the configured servers; lets other redirects through.
void watch(QNetworkReply *reply, const TransferLimit &limit);
// Why the watch cut the reply; empty when it did not.
QString cutReason(const QNetworkReply *reply);
// The transfer ended without any error (an HTTP error status is one) and was not cut.
bool succeeded(const QNetworkReply *reply);
// The server answered in full: a status line came, the transfer was not cut and did not break.
// An HTTP error status still counts as an answer.
bool answered(const QNetworkReply *reply);

} // namespace BoundedTransfer
