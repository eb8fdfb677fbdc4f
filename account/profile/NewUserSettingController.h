#pragma once

#include "store/profile/ProfileDataManager.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class NewProfileController;

Q_MOC_INCLUDE("account/profile/NewProfileController.h")

// The first-run profile page: the nickname, the birthday and the rest days, saved together once
// all three are given. A nickname that is one of the forbidden words is refused.
class NewUserSettingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The nickname the input shows.
    Q_PROPERTY(QString username READ username NOTIFY viewChanged)
    // The birthday label's text, "" when none is chosen.
    Q_PROPERTY(QString birthday READ birthday NOTIFY viewChanged)
    // The rest-day label's text, "" when none is chosen.
    Q_PROPERTY(QString restday READ restday NOTIFY viewChanged)
    // The save button is enabled.
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY viewChanged)
    // What a screen reader says of the save button while it is disabled: what is still to give.
    Q_PROPERTY(QString saveHint READ saveHint NOTIFY viewChanged)
    // The forbidden-word popup is shown.
    Q_PROPERTY(bool ngShown READ ngShown NOTIFY viewChanged)
    Q_PROPERTY(
        ProfileDataManager *dataManager READ dataManager WRITE setDataManager NOTIFY dataManagerChanged)
    Q_PROPERTY(NewProfileController *controller MEMBER m_controller)
public:
    explicit NewUserSettingController(QObject *parent = nullptr);

    QString username() const { return m_username; }
    QString birthday() const { return m_birthday; }
    QString restday() const { return m_restday; }
    bool saveEnabled() const { return m_saveEnabled; }
    QString saveHint() const;
    bool ngShown() const { return m_ngShown; }
    ProfileDataManager *dataManager() const { return m_data; }
    void setDataManager(ProfileDataManager *data);

    // The nickname input's editing ended with this text.
    Q_INVOKABLE void endEdit(const QString &text);
    Q_INVOKABLE void updateView();
    Q_INVOKABLE void Save();
    Q_INVOKABLE void NG_Word_Close();

signals:
    void viewChanged();
    void dataManagerChanged();

private:
    QString m_username;
    QString m_birthday;
    QString m_restday;
    bool m_saveEnabled = false;
    bool m_ngShown = false;
    QPointer<ProfileDataManager> m_data;
    QPointer<NewProfileController> m_controller;
};
