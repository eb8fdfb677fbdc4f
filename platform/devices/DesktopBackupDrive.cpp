/*
 * Keeps the backup document as one file and answers through signals sent from later event loop
 * turns. A backup passes from backup() to writeChunks(), which opens a QSaveFile, then through
 * writePart() once per part, and ends in endWriting(), which frees the shared writing state. The
 * kept file stays as it was until the commit. restore() needs an earlier backup() or getRestore()
 * to have signed the account in.
 */
#include "platform/devices/DesktopBackupDrive.h"

#include "platform/DebugLog.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

namespace {

// The document goes out in this many parts, each reported as it is written.
constexpr int kParts = 4;

} // namespace

DesktopBackupDrive::DesktopBackupDrive(QString folder, QString account, QObject *parent)
    : BackupDrive(parent), m_folder(std::move(folder)), m_account(std::move(account))
{
}

// Defined here because the header only forward-declares QSaveFile, and unique_ptr needs the whole
// type to delete it.
DesktopBackupDrive::~DesktopBackupDrive() = default;

QString DesktopBackupDrive::filePath() const
{
    return QDir(m_folder).filePath(kFileName);
}

// The zero timer fires from the event loop, and having this object as its context drops a waiting
// step if the drive is destroyed first.
void DesktopBackupDrive::later(std::function<void()> step)
{
    QTimer::singleShot(0, this, std::move(step));
}

void DesktopBackupDrive::backup(const QByteArray &document)
{
    if (m_writing || document.size() > kMaxDocumentBytes) {
        qCWarning(lumoraLog, "backup drive: document refused (%s)",
                  m_writing ? "a backup is running" : "too large");
        later([this] { emit backupFailed(); });
        return;
    }
    // Set before the step is queued, so a second backup() in the same turn is already refused.
    m_writing = true;
    later([this, document] {
        m_signedIn = true;
        emit accountShown(m_account);
        writeChunks(document);
    });
}

void DesktopBackupDrive::writeChunks(QByteArray document)
{
    // The new document replaces the kept one only once it is whole on the disk.
    m_file = std::make_unique<QSaveFile>(filePath());
    if (!QDir().mkpath(m_folder) || !m_file->open(QIODevice::WriteOnly)) {
        qCWarning(lumoraLog, "backup drive: cannot write in %s", qPrintable(m_folder));
        endWriting(false);
        return;
    }
    m_document = std::move(document);
    writePart(0);
}

void DesktopBackupDrive::writePart(int index)
{
    // The added 1 makes four parts cover a size that does not divide evenly: 10 bytes give parts
    // of 3, 3, 3 and 1. Small documents run out early, and their remaining pieces are empty.
    const qsizetype part = m_document.size() / kParts + 1;
    const QByteArray piece = m_document.mid(index * part, part);
    if (!piece.isEmpty() && m_file->write(piece) != piece.size()) {
        qCWarning(lumoraLog, "backup drive: write failed: %s", qPrintable(m_file->errorString()));
        m_file->cancelWriting();
        endWriting(false);
        return;
    }
    if (index + 1 < kParts) {
        // Reports 25, 50 and 75; 100 waits until the commit has succeeded.
        emit progress((index + 1) * 100 / kParts);
        later([this, index] { writePart(index + 1); });
        return;
    }
    if (!m_file->commit()) {
        qCWarning(lumoraLog, "backup drive: could not keep the document: %s",
                  qPrintable(m_file->errorString()));
        endWriting(false);
        return;
    }
    // Read before endWriting() clears the document. The signals follow it, so a slot that starts
    // another backup finds the drive free.
    const qsizetype size = m_document.size();
    endWriting(true);
    emit storedSize(QString::number(size));
    emit progress(100);
    emit backupDone();
}

void DesktopBackupDrive::endWriting(bool ok)
{
    m_file.reset();
    m_document.clear();
    m_writing = false;
    if (!ok)
        emit backupFailed();
}

void DesktopBackupDrive::logout()
{
    m_signedIn = false;
}

void DesktopBackupDrive::getRestore()
{
    later([this] {
        m_signedIn = true;
        emit accountShown(m_account);
        const QFileInfo info(filePath());
        emit storedSize(info.isFile() ? QString::number(info.size()) : QString());
    });
}

void DesktopBackupDrive::restore()
{
    later([this] {
        QFile file(filePath());
        if (!m_signedIn || !file.open(QIODevice::ReadOnly) || file.size() > kMaxDocumentBytes) {
            qCWarning(lumoraLog, "backup drive: no document to restore");
            emit restoreFailed();
            return;
        }
        // Asks for one byte over the limit, so a file that grew after the size check is noticed
        // instead of being cut.
        const QByteArray document = file.read(kMaxDocumentBytes + 1);
        if (document.size() > kMaxDocumentBytes) {
            emit restoreFailed();
            return;
        }
        emit restoreDocument(document);
    });
}
