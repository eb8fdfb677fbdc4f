#pragma once

#include <QMetaType>
#include <QString>

// The question the server waits for an answer to; the app only keeps it and sends it back.
struct QuestionWait
{
    Q_GADGET
    Q_PROPERTY(QString question_id MEMBER question_id)
    Q_PROPERTY(int count MEMBER count)
public:
    QString question_id = QStringLiteral("0");
    int count = 0;

    friend bool operator==(const QuestionWait &, const QuestionWait &) = default;
};
Q_DECLARE_METATYPE(QuestionWait)

// Event questions have the same shape; the app never fills them.
using EventQuestionWait = QuestionWait;

// The chat payload, mapped to JSON by field name in this order. Every scalar is text on the
// wire; a member left null is written as "".
struct TalkingData
{
    Q_GADGET
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(QString chara_id MEMBER chara_id)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString reply_time MEMBER reply_time)
    Q_PROPERTY(QString item_id MEMBER item_id)
    Q_PROPERTY(QString lovers_level MEMBER lovers_level)
    Q_PROPERTY(QString episode_id MEMBER episode_id)
    Q_PROPERTY(QString is_add_point MEMBER is_add_point)
    Q_PROPERTY(QString add_lovers_point MEMBER add_lovers_point)
    Q_PROPERTY(QString event_reply_id MEMBER event_reply_id)
    Q_PROPERTY(QString add_event_lovers_point MEMBER add_event_lovers_point)
    Q_PROPERTY(QString is_event_add_point MEMBER is_event_add_point)
    Q_PROPERTY(QString event_master_id MEMBER event_master_id)
    Q_PROPERTY(QuestionWait questionWait MEMBER questionWait)
    Q_PROPERTY(QuestionWait eventQuestionWait MEMBER eventQuestionWait)
public:
    QString user_id;
    // A received payload without it is not a chat line.
    QString chara_id;
    QString value;
    QString reply_time;
    QString item_id = QStringLiteral("0");
    QString lovers_level = QStringLiteral("0");
    QString episode_id = QStringLiteral("0");
    QString is_add_point = QStringLiteral("0");
    QString add_lovers_point = QStringLiteral("0");
    QString event_reply_id = QStringLiteral("0");
    QString add_event_lovers_point = QStringLiteral("0");
    QString is_event_add_point = QStringLiteral("0");
    QString event_master_id = QStringLiteral("0");
    QuestionWait questionWait;
    EventQuestionWait eventQuestionWait;
};
Q_DECLARE_METATYPE(TalkingData)
