#pragma once

#include "platform/devices/BackupDrive.h"

#include <functional>
#include <memory>

class QSaveFile;

// The backup drive of a desktop: a folder (BACKUP_DIR of the configuration) that holds the
// document of the account; signing in is the local account and takes no step.
class DesktopBackupDrive final : public BackupDrive
{
    Q_OBJECT
public:
    static inline const QString kFileName = QStringLiteral("lumora-backup.json");

    DesktopBackupDrive(QString folder, QString account, QObject *parent = nullptr);
    ~DesktopBackupDrive() override;

    void backup(const QByteArray &document) override;
    void logout() override;
    void getRestore() override;
    void restore() override;

    QString filePath() const;

private:
    // Runs the step after the caller has returned, as a real drive answers.
    void later(std::function<void()> step);
    void writeChunks(QByteArray document);
    void writePart(int index);
    void endWriting(bool ok);

    QString m_folder;
    QString m_account;
    bool m_signedIn = false;
    // A backup is being written; a second one waits for nothing and fails.
    bool m_writing = false;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_document;
};
