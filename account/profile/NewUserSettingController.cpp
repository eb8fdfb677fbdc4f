#include "account/profile/NewUserSettingController.h"

#include "account/profile/NewProfileController.h"
#include "store/profile/ProfileDataManager.h"

#include <QStringList>

NewUserSettingController::NewUserSettingController(QObject *parent) : QObject(parent) {}

void NewUserSettingController::setDataManager(ProfileDataManager *data)
{
    if (data == m_data)
        return;
    // Without this, edits of the former manager would still refresh the page.
    if (m_data)
        disconnect(m_data, nullptr, this, nullptr);
    m_data = data;
    if (m_data)
        connect(m_data, &ProfileDataManager::edited, this, &NewUserSettingController::updateView);
    emit dataManagerChanged();
    updateView();
}

void NewUserSettingController::endEdit(const QString &text)
{
    if (!m_data)
        return;
    m_data->temp_name = text;
    // Setting temp_name emits no signal, so the refresh is called directly.
    updateView();
}

void NewUserSettingController::updateView()
{
    const QString name = m_data ? m_data->temp_name : QString();
    const QString birthday = m_data ? m_data->temp_birthday : QString();
    const QString rest = m_data ? m_data->getRestDayText() : QString();
    const bool enabled = !name.isEmpty() && !birthday.isEmpty() && !rest.isEmpty();
    // viewChanged is left out when none of the four values differs.
    if (name == m_username && birthday == m_birthday && rest == m_restday && enabled == m_saveEnabled)
        return;
    m_username = name;
    m_birthday = birthday;
    m_restday = rest;
    m_saveEnabled = enabled;
    emit viewChanged();
}

QString NewUserSettingController::saveHint() const
{
    if (m_saveEnabled)
        return QString();
    QStringList missing;
    if (m_username.isEmpty())
        missing.append(QStringLiteral("ニックネーム"));
    if (m_birthday.isEmpty())
        missing.append(QStringLiteral("誕生日"));
    if (m_restday.isEmpty())
        missing.append(QStringLiteral("お休みの日"));
    // "A", "AとB", "A、B、C".
    const QString list =
        missing.size() == 2 ? missing.join(QStringLiteral("と")) : missing.join(QStringLiteral("、"));
    return list + QStringLiteral("を入れると登録できるよ");
}

void NewUserSettingController::Save()
{
    // Uses the flag from the last updateView; the fields are not checked again here.
    if (!m_data || !m_saveEnabled)
        return;
    // Only an exact entry of the list is refused here; an empty or missing list refuses nothing.
    if (!m_data->NG_words.isEmpty() && m_data->NG_words.contains(m_data->temp_name)) {
        m_ngShown = true;
        m_data->temp_name.clear();
        // Announces the refusal itself, since updateView does not compare m_ngShown. The
        // updateView that follows takes up the cleared name and switches saving off.
        emit viewChanged();
        updateView();
        return;
    }
    m_data->saveProfile();
    m_data->saveRestDays();
    if (m_controller) {
        m_controller->CloseScene();
        m_controller->SettingToTutorial();
    }
}

void NewUserSettingController::NG_Word_Close()
{
    if (m_ngShown) {
        m_ngShown = false;
        emit viewChanged();
    }
}
