/*
 * Declares the planner that serves the talk from a database helper it is given.
 */
#pragma once

#include "talk/TalkPlanner.h"

class DatabaseHelper;

// The talk's schedules on the planner tables.
class StoreTalkPlanner final : public TalkPlanner
{
public:
    explicit StoreTalkPlanner(DatabaseHelper &db) : m_db(db) {}

    TSchedule getSchedule(const TSchedule &carried) override;
    std::optional<TSchedule> storedSchedule(int eventId) override;
    void updateRemind(int eventId) override;
    void openDetails(const TSchedule &schedule) override;

private:
    // Held by reference, so the helper must outlive this planner.
    DatabaseHelper &m_db;
};
