#pragma once

#include <QSslConfiguration>
#include <QString>

// The TLS settings of every connection to the operator's servers: the system's trusted CAs plus
// the CA certificate the configuration names. Certificates are always verified.
namespace TlsTrust {

// The configuration for the CA file of the running app's configuration.
QSslConfiguration configuration();
// The configuration with the certificates of the given PEM file added; a missing or empty file
// adds nothing (and says so in the log). Each file is read and parsed once per run: every
// request of the app asks for it, and parsing the CA each time cost a large share of the main
// thread.
QSslConfiguration configurationWith(const QString &caFile);

} // namespace TlsTrust
