#include "fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The app's log category; DebugLog.cpp, which defines it there, brings the whole configuration.
Q_LOGGING_CATEGORY(lumoraLog, "lumora")

namespace {

const QString kScratchPrefix = QStringLiteral("lumora-fuzz-");

// This process's folder, gone with the process when it ends normally.
struct Scratch
{
    QString path;
    ~Scratch()
    {
        if (!path.isEmpty())
            QDir(path).removeRecursively();
    }
} s_scratch;

// A finding ends its process at once; the folders of those runs go here.
void removeStaleScratch(const QString &base)
{
    QDir folder(base);
    for (const QString &name : folder.entryList({kScratchPrefix + u'*'}, QDir::Dirs)) {
        if (!QFileInfo::exists(QStringLiteral("/proc/") + name.mid(kScratchPrefix.size())))
            QDir(folder.filePath(name)).removeRecursively();
    }
}

// Every input that a parser refuses logs a line; only fatal ones (a failed Q_ASSERT among them)
// are worth printing among millions of runs.
void quiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s:%d: %s\n", context.file ? context.file : "?", context.line, qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static auto *app = new QCoreApplication(*argc, *argv);
    Q_UNUSED(app);
    qInstallMessageHandler(quiet);
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QDir(memory).exists() ? memory : QDir::tempPath();
    removeStaleScratch(base);
    s_scratch.path = base + u'/' + kScratchPrefix + QString::number(getpid());
    if (!QDir().mkpath(s_scratch.path)) {
        std::fprintf(stderr, "fuzz: no scratch folder in %s\n", qPrintable(base));
        std::exit(1);
    }
    return 0;
}

namespace Fuzz {

QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString scratchPath(const QString &name)
{
    return s_scratch.path + u'/' + name;
}

bool writeScratch(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
}

void clearScratch()
{
    QDir folder(s_scratch.path);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
}

void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

} // namespace Fuzz
