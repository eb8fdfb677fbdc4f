#pragma once

#include <memory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AnimationController;
class CalendarPanelController;
class ScheduleDataManager;
class ScheduleFiles;

Q_MOC_INCLUDE("ui/AnimationController.h")
Q_MOC_INCLUDE("screens/schedule/CalendarPanelController.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleDataManager.h")

// The calendar's file menu: all entries or the month shown exported, a file imported from those
// offered, and the popup that says what came of it.
class ScheduleExchangeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnimationController *MenuPopup READ menuPopup CONSTANT)
    Q_PROPERTY(AnimationController *ImportPopup READ importPopup CONSTANT)
    Q_PROPERTY(AnimationController *SummaryPopup READ summaryPopup CONSTANT)
    // The export choice of the month shown: "2026年4月の予定".
    Q_PROPERTY(QString monthChoice READ monthChoice NOTIFY choicesChanged)
    // The files offered for import, newest first, a long name cut to fit its button.
    Q_PROPERTY(QStringList files READ files NOTIFY choicesChanged)
    // Where files are put to be offered.
    Q_PROPERTY(QString filesFolder READ filesFolder NOTIFY choicesChanged)
    Q_PROPERTY(QString summaryTitle READ summaryTitle NOTIFY summaryChanged)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY summaryChanged)
    Q_PROPERTY(CalendarPanelController *calendar MEMBER m_calendar)
    Q_PROPERTY(ScheduleDataManager *dataManager MEMBER m_data)
public:
    explicit ScheduleExchangeController(QObject *parent = nullptr);
    ~ScheduleExchangeController() override;

    AnimationController *menuPopup() const { return m_menuPopup; }
    AnimationController *importPopup() const { return m_importPopup; }
    AnimationController *summaryPopup() const { return m_summaryPopup; }
    QString monthChoice() const;
    QStringList files() const;
    QString filesFolder() const;
    QString summaryTitle() const { return m_summaryTitle; }
    QString summaryText() const { return m_summaryText; }

    // The header's file button: export or import.
    Q_INVOKABLE void OpenMenu();
    Q_INVOKABLE void ExportAll();
    Q_INVOKABLE void ExportMonth();
    Q_INVOKABLE void CloseMenu();
    // The menu's import: the files offered.
    Q_INVOKABLE void OpenImport();
    // Imports the offered file at the index.
    Q_INVOKABLE void Import(int index);
    Q_INVOKABLE void CloseImport();
    Q_INVOKABLE void CloseSummary();

signals:
    void choicesChanged();
    void summaryChanged();

private:
    ScheduleFiles &platformFiles();
    QString databasePath() const;
    void exportEntries(bool monthOnly);
    void showSummary(const QString &title, const QString &text);
    void closePopup(AnimationController *popup);

    AnimationController *m_menuPopup;
    AnimationController *m_importPopup;
    AnimationController *m_summaryPopup;
    std::unique_ptr<ScheduleFiles> m_platformFiles;
    QStringList m_files;
    QString m_summaryTitle;
    QString m_summaryText;
    QPointer<CalendarPanelController> m_calendar;
    QPointer<ScheduleDataManager> m_data;
};
