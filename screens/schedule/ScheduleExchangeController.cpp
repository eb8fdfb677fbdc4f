/*
 * Drives the export and import of calendar files behind three popups: the menu, the list of
 * offered files and the result message. Once begun, an export or import closes its popup, runs to
 * the end in one call and reports through showSummary. OpenImport takes the list of names that
 * files() shows and Import indexes, so it has to run before Import. The calendar and the data
 * manager are assigned as properties and may be gone, so both are tested before use.
 */
#include "screens/schedule/ScheduleExchangeController.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "screens/schedule/CalendarLinks.h"
#include "screens/schedule/CalendarPanelController.h"
#include "screens/schedule/DesktopScheduleFiles.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/ScheduleTransfer.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "ui/AnimationController.h"

#include <QDir>
#include <QTimeZone>

ScheduleExchangeController::ScheduleExchangeController(QObject *parent)
    : QObject(parent), m_menuPopup(new AnimationController(this)),
      m_importPopup(new AnimationController(this)), m_summaryPopup(new AnimationController(this))
{
}

// Defined here because unique_ptr needs the complete ScheduleFiles to delete it, and the header
// only declares that class.
ScheduleExchangeController::~ScheduleExchangeController() = default;

// Made on the first call and then kept, so the data folder is the one in force at that moment.
ScheduleFiles &ScheduleExchangeController::platformFiles()
{
    if (!m_platformFiles)
        m_platformFiles = std::make_unique<DesktopScheduleFiles>(Engine::instance()->dataFolder());
    return *m_platformFiles;
}

QString ScheduleExchangeController::databasePath() const
{
    return QDir(Engine::instance()->dataFolder()).filePath(DatabaseHelper::kFileName);
}

QString ScheduleExchangeController::monthChoice() const
{
    const QDate month = m_calendar ? m_calendar->current_time : QDate();
    if (!month.isValid())
        return QStringLiteral("表示中の月の予定");
    return QStringLiteral("%1年%2月の予定").arg(month.year()).arg(month.month());
}

QStringList ScheduleExchangeController::files() const
{
    // A name of 26 characters stays whole; one of 27 keeps its first 25 and gains the ellipsis, 26
    // again. Entries stay in the order of m_files, which holds the full names, so a button's index
    // fits Import.
    constexpr int kShown = 26;
    QStringList shown;
    for (const QString &name : m_files)
        shown.append(name.size() <= kShown ? name : name.left(kShown - 1) + u'…');
    return shown;
}

QString ScheduleExchangeController::filesFolder() const
{
    return QDir::toNativeSeparators(
        QDir(Engine::instance()->dataFolder()).filePath(QStringLiteral("imports")));
}

void ScheduleExchangeController::OpenMenu()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    // The month is read from the calendar without a signal of its own, so QML is told to read
    // monthChoice again at each opening.
    emit choicesChanged();
    m_menuPopup->Open();
}

void ScheduleExchangeController::ExportAll()
{
    exportEntries(false);
}

void ScheduleExchangeController::ExportMonth()
{
    exportEntries(true);
}

