#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ProfileSettingController;
class RestChooserController;
class UserSettingFrameController;

Q_MOC_INCLUDE("screens/settings/ProfileSettingController.h")
Q_MOC_INCLUDE("account/profile/RestChooserController.h")
Q_MOC_INCLUDE("screens/settings/UserSettingFrameController.h")

// The end of each slide of the settings' content: the page that has slid in is set up then, so
// it reads the stored values once it is in view.
class UserSettingAniController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserSettingFrameController *frame MEMBER m_frame)
    Q_PROPERTY(ProfileSettingController *profile MEMBER m_profile)
    Q_PROPERTY(RestChooserController *restChooser MEMBER m_restChooser)
public:
    using QObject::QObject;

    // The content has come to rest at the state.
    Q_INVOKABLE void StateReached(int state);

private:
    QPointer<UserSettingFrameController> m_frame;
    QPointer<ProfileSettingController> m_profile;
    QPointer<RestChooserController> m_restChooser;
    int m_reached = 0;
};
