// One banner answer as a broken or hostile server may send it, read as the banner panel reads
// it: a slot shows a banner only under its own name, with texts within their bounds.
#include "fuzz/FuzzSupport.h"
#include "screens/notices/BannerList.h"

#include <QJsonArray>
#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList names{QStringLiteral("Banner1"), QStringLiteral("Banner2"),
                                   QStringLiteral("Banner3"), QStringLiteral("Banner4")};
    const QJsonObject answer = QJsonDocument::fromJson(Fuzz::bytes(data, size)).object();
    const QJsonObject body = answer.value(QLatin1String("data")).toObject();
    const auto asked = BannerList::read(body, names, QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    const QJsonArray list = body.value(QLatin1String("banner")).toArray();
    for (int i = 0; i < BannerList::kSlots; ++i) {
        if (asked[i].action != BannerList::Action::Show)
            continue;
        const QJsonValue position = list.at(i).toArray().at(0).toObject().value(QLatin1String("position"));
        FUZZ_CHECK(QStringLiteral("Banner") + position.toVariant().toString() == names.at(i));
        const TBanner &banner = asked[i].banner;
        FUZZ_CHECK(banner.url.size() <= BannerList::kMaxAddress);
        FUZZ_CHECK(banner.file_name.size() <= BannerList::kMaxAddress);
        FUZZ_CHECK(banner.redirect.size() <= BannerList::kMaxName);
        FUZZ_CHECK(banner.news_id.size() <= BannerList::kMaxName);
    }
    return 0;
}
