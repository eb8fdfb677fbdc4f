#pragma once

#include "platform/Routine.h"
#include "screens/schedule/DateCellController.h"
#include "screens/schedule/ScheduleItemController.h"
#include "store/TDateData.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class ScheduleDataManager;
class ScheduleFrameController;

Q_MOC_INCLUDE("screens/schedule/ScheduleDataManager.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleFrameController.h")

// The month calendar: six weeks from a Sunday with the day chosen, the month's look, and the
// chosen day's entries below it.
class CalendarPanelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "2026年4月".
    Q_PROPERTY(QString title READ title NOTIFY monthChanged)
    // The month shown, 1 to 12.
    Q_PROPERTY(int month READ month NOTIFY monthChanged)
    // The month's colour (title background, list frame).
    Q_PROPERTY(QColor monthColor READ monthColor NOTIFY monthChanged)
    // The month's picture behind the list.
    Q_PROPERTY(QUrl monthBackground READ monthBackground NOTIFY monthChanged)
    Q_PROPERTY(DateCellModel *calendar READ calendar CONSTANT)
    Q_PROPERTY(ScheduleItemModel *frame READ frame CONSTANT)
    // The cell of the chosen day, -1 for none.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    // The chosen day has no entries: the list shows its empty look.
    Q_PROPERTY(bool emptyList READ emptyList NOTIFY selectionChanged)
    // The chosen day, read out above its list: "4月1日(水)".
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
    Q_PROPERTY(bool showList READ showList NOTIFY selectionChanged)
    Q_PROPERTY(ScheduleFrameController *frameController MEMBER m_frame)
    Q_PROPERTY(ScheduleDataManager *dataManager MEMBER m_data)
public:
    explicit CalendarPanelController(QObject *parent = nullptr);

    QString title() const;
    int month() const { return current_time.month(); }
    QColor monthColor() const;
    QUrl monthBackground() const;
    DateCellModel *calendar() const { return m_cells; }
    ScheduleItemModel *frame() const { return m_items; }
    int selectedIndex() const { return m_selected; }
    bool emptyList() const { return m_emptyList; }
    QString selectedText() const;
    bool showList() const { return m_showList; }

    // The displayed month, as its first day.
    QDate current_time;

    Q_INVOKABLE void showCalendar();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void previousMonth();
    // A cell was tapped: it becomes the chosen day.
    Q_INVOKABLE void ClickToDate(int index);
    // A row of the list was tapped: its entry opens in the editor.
    Q_INVOKABLE void OpenItem(int row);
    // The add button: a new entry on the chosen day, a moment later.
    Q_INVOKABLE void AddButton();
    // The close button.
    Q_INVOKABLE void Close();

    void showEvents(const TDateData &data);

    static const QList<QColor> &monthsColor();

signals:
    void monthChanged();
    // The month was stepped by a button or a swipe: 1 on, -1 back.
    void monthStepped(int direction);
    void selectionChanged();

private:
    void stepMonth(int months);
    void select(int index);
    Routine addLater();

    QDate today() const;

    DateCellModel *m_cells;
    ScheduleItemModel *m_items;
    int m_selected = -1;
    bool m_showList = false;
    bool m_emptyList = true;
    QPointer<ScheduleFrameController> m_frame;
    QPointer<ScheduleDataManager> m_data;
    RoutineHandle m_adding;
};
