#pragma once

#include "screens/notices/WebSheetController.h"

#include <QString>
#include <QUrl>

// A page outside the operator's server (her comic, videos, home page) over the talk, in the
// in-app web view: the address and the title the talk asked for.
class OutsidePageController : public WebSheetController
{
    Q_OBJECT
    QML_ELEMENT
    // The bar's title: the menu entry's name.
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    explicit OutsidePageController(QObject *parent = nullptr);

    // The scene that shows the page asked for.
    static inline const QString kScene = QStringLiteral("OutsidePage");
    // Asks for the page that the scene shows next.
    static void ask(const QUrl &address, const QString &title);

    QString title() const { return m_title; }

protected:
    QString pageAddress() override;

private:
    QUrl m_address;
    QString m_title;
};
