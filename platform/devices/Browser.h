#pragma once

#include <QUrl>

// Opens an address in the device's browser, outside the app.
class Browser
{
public:
    virtual ~Browser() = default;
    virtual bool openUrl(const QUrl &url) = 0;
};
