#include "account/profile/BirthdayPickerController.h"

#include "platform/DebugLog.h"
#include "ui/spinner/SpinnerKinds.h"

void BirthdayPickerController::updateView(int m, int D)
{
    if (!m_month || !m_day)
        return;
    m_month->setValue(m - 1);
    // The month is passed counted from 1, the day from 0: December 24 gives 12 and 23.
    m_day->UpdateDay(m, D - 1);
}

QString BirthdayPickerController::getDate() const
{
    if (!m_month || !m_day)
        return {};
    const QString date =
        QStringLiteral("%1月%2日").arg(m_month->GetValueStart() + 1).arg(m_day->GetValueStart() + 1);
    DebugLog::ShowError(date);
    return date;
}

void BirthdayPickerController::StopPicker()
{
    if (m_month)
        m_month->StopScroll();
    if (m_day)
        m_day->StopScroll();
}
