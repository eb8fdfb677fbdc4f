#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AnimationController;
class ProfileDataManager;
class UserSettingFrameController;

Q_MOC_INCLUDE("ui/AnimationController.h")
Q_MOC_INCLUDE("store/profile/ProfileDataManager.h")
Q_MOC_INCLUDE("screens/settings/UserSettingFrameController.h")

// The settings' profile page: the nickname, the birthday and the rest days, saved with the save
// button once a nickname is given. A nickname holding a forbidden word is refused and the stored
// profile is shown again.
class ProfileSettingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The nickname the field shows.
    Q_PROPERTY(QString name READ name NOTIFY viewChanged)
    // The pending birthday, "" when none is chosen.
    Q_PROPERTY(QString birthday READ birthday NOTIFY viewChanged)
    // The pending rest days as text, "" when none is chosen.
    Q_PROPERTY(QString restday READ restday NOTIFY viewChanged)
    // "保存する" once a profile is stored, "登録する" before.
    Q_PROPERTY(QString saveText READ saveText NOTIFY viewChanged)
    // The save button is enabled.
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY viewChanged)
    // The forbidden-word popup.
    Q_PROPERTY(AnimationController *NG_Popup READ ngPopup CONSTANT)
    Q_PROPERTY(
        ProfileDataManager *dataManager READ dataManager WRITE setDataManager NOTIFY dataManagerChanged)
    Q_PROPERTY(UserSettingFrameController *frame MEMBER m_frame)
public:
    explicit ProfileSettingController(QObject *parent = nullptr);

    QString name() const { return name_check; }
    QString birthday() const { return m_birthday; }
    QString restday() const { return m_restday; }
    QString saveText() const { return m_saveText; }
    bool saveEnabled() const { return m_saveEnabled; }
    AnimationController *ngPopup() const { return m_ngPopup; }
    ProfileDataManager *dataManager() const;
    void setDataManager(ProfileDataManager *data);

    // The nickname typed so far.
    QString name_check;

    // Draws the stored profile.
    Q_INVOKABLE void initView();
    // The nickname field's text changed or its editing ended.
    Q_INVOKABLE void endEdit(const QString &text);
    Q_INVOKABLE void updateView();
    // Saves a moment after the tap, so the button's press shows first.
    Q_INVOKABLE void Save();
    Q_INVOKABLE void NG_Word_Close();

signals:
    void viewChanged();
    void dataManagerChanged();

private:
    Routine saveLater();
    Routine closeNgLater();

    QString m_birthday;
    QString m_restday;
    QString m_saveText;
    bool m_saveEnabled = false;
    AnimationController *m_ngPopup;
    QPointer<ProfileDataManager> m_data;
    QPointer<UserSettingFrameController> m_frame;
    RoutineHandle m_saving;
    RoutineHandle m_closingNg;
};
