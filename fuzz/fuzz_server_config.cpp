// The --config file: read over the defaults and completed as the app does at start. Whatever
// the file holds, every address the app derives ends up set, and every transfer limit still lets
// a request through and still stops one.
#include "fuzz/FuzzSupport.h"
#include "platform/config/ServerConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::scratchPath(QStringLiteral("config.json"));
    if (!Fuzz::writeScratch(path, data, size))
        return 0;
    ServerConfig config;
    config.load(path);
    config.complete();
    for (const QString *derived :
         {&config.SV_URL, &config.SV_WEB, &config.API_URL, &config.CA_FILE, &config.URL_NEWS,
          &config.URL_CONTACT, &config.URL_CONTACT_BAG, &config.URL_HELP, &config.URL_PRIVACY,
          &config.URL_TERMS, &config.URL_BACKUP, &config.URL_STORE, &config.URL_COMIC, &config.URL_RADIO,
          &config.URL_HP, &config.URL_WEATHER_CREDIT})
        FUZZ_CHECK(!derived->isEmpty());
    const TransferLimits &limits = config.TRANSFER_LIMITS;
    for (const TransferLimit *limit : {&limits.api, &limits.picture, &limits.sound}) {
        FUZZ_CHECK(limit->maxBytes > 0);
        FUZZ_CHECK(limit->deadlineSeconds > 0);
    }
    // The stall timeout is set in whole milliseconds, where 0 means none.
    FUZZ_CHECK(int(limits.stallSeconds * 1000) > 0);
    FUZZ_CHECK(limits.downloadsInFlight > 0);
    return 0;
}
