#pragma once

// Stand-ins for the talk's neighbours that are not in this build's tests: a link that records
// what was sent, and a picture pool of addresses. The message log and schedules are the real
// store on the test's own database file.
#include "store/DatabaseHelper.h"
#include "talk/TalkLink.h"
#include "talk/TalkPictures.h"

#include <QMap>
#include <QPair>
#include <QStringList>

// The stored lines, oldest first.
inline QStringList storedLines(DatabaseHelper &db)
{
    QStringList lines;
    for (const ResultRow &row : db.findByCharaId(1).reversed())
        lines.append(row.text("chat_log"));
    return lines;
}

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
