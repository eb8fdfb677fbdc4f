#pragma once

#include "assets/bundles/Downloads.h"

#include <functional>

// Asks the server which asset bundles exist.
class DownloadAPI
{
public:
    using Callback = std::function<void(bool success, const Downloads &downloads)>;
    // POST download.php with the user's uuid when there is one; (false, none) on a transfer
    // error or an answer that is no list.
    void RequestAll(Callback callback);
};
