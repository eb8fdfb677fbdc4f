#include "screens/backup/RestoreDataManager.h"

#include "planner/ScheduleReminders.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/devices/BackupDrive.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "screens/backup/BackupData.h"
#include "screens/backup/BackupDataManager.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"

RestoreDataManager::RestoreDataManager(QObject *parent)
    : QObject(parent), m_size(QStringLiteral("容量計算：ー"))
{
}

void RestoreDataManager::componentComplete()
{
    m_drive = &Engine::instance()->backupDrive();
    connect(m_drive, &BackupDrive::accountShown, this, &RestoreDataManager::UpdateEmail);
    connect(m_drive, &BackupDrive::storedSize, this, &RestoreDataManager::UpdateFileSize);
    connect(m_drive, &BackupDrive::restoreDocument, this, &RestoreDataManager::RestoreData);
    connect(m_drive, &BackupDrive::restoreFailed, this, [this] {
        if (!m_writing)
            return;
        qCWarning(lumoraLog, "restore: the drive handed back no backup");
        m_writing = false;
        m_outcome = false;
        finishWhenDue();
    });
}

void RestoreDataManager::Login()
{
    if (!m_isRestore || m_running)
        return;
    m_drive->logout();
    m_drive->getRestore();
}

void RestoreDataManager::UpdateEmail(const QString &email)
{
    m_account = email;
    emit changed();
}

void RestoreDataManager::UpdateFileSize(const QString &size)
{
    const std::optional<QString> text = size.isEmpty() ? std::nullopt : BackupDocument::sizeText(size);
    m_size = text.value_or(QStringLiteral("容量計算：ー"));
    m_restoreEnabled = text.has_value();
    emit changed();
}

void RestoreDataManager::StartRestore()
{
    if (!m_restoreEnabled || m_running)
        return;
    m_running = true;
    m_outcome.reset();
    m_overlayHeld = true;
    FrameLoop &frames = Engine::instance()->frames();
    m_steps[0] = frames.start(closeAccountPanel(), this);
    m_steps[1] = frames.start(showProgress(), this);
    m_writing = true;
    m_steps[2] = frames.start(askDrive(), this);
}

Routine RestoreDataManager::closeAccountPanel()
{
    co_await wait(0.2);
    m_accountClosing = true;
    emit changed();
}

Routine RestoreDataManager::showProgress()
{
    co_await wait(0.5);
    m_progressShown = true;
    emit changed();
    co_await wait(kOverlaySeconds);
    m_overlayHeld = false;
    finishWhenDue();
}

Routine RestoreDataManager::askDrive()
{
    co_await wait(0.5);
    m_drive->restore();
}

void RestoreDataManager::RestoreData(const QByteArray &json)
{
    if (!m_writing)
        return;
    DebugLog::Show(QStringLiteral("<tavrin>Start read backup data"));
    QString why;
    const std::optional<BackupData> data = BackupDocument::read(json, &why);
    bool ok = false;
    if (!data) {
        qCWarning(lumoraLog, "restore: not a backup document: %s", qPrintable(why));
    } else {
        Engine &engine = *Engine::instance();
        std::unique_ptr<DatabaseHelper> own;
        BackupDataManager store(BackupDataManager::openStore(own), engine.preferences());
        ok = store.restore(*data);
        // The restored reminders reach the user while the app is closed, as saved ones do.
        if (ok)
            ScheduleReminders(store.database()).sendSchedule();
        if (ok && !data->user_birthday.isEmpty())
            RestoredBirthday::plan(data->user_birthday, engine.clock().localNow(), engine.preferences(),
                                   engine.localNotifications());
    }
    if (ok)
        DebugLog::Show(QStringLiteral("<tavrin>FinishRestore(true)"));
    m_writing = false;
    m_outcome = ok;
    finishWhenDue();
}

void RestoreDataManager::finishWhenDue()
{
    if (m_running && !m_overlayHeld && !m_writing && m_outcome)
        FinishRestore(*m_outcome);
}

void RestoreDataManager::FinishRestore(bool ok)
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    if (ok) {
        Preferences &prefs = Engine::instance()->preferences();
        prefs.setInt(PrefKeys::IsFirstTime, 2);
        prefs.save();
    }
    m_running = false;
    m_outcome.reset();
    m_finishOk = ok;
    m_finishShown = true;
    emit changed();
}

void RestoreDataManager::RetryRestore()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    m_finishShown = false;
    m_progressShown = false;
    m_accountClosing = false;
    emit changed();
}
