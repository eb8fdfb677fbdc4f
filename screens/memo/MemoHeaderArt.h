#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The picture and line of the memo screen's header: one of five, drawn anew once a day (never
// the one of the day before) and kept for the rest of the day. While the screen stays open it
// changes at local midnight, on a timer to that moment.
class MemoHeaderArt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MemoController")
    // 0 to 4; -1 before the first draw.
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString line READ line NOTIFY indexChanged)
public:
    static constexpr int kCount = 5;
    static QString lineOf(int index);

    // draw gives a number 0 to kCount - 1; by default a uniform random one.
    explicit MemoHeaderArt(QObject *parent = nullptr, std::function<int()> draw = {});

    int index() const { return m_index; }
    QString line() const { return lineOf(m_index); }

    // Shows today's art and keeps it up to date until the screen goes.
    void start();
    // Today's art: the stored one when it was drawn today, else a new one.
    void update();

signals:
    void indexChanged();

private:
    Routine followDays();

    std::function<int()> m_draw;
    int m_index = -1;
    RoutineHandle m_days;
};
