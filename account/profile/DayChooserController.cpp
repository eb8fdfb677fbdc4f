#include "account/profile/DayChooserController.h"

#include "account/profile/BirthdayPickerController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/profile/ProfileDataManager.h"
#include "ui/spinner/SpinnerKinds.h"

#include <QRegularExpression>

bool DayChooserController::readBirthday(const QString &text, int &month, int &day)
{
    static const QRegularExpression birthday(QStringLiteral("^(\\d{1,2})月(\\d{1,2})日$"));
    const QRegularExpressionMatch match = birthday.match(text);
    if (!match.hasMatch())
        return false;
    const int m = match.captured(1).toInt(), d = match.captured(2).toInt();
    // Checks the day against the length of its month, so 4月31日 is refused.
    if (m < 1 || m > 12 || d < 1 || d > DaySpinner::daysIn(m))
        return false;
    // Written after the last check, so a refused text leaves the caller's values, such as
    // setView's 1 and 1, untouched.
    month = m;
    day = d;
    return true;
}

void DayChooserController::setView()
{
    if (!m_picker)
        return;
    int month = 1, day = 1;
    if (m_data)
        readBirthday(m_data->temp_birthday, month, day);
    m_picker->updateView(month, day);
}

void DayChooserController::Save()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    // The wheels are stopped before getDate reads them.
    if (m_picker)
        m_picker->StopPicker();
    if (m_data && m_picker) {
        m_data->temp_birthday = m_picker->getDate();
        emit m_data->edited();
    }
    emit closed();
}

void DayChooserController::Cancel()
{
    if (m_picker)
        m_picker->StopPicker();
    emit closed();
}
