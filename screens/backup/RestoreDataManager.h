#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BackupDrive;

// The title's restore screen: the drive account and its backup, the restore with its progress
// overlay (shown for at least three seconds) and the finish overlay that tells how it went.
class RestoreDataManager : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The title is on the restore path; the drive is asked only then.
    Q_PROPERTY(bool isRestore MEMBER m_isRestore NOTIFY changed)
    // The drive account shown; "" before the user has signed in.
    Q_PROPERTY(QString accountText READ accountText NOTIFY changed)
    // "容量計算：…KB" of the stored backup, or "容量計算：ー" when there is none (yet).
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    // A stored backup was found: the restore button can be pressed.
    Q_PROPERTY(bool restoreEnabled READ restoreEnabled NOTIFY changed)
    // The account panel plays its close animation (the restore has started).
    Q_PROPERTY(bool accountPanelClosing READ accountPanelClosing NOTIFY changed)
    // The progress overlay is shown.
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY changed)
    // The finish overlay is shown; finishOk tells its child: success or failure.
    Q_PROPERTY(bool finishShown READ finishShown NOTIFY changed)
    Q_PROPERTY(bool finishOk READ finishOk NOTIFY changed)
public:
    static constexpr double kOverlaySeconds = 3.0;

    explicit RestoreDataManager(QObject *parent = nullptr);

    QString accountText() const { return m_account; }
    QString sizeText() const { return m_size; }
    bool restoreEnabled() const { return m_restoreEnabled; }
    bool accountPanelClosing() const { return m_accountClosing; }
    bool progressShown() const { return m_progressShown; }
    bool finishShown() const { return m_finishShown; }
    bool finishOk() const { return m_finishOk; }

    // Signs in to the drive afresh and asks for its backup.
    Q_INVOKABLE void Login();
    Q_INVOKABLE void UpdateEmail(const QString &email);
    Q_INVOKABLE void UpdateFileSize(const QString &size);
    // The restore button.
    Q_INVOKABLE void StartRestore();
    // The stored document from the drive.
    void RestoreData(const QByteArray &json);
    Q_INVOKABLE void FinishRestore(bool ok);
    // The failure overlay's button: back to the account panel for another try.
    Q_INVOKABLE void RetryRestore();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    Routine closeAccountPanel();
    Routine showProgress();
    Routine askDrive();
    // The outcome is shown once it is known and the overlay has had its time.
    void finishWhenDue();

    BackupDrive *m_drive = nullptr;
    bool m_isRestore = false;
    QString m_account;
    QString m_size;
    bool m_restoreEnabled = false;
    bool m_accountClosing = false;
    bool m_progressShown = false;
    bool m_finishShown = false;
    bool m_finishOk = false;
    // A restore runs: from the button to the finish overlay.
    bool m_running = false;
    // The overlay's minimum time is still running.
    bool m_overlayHeld = false;
    // The data is being fetched and written; its outcome once it is known.
    bool m_writing = false;
    std::optional<bool> m_outcome;
    RoutineHandle m_steps[3];
};
