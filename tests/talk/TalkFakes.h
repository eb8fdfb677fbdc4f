#pragma once

// Stand-ins for the talk's neighbours in controller tests: a message log that numbers its
// rows like the table does, schedules read from their JSON, a link that records what was sent
// and a picture pool of addresses.
#include "DateText.h"
#include "TalkLink.h"
#include "TalkLog.h"
#include "TalkPictures.h"
#include "TalkPlanner.h"

#include <QJsonDocument>
#include <QMap>
#include <QPair>

class MemoryTalkLog final : public TalkLog
{
public:
    QList<TalkLogRow> rows;   // oldest first

    int InsertDB(int, const QString &chatLog, const QString &replyTime, int isMe) override
    {
        rows.append({getLastMessageId() + 1, chatLog, replyTime, isMe});
        return 1;
    }
    QList<TalkLogRow> findByCharaId(int) override
    {
        QList<TalkLogRow> newest(rows.rbegin(), rows.rend());
        return newest.mid(0, 200);
    }
    int removeOldData(int) override
    {
        if (rows.size() > 200)
            rows = rows.mid(rows.size() - 200);
        return 1;
    }
    int getLastMessageId() override { return rows.isEmpty() ? 0 : rows.last().chat_log_id; }
    QStringList lines() const
    {
        QStringList texts;
        for (const TalkLogRow &row : rows)
            texts.append(row.chat_log);
        return texts;
    }
};

class JsonTalkPlanner final : public TalkPlanner
{
public:
    QMap<int, QJsonObject> stored;
    QList<int> delivered;
    QList<QJsonObject> opened;

    QJsonObject getSchedule(const QString &line) override
    {
        const QJsonObject parsed = QJsonDocument::fromJson(line.mid(8).chopped(1).toUtf8()).object();
        return stored.value(parsed.value(QLatin1String("event_id")).toInt(), parsed);
    }
    QDateTime notifyTime(const QJsonObject &schedule) const override
    {
        return DateText::parse(schedule.value(QLatin1String("start_time")).toString(), DateText::kSchedule);
    }
    std::optional<QJsonObject> storedSchedule(int eventId) override
    {
        if (stored.contains(eventId))
            return stored.value(eventId);
        return std::nullopt;
    }
    void updateRemind(int eventId) override { delivered.append(eventId); }
    void openDetails(const QJsonObject &schedule) override { opened.append(schedule); }
    QString toJson(const QJsonObject &schedule) const override
    {
        return QString::fromUtf8(QJsonDocument(schedule).toJson(QJsonDocument::Compact));
    }
};

class RecordingTalkLink final : public TalkLink
{
public:
    QList<QPair<QString, int>> sent;
    void Send(const QString &text, int itemId) override { sent.append({text, itemId}); }
};

class AddressTalkPictures final : public TalkPictures
{
public:
    int size = 0;
    QMap<int, QUrl> arrived;
    bool weatherReady = true;

    QUrl stampSource(int position) const override { return arrived.value(position); }
    int poolSize() const override { return size; }
    QUrl weatherSprite(const QString &code) const override
    {
        return QUrl(QStringLiteral("qrc:/weather/") + code + QStringLiteral(".png"));
    }
    bool weatherIconsReady() const override { return weatherReady; }
};
