/*
 * Passes http and https addresses to the desktop and refuses other schemes.
 */
#pragma once

#include "Browser.h"

class DesktopBrowser final : public Browser
{
public:
    bool openUrl(const QUrl &url) override;
};
