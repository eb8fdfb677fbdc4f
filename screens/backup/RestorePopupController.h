#pragma once

#include "screens/backup/TUserPasswordAPI.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class RestorePopupController;

// The take-over's confirmation: whose account it is, and the take-over itself.
class RestoreConfirmPopupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the take-over popup")
    // The account's user id.
    Q_PROPERTY(QString userId READ userId NOTIFY changed)
    // Its family and given name, a space between.
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
public:
    RestoreConfirmPopupController(RestorePopupController &popup, TUserPasswordAPI &api);

    QString userId() const;
    QString userName() const;

    // The answer of the confirmation, shown when the page opens.
    void setRestore(const Restore &restore);
    // Takes the account over with its code and the password confirmed.
    Q_INVOKABLE void Restore();
    Q_INVOKABLE void Close();

signals:
    void changed();

private:
    RestorePopupController &m_popup;
    TUserPasswordAPI &m_api;
    std::optional<::Restore> m_restore;
};

// The take-over popup: the code and the password (page "Bg"), then the confirmation.
class RestorePopupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The popup is shown.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The input page is shown.
    Q_PROPERTY(bool bgShown READ bgShown NOTIFY changed)
    // The confirmation is shown.
    Q_PROPERTY(bool confirmShown READ confirmShown NOTIFY changed)
    // A post is under way; the buttons wait for it.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The last post was refused or failed.
    Q_PROPERTY(bool refused READ refused NOTIFY changed)
    Q_PROPERTY(RestoreConfirmPopupController *confirm READ confirm CONSTANT)
public:
    explicit RestorePopupController(QObject *parent = nullptr);

    bool shown() const { return m_shown; }
    bool bgShown() const { return m_shown && !m_confirmShown; }
    bool confirmShown() const { return m_shown && m_confirmShown; }
    bool busy() const { return m_busy; }
    bool refused() const { return m_refused; }
    RestoreConfirmPopupController *confirm() const { return m_confirm; }
    TUserPasswordAPI &api() { return m_api; }

    Q_INVOKABLE void Open();
    // Both texts must hold something typed on a keyboard's letter rows, and the code must not be
    // this device's own; then the confirmation is asked for. Otherwise nothing happens.
    Q_INVOKABLE void CheckCode(const QString &code, const QString &password);
    Q_INVOKABLE void Close();

    void setBusy(bool busy);
    void setRefused(bool refused);

signals:
    void changed();
    // The device has become the account's user.
    void takenOver();

private:
    void RestoreConfirm(const QString &code, const QString &password);

    TUserPasswordAPI m_api;
    RestoreConfirmPopupController *m_confirm;
    bool m_shown = false;
    bool m_confirmShown = false;
    bool m_busy = false;
    bool m_refused = false;
};
