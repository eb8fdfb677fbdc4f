/*
 * Hands http and https addresses to the desktop and refuses others.
 */
#pragma once

#include "platform/devices/Browser.h"

class DesktopBrowser final : public Browser
{
public:
    bool openUrl(const QUrl &url) override;
};
