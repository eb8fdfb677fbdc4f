#pragma once

#include "planner/RemindStripHook.h"
#include "platform/Routine.h"
#include "store/TSchedule.h"
#include "talk/LumoTalkController.h"
#include "talk/RemindItemModel.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class DatabaseHelper;

// The reminder strip at the top of the talk: today's current reminders, which can be expanded
// and cleared for the rest of the day. Rebuilding it also queues the reminders that are due
// for the talk's delivery loop. Entries hide when their schedule ends, at that moment.
class RemindViewController : public QObject, public QQmlParserStatus, public RemindStripHook
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The talk screen the strip belongs to.
    Q_PROPERTY(LumoTalkController *talk READ talk WRITE setTalk NOTIFY talkChanged)
    // The entries, in order.
    Q_PROPERTY(RemindItemModel *items READ items CONSTANT)
    // The strip is switched on.
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool isExpand READ isExpand NOTIFY changed)
    // The animator's "State": 0 closed, n expanded with n entries shown.
    Q_PROPERTY(int State READ state NOTIFY changed)
    // The clear button is shown (once the strip has opened).
    Q_PROPERTY(bool clearShown READ clearShown NOTIFY changed)
    // Entries shown now.
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed)
public:
    explicit RemindViewController(QObject *parent = nullptr);
    ~RemindViewController() override;

    Q_INVOKABLE void updateData();
    // The planner's refresh, while this strip is the open one (it goes with its scene).
    void rebuildStrip() override { updateData(); }
    // Queues the reminders due for delivery and returns today's to list.
    QList<TSchedule> GetRemind();
    Q_INVOKABLE void showClear();
    Q_INVOKABLE void ExpandButtonPush();
    Q_INVOKABLE void ClearButtonPush();
    // A tap on an entry opens its schedule.
    Q_INVOKABLE void GoToDetails(int row);

    LumoTalkController *talk() const { return m_talk; }
    void setTalk(LumoTalkController *talk);
    RemindItemModel *items() const { return m_items; }
    bool active() const { return m_active; }
    bool isExpand() const { return m_isExpand; }
    int state() const { return m_state; }
    bool clearShown() const { return m_clearShown; }
    int activeCount() const { return m_items->activeCount(); }
    QDate current() const { return m_current; }
    const QList<TSchedule> &reminds() const { return m_reminds; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void talkChanged();
    void changed();

private:
    DatabaseHelper *store() const;
    void updateVisibility();
    Routine hideAsTheyEnd();
    void set(bool &field, bool value);

    RemindItemModel *m_items;
    QPointer<LumoTalkController> m_talk;
    QDate m_current;
    QList<TSchedule> m_reminds;
    bool m_active = false;
    bool m_isExpand = false;
    bool m_clearShown = false;
    int m_state = 0;
    RoutineHandle m_endWatch;
};
