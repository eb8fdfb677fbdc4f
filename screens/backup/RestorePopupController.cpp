#include "screens/backup/RestorePopupController.h"

#include "store/identity/Me.h"
#include "ui/Validate.h"

#include <QPointer>

RestoreConfirmPopupController::RestoreConfirmPopupController(RestorePopupController &popup,
                                                             TUserPasswordAPI &api)
    : QObject(&popup), m_popup(popup), m_api(api)
{
}

QString RestoreConfirmPopupController::userId() const
{
    return m_restore && !m_restore->t_user.isEmpty() ? m_restore->t_user.first().user_id : QString();
}

QString RestoreConfirmPopupController::userName() const
{
    if (!m_restore || m_restore->t_user.isEmpty())
        return {};
    const TUser &user = m_restore->t_user.first();
    return user.last_name + QLatin1Char(' ') + user.first_name;
}

void RestoreConfirmPopupController::setRestore(const ::Restore &restore)
{
    m_restore = restore;
    emit changed();
}

void RestoreConfirmPopupController::Restore()
{
    if (!m_restore || m_restore->t_user_password.isEmpty() || m_popup.busy())
        return;
    const TUserPassword &password = m_restore->t_user_password.first();
    m_popup.setBusy(true);
    QPointer<RestorePopupController> popup(&m_popup);
    m_api.Takeover(password.passwd, password.user_passwd, [popup](bool ok, const std::optional<::Restore> &) {
        if (!popup)
            return;
        popup->setBusy(false);
        popup->setRefused(!ok);
        if (ok) {
            emit popup->takenOver();
            popup->Close();
        }
    });
}

void RestoreConfirmPopupController::Close()
{
    m_popup.Close();
}

RestorePopupController::RestorePopupController(QObject *parent)
    : QObject(parent), m_confirm(new RestoreConfirmPopupController(*this, m_api))
{
}

void RestorePopupController::Open()
{
    m_shown = true;
    m_confirmShown = false;
    m_refused = false;
    emit changed();
}

void RestorePopupController::CheckCode(const QString &code, const QString &password)
{
    if (m_busy || !Validate::IsAlphabetNumeric(code) || !Validate::IsAlphabetNumeric(password))
        return;
    if (Me::HasInstance() && code == Me::Instance()->getPasswd())
        return;
    RestoreConfirm(code, password);
}

void RestorePopupController::RestoreConfirm(const QString &code, const QString &password)
{
    setBusy(true);
    QPointer<RestorePopupController> self(this);
    m_api.Confirm(code, password, [self](bool ok, const std::optional<Restore> &restore) {
        if (!self)
            return;
        self->setBusy(false);
        // A refused code or password leaves the input page as it is.
        if (!ok || !restore || restore->t_user.isEmpty() || restore->t_user_password.isEmpty()) {
            self->setRefused(true);
            return;
        }
        self->m_confirm->setRestore(*restore);
        self->m_refused = false;
        self->m_confirmShown = true;
        emit self->changed();
    });
}

void RestorePopupController::Close()
{
    m_confirmShown = false;
    m_shown = false;
    emit changed();
}

void RestorePopupController::setBusy(bool busy)
{
    if (busy != m_busy) {
        m_busy = busy;
        emit changed();
    }
}

void RestorePopupController::setRefused(bool refused)
{
    if (refused != m_refused) {
        m_refused = refused;
        emit changed();
    }
}
