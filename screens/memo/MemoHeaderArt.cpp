/*
 * Picks the day's header art and keeps the choice in the preferences, so reopening the screen on
 * the same day shows the same one. start() runs a routine that calls update(), sleeps until just
 * after local midnight and repeats. update() compares the stored date with today's, draws when
 * needed and signals only when the index differs from the one shown.
 */
#include "screens/memo/MemoHeaderArt.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "screens/memo/MemoKeys.h"

#include <QRandomGenerator>

#include <array>

QString MemoHeaderArt::lineOf(int index)
{
    static const std::array<QString, kCount> lines = {
        QStringLiteral("たくさんメモしてね♪ピルナにないしょのメモをかいてくれたらうれしいな♡"),
        QStringLiteral("メモ帳のきせかえをするとかわいいね♡ピルナもおきがえしたくなっちゃった♪"),
        QStringLiteral("ピルナもお買いものに行くときは忘れものをしないようにメモするの♪"),
        QStringLiteral("ピルナもおともだちに教えてもらったこと、お気に入りのメモ帳にかいたりするの♪"),
        QStringLiteral("つかれちゃったときは、ないしょのメモにかいてみて♪ピルナがしまってあげるよ♡"),
    };
    // An index outside the table, such as the -1 held before the first update, gives an empty
    // line.
    return index >= 0 && index < kCount ? lines[size_t(index)] : QString();
}

MemoHeaderArt::MemoHeaderArt(QObject *parent, std::function<int()> draw)
    : QObject(parent),
      m_draw(draw ? std::move(draw) : [] { return int(QRandomGenerator::global()->bounded(kCount)); })
{
}

void MemoHeaderArt::start()
{
    // Ends the loop of an earlier start(), so that two do not run side by side.
    m_days.stop();
    m_days = Engine::instance()->frames().start(followDays(), this);
}

void MemoHeaderArt::update()
{
    Preferences &prefs = Engine::instance()->preferences();
    const QString today = DateText::format(Engine::instance()->clock().localNow().date());
    int index = -1;
    if (prefs.hasKey(MemoKeys::ListArtChangedDate)) {
        index = prefs.getInt(MemoKeys::ListArtChangedId, -1);
        if (prefs.getString(MemoKeys::ListArtChangedDate) != today || index < 0 || index >= kCount) {
            // With 2 stored from another day, a draw of 2 is thrown away and 0, 1, 3 or 4 is
            // taken; the loop ends only when m_draw gives such a number.
            const int previous = index;
            do
                index = m_draw();
            while (index == previous || index < 0 || index >= kCount);
            prefs.setString(MemoKeys::ListArtChangedDate, today);
            prefs.setInt(MemoKeys::ListArtChangedId, index);
        }
    } else {
        do
            index = m_draw();
        while (index < 0 || index >= kCount);
        prefs.setString(MemoKeys::ListArtChangedDate, today);
        prefs.setInt(MemoKeys::ListArtChangedId, index);
    }
    if (index != m_index) {
        m_index = index;
        emit indexChanged();
    }
}

Routine MemoHeaderArt::followDays()
{
    for (;;) {
        update();
        const QDateTime now = Engine::instance()->clock().localNow();
        // Computed anew on each pass: at 23:59:30 the wait is 30.05 seconds.
        const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
        // A moment past midnight, so the new day has surely begun when it runs.
        co_await wait(double(now.msecsTo(midnight)) / 1000.0 + 0.05);
    }
}
