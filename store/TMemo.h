#pragma once

#include <QMetaType>
#include <QString>

// One memo, a row of t_memo.
struct TMemo
{
    Q_GADGET
    Q_PROPERTY(int memo_id MEMBER memo_id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(int background_id MEMBER background_id)
    Q_PROPERTY(QString created_time MEMBER created_time)
    Q_PROPERTY(QString updated_time MEMBER updated_time)
public:
    // -1 until the memo is stored.
    int memo_id = -1;
    QString title;
    QString content;
    // The lock: empty when unlocked, else four decimal digits.
    QString password;
    // Memo background id; one that matches no background shows the first.
    int background_id = -1;
    // "yyyy-MM-dd HH:mm:ss", local time.
    QString created_time;
    QString updated_time;

    TMemo Clone() const { return *this; }
    // Same text, lock and background; id and times do not count.
    static bool Compare(const TMemo &a, const TMemo &b)
    {
        return a.title == b.title && a.content == b.content && a.password == b.password &&
               a.background_id == b.background_id;
    }

    bool operator==(const TMemo &) const = default;
};
Q_DECLARE_METATYPE(TMemo)
