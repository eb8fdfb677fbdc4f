#pragma once

#include <QString>

class DataManager;
class RequestHelper;

// The maintenance-status request, the first of every start, and what its answer announces: a
// maintenance or an update due within the next day starts a countdown in DataManager.
class StatusAppAPI
{
public:
    QString beginTimeMaintance;
    QString endTimeMaintance;
    QString osMaintance;
    QString beginTimeUpdate;
    QString osUpdate;
    QString nowTime;

    // Sends the request; the answer goes to the shared DataManager.
    static void GetStatusApp(RequestHelper &http);
    // Reads one answer body into the manager's pending maintenance and update.
    static void Answer(const QString &body, DataManager &manager);
};
