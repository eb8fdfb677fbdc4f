/*
 * Holds a working copy of the seven rest days: setView() pulls it from the data manager, and
 * setToggle() changes one day and pushes all seven back.
 */
#include "account/profile/RestChooserController.h"

#include "store/profile/ProfileDataManager.h"

const std::array<QString, 7> RestChooserController::dayNames = {
    QStringLiteral("日曜日"), QStringLiteral("月曜日"), QStringLiteral("火曜日"), QStringLiteral("水曜日"),
    QStringLiteral("木曜日"), QStringLiteral("金曜日"), QStringLiteral("土曜日"),
};

QVariantList RestChooserController::toggles() const
{
    QVariantList list;
    for (bool on : m_on)
        list.append(on);
    return list;
}

void RestChooserController::setView()
{
    if (m_data)
        m_on = m_data->temp_restday;
    emit togglesChanged();
}

void RestChooserController::setToggle(int day, bool on)
{
    // The range test comes first, so m_on is indexed only with 0 to 6. An unchanged value stops
    // here, without a signal or a write.
    if (day < 0 || day >= int(m_on.size()) || m_on[day] == on)
        return;
    m_on[day] = on;
    emit togglesChanged();
    if (m_data)
        for (int i = 0; i < int(m_on.size()); ++i)
            m_data->setRestDay(i, m_on[i]);
}
