#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The device's backup drive: a signed-in account that keeps one backup document of the app.
// Every operation answers later through the signals, never before it returns.
class BackupDrive : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A document larger than this is neither stored nor handed back.
    static constexpr qint64 kMaxDocumentBytes = 4 * 1024 * 1024;

    // Signs in if needed and stores the document in place of the one kept: accountShown, then
    // progress up to 100 and backupDone; or backupFailed, with the kept document unchanged.
    virtual void backup(const QByteArray &document) = 0;
    // Signs the account out.
    virtual void logout() = 0;
    // Signs in if needed, then accountShown and storedSize.
    virtual void getRestore() = 0;
    // restoreDocument with the kept document, or restoreFailed when there is none to read.
    virtual void restore() = 0;

signals:
    // The signed-in account's name.
    void accountShown(const QString &account);
    // The kept document's size in bytes as decimal text; "" when there is none.
    void storedSize(const QString &size);
    // How far the backup in progress has come, 0 to 100.
    void progress(int percent);
    void backupDone();
    void backupFailed();
    void restoreDocument(const QByteArray &document);
    void restoreFailed();
};
