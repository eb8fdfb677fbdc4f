#pragma once

#include <QString>
#include <QVariantMap>

class AppInfo;

// The user's details that the contact pages are sent, and every page of the run after them.
namespace HeaderWebView {

// The record: the nickname and the birthday as Base64 of their UTF-8, the free storage in
// whole megabytes.
QVariantMap record(const QString &uuid, const QString &name, const QString &birthday, const AppInfo &app);

// Builds the record from the stored profile and keeps it for the in-app pages.
void keep();

} // namespace HeaderWebView