void ScheduleExchangeController::exportEntries(bool monthOnly)
{
    closePopup(m_menuPopup);
    if (!m_data || !m_data->db) {
        showSummary(QStringLiteral("書き出せなかったよ"),
                    QStringLiteral("予定を読めなかったよ…もう一度ためしてね。"));
        return;
    }
    const QDate month = m_calendar ? m_calendar->current_time : QDate();
    const QDateTime now = Engine::instance()->clock().localNow();
    CalendarLinks links(databasePath());
    // With no valid month, a month export passes nullopt and takes in all entries; the file name
    // below follows the same condition.
    const ScheduleTransfer::Export out = ScheduleTransfer::exportEntries(
        *m_data->db, links, monthOnly && month.isValid() ? std::optional(month) : std::nullopt, now,
        QTimeZone::systemTimeZoneId());
    // Stops before share(), so an empty selection leaves no file behind.
    if (out.count == 0) {
        showSummary(QStringLiteral("書き出し"), QStringLiteral("書き出す予定がなかったよ。"));
        return;
    }
    // A month export of April 2026 made on 5 April at 09:07 is named
    // lumora-schedule-2026-04-20260405-0907.ics.
    const QString stamp = DateText::format(now, QStringLiteral("yyyyMMdd-HHmm"));
    const QString name = monthOnly && month.isValid()
                             ? QStringLiteral("lumora-schedule-%1-%2.ics")
                                   .arg(month.toString(QStringLiteral("yyyy-MM")), stamp)
                             : QStringLiteral("lumora-schedule-all-%1.ics").arg(stamp);
    const QString where = platformFiles().share(name, out.bytes);
    if (where.isEmpty()) {
        showSummary(QStringLiteral("書き出せなかったよ"),
                    QStringLiteral("ファイルを保存できなかったよ…もう一度ためしてね。"));
        return;
    }
    // The path is filled in last, so a percent sign and digit inside it are not taken for a
    // placeholder.
    showSummary(QStringLiteral("書き出したよ"),
                QStringLiteral("%1件の予定を書き出したよ♪\n保存した場所：\n%2").arg(out.count).arg(where));
}

void ScheduleExchangeController::CloseMenu()
{
    closePopup(m_menuPopup);
}

void ScheduleExchangeController::OpenImport()
{
    closePopup(m_menuPopup);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    // The list is taken anew at each opening and announced before the popup shows it.
    m_files = platformFiles().offered();
    emit choicesChanged();
    m_importPopup->Open();
}

void ScheduleExchangeController::Import(int index)
{
    // An index outside the list returns before anything is closed, so the popup stays open.
    if (index < 0 || index >= m_files.size())
        return;
    const QString name = m_files.at(index);
    closePopup(m_importPopup);
    // The same limits govern the read, the parsing and the import, and the summary quotes them to
    // the user.
    const CalendarFile::Limits limits;
    QByteArray bytes;
    const ScheduleFiles::Read read = platformFiles().read(name, limits.maxBytes, bytes);
    const QString title = QStringLiteral("読み込み");
    if (read == ScheduleFiles::Read::Unreadable) {
        showSummary(title, QStringLiteral("ファイルを開けなかったよ…もう一度ためしてね。"));
        return;
    }
    CalendarFile::Reading reading;
    // An oversized file becomes a refused reading, so its message comes from ImportSummary::text()
    // like the parser's own refusals.
    if (read == ScheduleFiles::Read::TooLarge)
        reading.refusal = CalendarFile::Reading::Refusal::TooLarge;
    else
        reading = CalendarFile::read(bytes, Engine::instance()->clock().localNow(), limits);
    ScheduleTransfer::ImportSummary summary;
    if (m_data) {
        CalendarLinks links(databasePath());
        summary = ScheduleTransfer::importReading(*m_data, links, reading, limits);
    } else {
        summary.notStored = true;
    }
    qCInfo(lumoraLog, "calendar import: %d added, %d updated, %d unchanged", summary.added, summary.updated,
           summary.unchanged);
    // Unchanged entries leave the calendar as it is; only added or updated ones need it drawn
    // again.
    if (m_calendar && summary.added + summary.updated > 0)
        m_calendar->showCalendar();
    showSummary(title, summary.text());
}

void ScheduleExchangeController::CloseImport()
{
    closePopup(m_importPopup);
}

void ScheduleExchangeController::CloseSummary()
{
    closePopup(m_summaryPopup);
}

void ScheduleExchangeController::showSummary(const QString &title, const QString &text)
{
    m_summaryTitle = title;
    m_summaryText = text;
    // The new texts are announced before the popup opens, so it does not come up with the previous
    // result.
    emit summaryChanged();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    m_summaryPopup->Open();
}

void ScheduleExchangeController::closePopup(AnimationController *popup)
{
    // A popup that is not open or is already closing is left alone, so a second tap plays no
    // second sound.
    if (!popup->isActive() || popup->isClosing())
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    popup->Close();
}
