/*
 * Holds what one banner slot shows and decides where a tap on it leads. GetData stores the targets
 * before it starts the download, so a tap works whether or not the picture came. A request number
 * ties each arriving picture to the call that asked for it. BannerClick chooses between the
 * browser, the notices and a listed screen, and only logs other targets.
 */
#include "screens/notices/BannerChild.h"

#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/AnalyticsReporter.h"
#include "platform/DebugLog.h"
#include "platform/devices/Browser.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "ui/KeptPictures.h"

#include <QPointer>

namespace {

const QString kBrowser = QStringLiteral("Browser");
const QString kNotice = QStringLiteral("Oshirase");
// kNotice is compared with the banner's target while this one is the scene that gets loaded; the
// spellings differ, so neither can replace the other.
const QString kNoticeScene = QStringLiteral("Osirase");

// A picture address the app may download: https, with no user name or password in it.
bool isDownloadable(const QString &address)
{
    // Strict parsing rejects a malformed address instead of repairing it.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}

} // namespace

bool BannerChild::opensOverTalk(const QString &scene)
{
    // The start scenes and the talk itself would replace or double what the user is in.
    static const QStringList screens{
        QStringLiteral("Schedule"),   QStringLiteral("Alarm"),
        QStringLiteral("Memo"),       QStringLiteral("Weather"),
        QStringLiteral("Background"), QStringLiteral("UserSetting"),
        QStringLiteral("DataBackup"), kNoticeScene,
    };
    // A listed name must also be registered, so a screen without a scene is refused before
    // loading.
    return screens.contains(scene) && Engine::instance()->scenes().isRegistered(scene);
}

bool BannerChild::isBrowsable(const QUrl &address)
{
    // Plain http passes here, unlike for pictures; a mailto address or one without a host does
    // not.
    return address.isValid() &&
           (address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http")) &&
           !address.host().isEmpty();
}

BannerChild::BannerChild(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

void BannerChild::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void BannerChild::GetData(const QString &urlWeb, const QString &urlImage, const QString &gotoScene,
                          const QString &newsId)
{
    m_urlWeb = urlWeb;
    m_gotoScene = gotoScene;
    m_newsId = newsId;
    // Raised before the early returns, so a new banner without a usable picture also cancels the
    // earlier download. If call 1 is still loading when call 2 comes, the answer to 1 finds
    // m_request at 2 and is dropped.
    const int request = ++m_request;
    if (!RequestHelper::HasInstance())
        return;
    if (!isDownloadable(urlImage)) {
        DebugLog::ShowWarning(QStringLiteral("banners: %1 has no picture to download").arg(objectName()));
        return;
    }
    RequestHelper::Instance()->CallRequestDownloadPicture(
        urlImage, kPictureBox,
        [self = QPointer<BannerChild>(this), request](bool isDone, const DownloadedPicture &arrived) {
            // The slot may be destroyed during the download, so self is tested before it is used.
            if (!self || self->m_request != request || !isDone || arrived.image.isNull())
                return;
            self->m_picture = KeptPictures::of(Engine::instance()->qml(), QStringLiteral("bannerpicture"))
                                  .put(self->objectName(), arrived.image);
            emit self->pictureChanged();
            // Emitted last: the panel counts this signal and may open on it, and the picture is in
            // place by then.
            emit self->loaded();
        });
}

void BannerChild::BannerClick()
{
    AnalyticsReporter::AnalyticOnClickBanner(objectName());
    if (m_gotoScene == kBrowser) {
        const QUrl address(m_urlWeb, QUrl::StrictMode);
        if (isBrowsable(address))
            Engine::instance()->browser().openUrl(address);
        else
            qCWarning(lumoraLog, "banners: %s has no web address to open", qPrintable(objectName()));
    } else if (m_gotoScene == kNotice) {
        // Set before the scene is loaded, so the id is there when the notices start. Without a
        // DataManager they open with no id handed over.
        if (DataManager *shared = DataManager::Instance())
            shared->openNewsId = m_newsId;
        openOverTalk(kNoticeScene);
    } else if (opensOverTalk(m_gotoScene)) {
        // A banner that names the notices scene directly comes through here and leaves openNewsId
        // as it is.
        openOverTalk(m_gotoScene);
    } else {
        qCWarning(lumoraLog, "banners: %s leads nowhere the app opens (\"%s\")", qPrintable(objectName()),
                  qPrintable(m_gotoScene.left(40)));
    }
}

void BannerChild::openOverTalk(const QString &scene)
{
    Scenes &scenes = Engine::instance()->scenes();
    // A second tap before the screen covers the panel opens no second copy.
    if (!scenes.isLoaded(scene))
        scenes.loadAdditive(scene);
}
