#pragma once

#include "platform/Routine.h"
#include "ui/AnimationController.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The title screen's decision: maintenance, update and no network hold the app here with their
// popup; a returning user goes on to the talk; a new user chooses a new profile or a restore.
class TitleController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The background's view: 0 the start view, 1 the profile view.
    Q_PROPERTY(int backgroundState READ backgroundState NOTIFY changed)
    // The first-start popup (new profile or restore) is shown.
    Q_PROPERTY(bool firstStartShown READ firstStartShown NOTIFY changed)
    // The first-start popup has moved aside for the chosen path.
    Q_PROPERTY(bool slide READ slide NOTIFY changed)
    // The new-profile screen is shown.
    Q_PROPERTY(bool profileShown READ profileShown NOTIFY changed)
    // The restore screen.
    Q_PROPERTY(AnimationController *RestorePopup READ restorePopup CONSTANT)
    // The holder of the error popups is shown.
    Q_PROPERTY(bool errorPopupShown READ errorPopupShown NOTIFY changed)
    // The user is on the restore path.
    Q_PROPERTY(bool isRestore READ isRestore NOTIFY changed)
public:
    explicit TitleController(QObject *parent = nullptr);

    int backgroundState() const { return m_backgroundState; }
    bool firstStartShown() const { return m_firstStartShown; }
    bool slide() const { return m_slide; }
    bool profileShown() const { return m_profileShown; }
    AnimationController *restorePopup() const { return m_restore; }
    bool errorPopupShown() const { return m_errorPopupShown; }
    bool isRestore() const { return m_isRestore; }

    // The start decision, run when the title has come up.
    Q_INVOKABLE void CheckStart();
    Q_INVOKABLE void MoveToUserSetting();
    Q_INVOKABLE void MoveToRestore();
    Q_INVOKABLE void BackToStart();
    // After a new profile: the tutorial.
    Q_INVOKABLE void MoveToTalkFirst();
    // After a restore, and for a returning user: the talk.
    Q_INVOKABLE void MoveToTalk();
    // The restore screen retries by itself.
    Q_INVOKABLE void RetryRestore() {}

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    Routine checkWhenShown();
    Routine showProfile();
    Routine showRestore();
    Routine toTutorial();
    template <typename T> void set(T &field, T value);

    int m_backgroundState = 0;
    bool m_firstStartShown = false;
    bool m_slide = false;
    bool m_profileShown = false;
    AnimationController *m_restore;
    bool m_errorPopupShown = false;
    bool m_isRestore = false;
};
