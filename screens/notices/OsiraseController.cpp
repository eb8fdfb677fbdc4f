#include "screens/notices/OsiraseController.h"

#include "net/status/DataManager.h"
#include "platform/AnalyticsReporter.h"
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "screens/notices/SampleWebView.h"

#include <QUrl>

OsiraseController::OsiraseController(QObject *parent) : QObject(parent), m_web(new SampleWebView(this))
{
    AnalyticsReporter::AnalyticsOpenOshirase();
    connect(m_web, &SampleWebView::closed, this, &OsiraseController::pageClosed);
}

QString OsiraseController::newsAddress(const QString &newsId)
{
    const QString news = AppConfig::servers().URL_NEWS;
    if (newsId.isEmpty())
        return news;
    return news + QStringLiteral("&news=") + QString::fromLatin1(QUrl::toPercentEncoding(newsId));
}

void OsiraseController::OpenAnimationEnded()
{
    QString newsId;
    if (DataManager *shared = DataManager::Instance()) {
        newsId = shared->openNewsId;
        shared->openNewsId.clear();
    }
    m_web->showUrl(newsAddress(newsId));
}

void OsiraseController::CloseOsirase()
{
    if (m_state == -1)
        return;
    if (m_web->isOpen())
        m_web->close();
    else
        pageClosed(-1);
}

void OsiraseController::pageClosed(int state)
{
    if (state != -1 || m_state == -1)
        return;
    m_state = -1;
    emit stateChanged();
}

void OsiraseController::CloseAnimationEnded()
{
    Engine::instance()->scenes().unload(QStringLiteral("Osirase"));
}
