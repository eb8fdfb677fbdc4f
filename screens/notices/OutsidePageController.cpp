/*
 * Passes a page from the talk to the next scene through DataManager: ask must store the address
 * and title before the controller is constructed, which copies both. A later ask therefore leaves
 * an open page unchanged.
 */
#include "screens/notices/OutsidePageController.h"

#include "net/status/DataManager.h"

OutsidePageController::OutsidePageController(QObject *parent) : WebSheetController(kScene, parent)
{
    if (const DataManager *shared = DataManager::Instance()) {
        m_address = shared->outsidePage;
        m_title = shared->outsidePageTitle;
    }
}

void OutsidePageController::ask(const QUrl &address, const QString &title)
{
    if (DataManager *shared = DataManager::Instance()) {
        shared->outsidePage = address;
        shared->outsidePageTitle = title;
    }
}

QString OutsidePageController::pageAddress()
{
    return m_address.toString(QUrl::FullyEncoded);
}
