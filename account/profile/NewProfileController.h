#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DayChooserController;
class NewUserSettingController;

Q_MOC_INCLUDE("account/profile/DayChooserController.h")
Q_MOC_INCLUDE("account/profile/NewUserSettingController.h")
Q_MOC_INCLUDE("account/profile/RestChooserController.h")

// The first-run profile's page stack under its header: the profile page, the rest-day page and
// the birthday chooser over the profile page, then the tutorial offer.
class NewProfileController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The page: 0 the profile page, 1 the rest-day page, -1 closed.
    Q_PROPERTY(int state READ state NOTIFY changed)
    // The birthday chooser is over the profile page.
    Q_PROPERTY(bool dayChooserShown READ dayChooserShown NOTIFY changed)
    // The tutorial offer after saving is shown.
    Q_PROPERTY(bool tutorialShown READ tutorialShown NOTIFY changed)
    // The header's back button is shown.
    Q_PROPERTY(bool leftButtonShown READ leftButtonShown NOTIFY changed)
    // The header's title.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(NewUserSettingController *profileSetting MEMBER m_profile)
    Q_PROPERTY(DayChooserController *dayChooser MEMBER m_dayChooser)
public:
    explicit NewProfileController(QObject *parent = nullptr);

    int state() const { return m_state; }
    bool dayChooserShown() const { return m_dayChooserShown; }
    bool tutorialShown() const { return m_tutorialShown; }
    bool leftButtonShown() const { return m_leftButton; }
    QString title() const { return m_title; }

    Q_INVOKABLE void HeaderSetting(bool enable);
    Q_INVOKABLE void SettingToRest();
    Q_INVOKABLE void RestToSetting();
    Q_INVOKABLE void SettingToDateChooser();
    Q_INVOKABLE void DateChooserToSetting();
    Q_INVOKABLE void SettingToTutorial();
    Q_INVOKABLE void CloseScene();

signals:
    void changed();

private:
    template <typename T> void set(T &field, T value);

    int m_state = 0;
    bool m_dayChooserShown = false;
    bool m_tutorialShown = false;
    bool m_leftButton = false;
    QString m_title = QStringLiteral("プロフィール");
    QPointer<NewUserSettingController> m_profile;
    QPointer<DayChooserController> m_dayChooser;
};

class RestChooserController;

// The page animation's events: once the rest-day page has slid in, the header turns to it and
// the chooser shows the pending rest days.
class NewProfileAnimation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NewProfileController *controller MEMBER m_controller)
    Q_PROPERTY(RestChooserController *restChooser MEMBER m_restChooser)
public:
    using QObject::QObject;

    Q_INVOKABLE void State1();
    Q_INVOKABLE void MainState();
    Q_INVOKABLE void State3();

private:
    QPointer<NewProfileController> m_controller;
    QPointer<RestChooserController> m_restChooser;
};
