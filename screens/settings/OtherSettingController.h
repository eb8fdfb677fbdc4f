#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class UserSettingFrameController;

Q_MOC_INCLUDE("screens/settings/UserSettingFrameController.h")

// The list's app version and its entries for the operator's pages (contact, help, privacy
// policy, terms of use).
class OtherSettingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "Ver " and the app version.
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(UserSettingFrameController *frame MEMBER m_frame)
public:
    using QObject::QObject;

    QString versionText() const;

    // The address of the operator's page of that name (contact, contactbag, help,
    // privacy_policy, terms_of_use); empty for another name.
    static QString pageAddress(const QString &page);

    // Opens the operator's page of that name in the in-app web view, else in the browser.
    Q_INVOKABLE void OpenPage(const QString &page);
    // Opens the backup screen over the settings.
    Q_INVOKABLE void OpenBackup();

private:
    QPointer<UserSettingFrameController> m_frame;
};
