#pragma once

#include "screens/notices/WebSheetController.h"

// The notices screen over the talk: the news page, on one notice when one was asked for.
class OsiraseController : public WebSheetController
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OsiraseController(QObject *parent = nullptr);

    // The news page, or one notice of it.
    static QString newsAddress(const QString &newsId);

    // The close button of the notices.
    Q_INVOKABLE void CloseOsirase() { Close(); }

protected:
    QString pageAddress() override;
};
