/*
 * Builds the address of the news page and reports the opening to analytics. The notice to show is
 * left in DataManager by whoever opens the screen and is used up by pageAddress.
 */
#include "screens/notices/OsiraseController.h"

#include "net/status/DataManager.h"
#include "platform/AnalyticsReporter.h"
#include "platform/config/AppConfig.h"

#include <QUrl>

OsiraseController::OsiraseController(QObject *parent) : WebSheetController(QStringLiteral("Osirase"), parent)
{
    AnalyticsReporter::AnalyticsOpenOshirase();
}

QString OsiraseController::newsAddress(const QString &newsId)
{
    const QString news = AppConfig::servers().URL_NEWS;
    if (newsId.isEmpty())
        return news;
    // The id is joined with "&", so URL_NEWS must already carry a query.
    return news + QStringLiteral("&news=") + QString::fromLatin1(QUrl::toPercentEncoding(newsId));
}

QString OsiraseController::pageAddress()
{
    QString newsId;
    if (DataManager *shared = DataManager::Instance()) {
        newsId = shared->openNewsId;
        // Cleared once read, so that the next opening shows the whole news page.
        shared->openNewsId.clear();
    }
    return newsAddress(newsId);
}
