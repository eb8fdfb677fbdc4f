#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class BackupDrive;

// The backup screen: the drive account and the size of the last backup, the backup itself and
// its panel (progress, finished, retry). Leaving the screen signs the drive account out.
class DataBackupController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The drive account last shown; "" before there is one.
    Q_PROPERTY(QString accountText READ accountText NOTIFY changed)
    // "容量計算：…KB" of the last backup; "" before there is one.
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    // The panel's child shown: -1 none, 0 progress, 1 finished, 2 retry.
    Q_PROPERTY(int panelChild READ panelChild NOTIFY changed)
    // The shown child plays its close animation.
    Q_PROPERTY(bool panelClosing READ panelClosing NOTIFY changed)
    // The progress slider's value, 0 to 100.
    Q_PROPERTY(int progress READ progress NOTIFY changed)
    // The progress as "NN%".
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
public:
    // The panel's children.
    enum Panel
    {
        NoPanel = -1,
        ProgressPanel = 0,
        FinishedPanel = 1,
        RetryPanel = 2
    };
    Q_ENUM(Panel)

    explicit DataBackupController(QObject *parent = nullptr);

    QString accountText() const { return m_account; }
    QString sizeText() const { return m_size; }
    int panelChild() const { return m_child; }
    bool panelClosing() const { return m_closing; }
    int progress() const { return m_progress; }
    QString progressText() const { return QString::number(m_progress) + QLatin1Char('%'); }

    // The backup button: the progress panel, and the document to the drive.
    Q_INVOKABLE void StartBackup();
    Q_INVOKABLE void showDriveAccount(const QString &account);
    Q_INVOKABLE void showData(const QString &size);
    Q_INVOKABLE void loadingData(int percent);
    Q_INVOKABLE void showLoading();
    Q_INVOKABLE void finishLoading();
    Q_INVOKABLE void retryLoading();
    // Close the finished or the retry child with its animation.
    Q_INVOKABLE void closeLoading();
    Q_INVOKABLE void closeRetry();
    // The end of a child's close animation.
    Q_INVOKABLE void HidePanel();
    // The operator's page that explains the backup.
    Q_INVOKABLE void OpenAbout();
    // Leaves the screen: signs the drive out and unloads the scene.
    Q_INVOKABLE void Close();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void showChild(int child);

    BackupDrive *m_drive = nullptr;
    QString m_account;
    QString m_size;
    int m_child = NoPanel;
    bool m_closing = false;
    int m_progress = 0;
};
