/*
 * Runs the backup screen as a small state machine over one panel child. componentComplete connects
 * the drive's signals and must come first, since m_drive is null until then. StartBackup opens the
 * progress child and hands over the document; the drive's signals then lead to the finished or the
 * retry child, whose close call starts an animation that HidePanel ends. While the progress child
 * is up, a second StartBackup, HidePanel and Close do nothing.
 */
#include "screens/backup/DataBackupController.h"

#include "platform/config/AppConfig.h"
#include "platform/devices/BackupDrive.h"
#include "platform/devices/Browser.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/backup/BackupData.h"
#include "screens/backup/BackupDataManager.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"

DataBackupController::DataBackupController(QObject *parent) : QObject(parent) {}

void DataBackupController::componentComplete()
{
    Engine *engine = Engine::instance();
    m_drive = &engine->backupDrive();
    connect(m_drive, &BackupDrive::accountShown, this, &DataBackupController::showDriveAccount);
    connect(m_drive, &BackupDrive::storedSize, this, &DataBackupController::showData);
    connect(m_drive, &BackupDrive::progress, this, &DataBackupController::loadingData);
    connect(m_drive, &BackupDrive::backupDone, this, &DataBackupController::finishLoading);
    connect(m_drive, &BackupDrive::backupFailed, this, &DataBackupController::retryLoading);

    const Preferences &prefs = engine->preferences();
    m_account = prefs.getString(PrefKeys::Account, QStringLiteral(""));
    m_size = BackupDocument::sizeText(prefs.getString(PrefKeys::FileSize)).value_or(QString());
    emit changed();
}

void DataBackupController::StartBackup()
{
    if (m_child == ProgressPanel)
        return;
    m_progress = 0;
    showLoading();
    // own is declared before manager, so a store opened here outlives the manager that refers to
    // it.
    std::unique_ptr<DatabaseHelper> own;
    BackupDataManager manager(BackupDataManager::openStore(own), Engine::instance()->preferences());
    // Nothing goes to the drive from a store that cannot make a whole document.
    if (!manager.backup(*m_drive))
        retryLoading();
}

void DataBackupController::showDriveAccount(const QString &account)
{
    Engine::instance()->preferences().setString(PrefKeys::Account, account);
    m_account = account;
    emit changed();
}

void DataBackupController::showData(const QString &size)
{
    // The raw byte count is stored, not the display text, so that componentComplete can format it
    // again.
    Engine::instance()->preferences().setString(PrefKeys::FileSize, size);
    m_size = BackupDocument::sizeText(size).value_or(QString());
    emit changed();
}

void DataBackupController::loadingData(int percent)
{
    // A report that arrives after the panel has moved on must not touch the shown progress.
    if (m_child != ProgressPanel)
        return;
    m_progress = std::clamp(percent, 0, 100);
    emit changed();
    // The slider reaching its end is the end of the backup.
    if (m_progress == 100)
        finishLoading();
}

void DataBackupController::showLoading()
{
    showChild(ProgressPanel);
}

void DataBackupController::finishLoading()
{
    // Both loadingData at 100 and the drive's backupDone end up here; whichever comes second finds
    // the panel changed and does nothing.
    if (m_child != ProgressPanel)
        return;
    showChild(FinishedPanel);
}

void DataBackupController::retryLoading()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayAlert);
    showChild(RetryPanel);
}

void DataBackupController::closeLoading()
{
    if (m_child == FinishedPanel) {
        // Only marks the child as closing; it stays the current one until HidePanel.
        m_closing = true;
        emit changed();
    }
}

void DataBackupController::closeRetry()
{
    if (m_child == RetryPanel) {
        m_closing = true;
        emit changed();
    }
}

void DataBackupController::HidePanel()
{
    if (m_child == ProgressPanel)
        return;
    m_child = NoPanel;
    m_closing = false;
    emit changed();
}

void DataBackupController::showChild(int child)
{
    m_child = child;
    // Cleared so that a child opened during another's close animation does not start out closing.
    m_closing = false;
    emit changed();
}

void DataBackupController::OpenAbout()
{
    Engine::instance()->browser().openUrl(QUrl(AppConfig::servers().URL_BACKUP));
}

void DataBackupController::Close()
{
    if (m_child == ProgressPanel)
        return;
    m_drive->logout();
    Engine::instance()->scenes().unload(QStringLiteral("DataBackup"));
}
