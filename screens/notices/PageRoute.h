#pragma once

#include <QUrl>

// Where a page goes: into the in-app web view where one runs here; else to the device's browser,
// which is asked at once.
namespace PageRoute {

enum class Shown
{
    InApp,     // the caller shows it in its web view
    InBrowser, // the browser took it
    Nowhere    // neither could: the user is to be told
};

Shown route(const QUrl &address);

} // namespace PageRoute
