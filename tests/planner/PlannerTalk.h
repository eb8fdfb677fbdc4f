#pragma once

// The talk screen with its reminder strip and a schedule editor on one store, as the talk scene
// and the schedule screen share the chat session's store.
#include "net/status/DataManager.h"
#include "platform/Preferences.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "talk/RemindViewController.h"
#include "talk/StoreTalkPlanner.h"
#include "tests/support/TestEngine.h"
#include "tests/talk/TalkFakes.h"

#include <QQmlComponent>

inline TSchedule entry(const QString &name, const QString &start, const QString &lead = QString(),
                       const QString &end = QString())
{
    TSchedule s;
    s.event_name = name;
    s.start_time = start;
    s.end_time = end;
    s.remind_Time = lead;
    s.isRemind = true;
    s.isHeader = true;
    return s;
}

struct PlannerTalk
{
    explicit PlannerTalk(TestEngine &t, bool openTalk = true)
    {
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        startPlayers(t);
        db.CreateSchedulesTable();
        db.CreateDateDataTable();
        if (!openTalk)
            return;
        controller.setServices({&db, &planner, &link, &pictures, &items});
        controller.componentComplete();
        strip.setTalk(&controller);
        strip.componentComplete();
        strip.updateData();
    }

    // The sound players and the state holder the talk uses: the engine's services, or a set of
    // the fixture's own on an engine made without them.
    void startPlayers(TestEngine &t)
    {
        if (t.hasServices()) {
            t.services().effects().start();
            t.services().voice().start();
            t.services().state().start();
            return;
        }
        ownEffects = std::make_unique<CorvelSoundEffectPlayer>();
        ownVoice = std::make_unique<CorvelVoicePlayer>();
        ownState = std::make_unique<DataManager>();
        ownEffects->start();
        ownVoice->start();
        ownState->start();
    }

    // Saves the entry as the schedule editor does; its id afterwards.
    int save(const TSchedule &schedule)
    {
        editor.template_event = schedule;
        if (!editor.insertEvent())
            return -1;
        // An id of -1 marks a new entry, whose id the store assigns.
        return schedule.event_id == -1 ? editor.getLastId() : schedule.event_id;
    }
    QStringList kinds() const
    {
        QStringList names;
        for (int row = 0; row < controller.bubbles()->rowCount(); ++row)
            names.append(TalkBubbleModel::kindName(controller.bubbles()->at(row).kind));
        return names;
    }
    QStringList cards() const
    {
        QStringList names;
        for (int row = 0; row < controller.bubbles()->rowCount(); ++row)
            if (controller.bubbles()->at(row).kind == BubbleTemplate::LumoraRemind)
                names.append(controller.bubbles()->at(row).InputSchedule.event_name);
        return names;
    }

    TDataClass items;
    DatabaseHelper db;
    StoreTalkPlanner planner{db};
    RecordingTalkLink link;
    AddressTalkPictures pictures;
    LumoTalkController controller;
    RemindViewController strip;
    ScheduleDataManager editor{db};
    std::unique_ptr<CorvelSoundEffectPlayer> ownEffects;
    std::unique_ptr<CorvelVoicePlayer> ownVoice;
    std::unique_ptr<DataManager> ownState;
};
