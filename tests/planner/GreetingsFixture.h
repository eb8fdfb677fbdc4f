#pragma once

// The talk screen with its store, the user's identity and the greeting manager of the talk
// scene, and what the manager asked of the notification fake, replayed into what the device
// would have shown.
#include "planner/greetings/EventNotificationManager.h"
#include "platform/FrameLoop.h"
#include "platform/Lifecycle.h"
#include "store/PrefKeys.h"
#include "store/profile/ProfileDataManager.h"
#include "tests/planner/PlannerTalk.h"

#include <QRandomGenerator>

using Op = FakeLocalNotifications::Op;

// One device notification as it would have been shown.
struct Shown
{
    int id;
    QDateTime at;
    bool operator==(const Shown &) const = default;
};

// What the device would have shown up to the end: a pending notification shows at its due
// moments until a later call with its id (made at or after such a moment) replaces or cancels it.
inline QList<Shown> shownUntil(const FakeLocalNotifications &fake, const QDateTime &end)
{
    QMap<int, FakeLocalNotifications::Pending> pending;
    QList<Shown> shown;
    const auto showDue = [&](int id, const QDateTime &until) {
        auto it = pending.find(id);
        if (it == pending.end())
            return;
        while (it->due.isValid() && it->due <= until) {
            shown.append({id, it->due});
            if (it->intervalMs == 0) {
                pending.erase(it);
                return;
            }
            it->due = it->due.addMSecs(it->intervalMs);
        }
    };
    for (const FakeLocalNotifications::Call &call : fake.calls) {
        if (call.op == Op::ShowList)
            continue;
        showDue(call.id, call.at);
        if (call.op == Op::Cancel)
            pending.remove(call.id);
        else
            pending.insert(call.id, {call.at.addMSecs(call.delayMs), call.intervalMs, call.content});
    }
    for (int id : pending.keys())
        showDue(id, end);
    std::sort(shown.begin(), shown.end(),
              [](const Shown &a, const Shown &b) { return a.at != b.at ? a.at < b.at : a.id < b.id; });
    return shown;
}

inline QList<QDateTime> momentsOf(const QList<Shown> &shown, int id)
{
    QList<QDateTime> moments;
    for (const Shown &s : shown) {
        if (s.id == id)
            moments.append(s.at);
    }
    return moments;
}

struct Greetings
{
    explicit Greetings(TestEngine &t, const QString &userId = QStringLiteral("1230")) : t(t), talk(t)
    {
        // As Me stores it.
        t.engine().preferences().setString(PrefKeys::UserId, userId);
        talk.controller.InitSetNode();
        manager.setProperty("talk", QVariant::fromValue(&talk.controller));
        manager.setRandomGenerator(&random);
        QObject::connect(&talk.controller, &LumoTalkController::bubbleAdded, &talk.controller,
                         [this](int row) {
                             const MassegeInput &bubble = talk.controller.bubbles()->at(row);
                             shownLines.append(bubble.InputTime + QLatin1Char(' ') +
                                               (bubble.kind == BubbleTemplate::LumoraTalk
                                                    ? bubble.InputMessage
                                                    : TalkBubbleModel::kindName(bubble.kind)));
                         });
    }
    void start() { manager.componentComplete(); }
    void background() { t.engine().lifecycle().setInBackground(true); }
    void foreground() { t.engine().lifecycle().setInBackground(false); }
    Preferences &prefs() { return t.engine().preferences(); }
    FakeLocalNotifications &notifications() { return *t.devices().localNotifications; }
    void setBirthday(const QString &birthday)
    {
        ProfileDataManager profile;
        profile.temp_name = QStringLiteral("ゆう");
        profile.temp_birthday = birthday;
        profile.saveProfile();
    }
    // The lines shown in the talk since the manager came, each as "HH:mm text" (a call or
    // another kind of bubble by its kind), oldest first.
    QStringList posted() const { return shownLines; }
    // Moves the clock to the moment, running what falls due on the way.
    void advanceTo(const QDateTime &moment)
    {
        t.advance(double(t.clock().localNow().msecsTo(moment)) / 1000.0);
    }

    TestEngine &t;
    PlannerTalk talk;
    QRandomGenerator random{20270101};
    EventNotificationManager manager;
    QStringList shownLines;
};
