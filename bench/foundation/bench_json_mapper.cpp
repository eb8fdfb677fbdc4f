// The field-name mapper against code written by hand for the chat payload: writing through
// QJsonObject and QJsonDocument, and reading member by member from a parsed document.
#include "net/chat/TalkingData.h"
#include "platform/json/JsonMapper.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

namespace {

// The highest accepted ratio of mapper time to hand-written time. It is only printed; the exit
// code does not depend on it.
constexpr double kGoal = 2.0;
// Odd, so the median is a measured round: index 3 of the seven sorted times.
constexpr int kRounds = 7;
constexpr int kRecordsPerRound = 20000;

using Payload = TalkingData;
using Wait = QuestionWait;

// The Japanese text makes both sides convert multi-byte UTF-8. Members not set here keep their
// defaults and are still written by writeByHand().
Payload sample()
{
    Payload p;
    p.user_id = QStringLiteral("10482");
    p.chara_id = QStringLiteral("1");
    p.value = QStringLiteral("おはよう【名前】さん、今日もいい天気だね♪,[stamp:12]");
    p.reply_time = QStringLiteral("08:15");
    p.questionWait = Wait{QStringLiteral("31"), 2};
    return p;
}

QJsonObject waitByHand(const Wait &w)
{
    return {{QStringLiteral("question_id"), w.question_id}, {QStringLiteral("count"), w.count}};
}

// Lists every member by hand, the unset ones included. A member added to the payload must be added
// here and in readByHand(), or the baseline does less work than the mapper.
QByteArray writeByHand(const Payload &p)
{
    const QJsonObject object{
        {QStringLiteral("user_id"), p.user_id},
        {QStringLiteral("chara_id"), p.chara_id},
        {QStringLiteral("value"), p.value},
        {QStringLiteral("reply_time"), p.reply_time},
        {QStringLiteral("item_id"), p.item_id},
        {QStringLiteral("lovers_level"), p.lovers_level},
        {QStringLiteral("episode_id"), p.episode_id},
        {QStringLiteral("is_add_point"), p.is_add_point},
        {QStringLiteral("add_lovers_point"), p.add_lovers_point},
        {QStringLiteral("event_reply_id"), p.event_reply_id},
        {QStringLiteral("add_event_lovers_point"), p.add_event_lovers_point},
        {QStringLiteral("is_event_add_point"), p.is_event_add_point},
        {QStringLiteral("event_master_id"), p.event_master_id},
        {QStringLiteral("questionWait"), waitByHand(p.questionWait)},
        {QStringLiteral("eventQuestionWait"), waitByHand(p.eventQuestionWait)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A missing member or one of another type leaves the target as it was.
void readString(const QJsonObject &o, const char *key, QString &into)
{
    const QJsonValue v = o.value(QLatin1StringView(key));
    if (v.isString())
        into = v.toString();
}

void readWait(const QJsonObject &o, const char *key, Wait &into)
{
    // A missing or non-object wait becomes an empty object, so both of its members keep their
    // values.
    const QJsonObject w = o.value(QLatin1StringView(key)).toObject();
    readString(w, "question_id", into.question_id);
    if (const QJsonValue c = w.value(QLatin1StringView("count")); c.isDouble())
        into.count = c.toInt();
}

// Takes bytes rather than a parsed object, so the baseline includes the parsing. False means only
// that the text is not a JSON object; single unusable members do not fail it.
bool readByHand(const QByteArray &json, Payload &p)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return false;
    const QJsonObject o = document.object();
    readString(o, "user_id", p.user_id);
    readString(o, "chara_id", p.chara_id);
    readString(o, "value", p.value);
    readString(o, "reply_time", p.reply_time);
    readString(o, "item_id", p.item_id);
    readString(o, "lovers_level", p.lovers_level);
    readString(o, "episode_id", p.episode_id);
    readString(o, "is_add_point", p.is_add_point);
    readString(o, "add_lovers_point", p.add_lovers_point);
    readString(o, "event_reply_id", p.event_reply_id);
    readString(o, "add_event_lovers_point", p.add_event_lovers_point);
    readString(o, "is_event_add_point", p.is_event_add_point);
    readString(o, "event_master_id", p.event_master_id);
    readWait(o, "questionWait", p.questionWait);
    readWait(o, "eventQuestionWait", p.eventQuestionWait);
    return true;
}

// Microseconds per record, the median of several rounds.
double measure(const std::function<void()> &once)
{
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRecordsPerRound; ++i)
            once();
        // Nanoseconds to microseconds, then per record: a round of 40 ms is 40,000 us, or 2 us for
        // each of 20,000 records.
        rounds.push_back(double(timer.nsecsElapsed()) / 1e3 / kRecordsPerRound);
    }
    // Sorting puts a round slowed by start-up or by other processes at the end, where it does not
    // move the median.
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

void print(const char *name, double value, double baseline)
{
    // A ratio of 1.50 means the mapper needs half as much time again as the hand-written code.
    std::printf("%s: %.2f us ratio %.2f goal <= %.1f\n", name, value, value / baseline, kGoal);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Payload payload = sample();
    // Both readers get these same bytes, so their times differ only by how they read.
    const QByteArray json = JsonMapper::toJson(payload);
    // Collects a size from every call, so the compiler cannot drop work whose result is unused.
    qsizetype sink = 0;

    const double writeBaseline = measure([&] { sink += writeByHand(payload).size(); });
    const double write = measure([&] { sink += JsonMapper::toJson(payload).size(); });
    const double readBaseline = measure([&] {
        // A new payload for each read, here and in the mapper's turn, so both pay for construction
        // and neither starts with filled strings.
        Payload p;
        sink += readByHand(json, p) ? p.value.size() : 0;
    });
    const double read = measure([&] {
        Payload p;
        sink += JsonMapper::fromJson(json, p) ? p.value.size() : 0;
    });

    print("json mapper write per record", write, writeBaseline);
    print("json mapper read per record", read, readBaseline);
    // Fails only if nothing was written or read at all; a missed goal shows in the printed ratio.
    return sink > 0 ? 0 : 1;
}
