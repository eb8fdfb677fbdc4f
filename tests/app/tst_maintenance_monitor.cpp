// The maintenance and update monitor: what a status answer starts, and the one-second
// countdowns on the manual clock, through the background and back; and the notification sounds
// that stop when the app starts and comes back.
#include "net/status/DataManager.h"
#include "net/status/StatusAppAPI.h"
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "platform/Lifecycle.h"
#include "platform/Scenes.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestEngine.h"
#include "ui/ErrorPopUpManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The long-lived pieces the monitor works with, as the splash makes them.
struct Monitor
{
    // Starting the two services stops the notification sounds once;
    // notificationSoundsStopAtStartAndOnReturn counts on that. Needs a live TestEngine, so each
    // test declares the engine first, and the monitor then goes away before it.
    explicit Monitor(TestEngine &t)
    {
        t.services().popups().start();
        t.services().state().start();
        popups = ErrorPopUpManager::Instance();
        manager = DataManager::Instance();
    }
    bool maintenancePopup() const { return popups->maintance()->isActive(); }
    bool updatePopup() const { return popups->update()->isActive(); }

    // Both are borrowed from their Instance() calls and are not deleted here.
    ErrorPopUpManager *popups = nullptr;
    DataManager *manager = nullptr;
};

// The text holds whole seconds only: milliseconds are cut off, not rounded, so a time read back
// can be up to a second earlier than the one asked for. Tests that compare such a time with a
// later moment of the clock have to allow for this.
QString serverTime(double secondsFromNow)
{
    return DataManager::GetDateTimeUTC()
        .addMSecs(qint64(secondsFromNow * 1000))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A maintenance object beginning the given seconds after the server's now.
QJsonObject planned(double inSeconds, const QString &os)
{
    // The end lies an hour after the begin, so the order of the times is right until a test
    // replaces one. For 90 the begin is at +90 s, the end at +3690 s, and the tests expect a
    // countdown of begin minus now, 90. A negative number gives a maintenance that has already
    // begun.
    return {{QStringLiteral("begin_time"), serverTime(inSeconds)},
            {QStringLiteral("end_time"), serverTime(inSeconds + 3600)},
            {QStringLiteral("now_time"), serverTime(0)},
            {QStringLiteral("os"), os}};
}

// An empty object is left out of data altogether, not sent as {}, so a default argument means "not
// announced". An error answer still carries its data, which lets a test show that the error flag
// alone keeps a countdown from starting.
QString answer(const QJsonObject &maintenance, const QJsonObject &update = {}, bool error = false)
{
    QJsonObject data;
    if (!maintenance.isEmpty())
        data.insert(QStringLiteral("maintenance"), maintenance);
    if (!update.isEmpty())
        data.insert(QStringLiteral("update"), update);
    const QJsonObject body{{QStringLiteral("error"), error},
                           {QStringLiteral("message"), QStringLiteral("")},
                           {QStringLiteral("data"), data}};
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// The longest log line while it lives; every line still goes on to the handler before it.
class LongestLine
{
public:
    // A message handler is a plain function without an object, so the state is static and only one
    // instance may live at a time: a second would store take() as its own predecessor and call
    // itself without end. The length is reset before the handler goes in, so no line is lost.
    LongestLine()
    {
        s_longest = 0;
        s_previous = qInstallMessageHandler(&LongestLine::take);
    }
    // Puts back the handler found at construction. Whatever installed another one in the meantime
    // must be gone first, or its handler is dropped; the test therefore declares its LogWatch
    // after this object.
    ~LongestLine() { qInstallMessageHandler(s_previous); }
    qsizetype longest() const { return s_longest; }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Measures the bare message in UTF-16 units, before a later handler adds a prefix or a
        // pattern.
        s_longest = qMax(s_longest, message.size());
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline qsizetype s_longest = 0;
};

// Focus goes before the background begins and comes back after it ends. The order matters: the
// return of the focus, not the end of the background, is what stops the sounds again.
void leaveFor(TestEngine &t, double seconds)
{
    Lifecycle &lifecycle = t.engine().lifecycle();
    lifecycle.setFocus(false);
    lifecycle.setInBackground(true);
    t.advance(seconds);
    lifecycle.setInBackground(false);
    lifecycle.setFocus(true);
}

} // namespace

// Each test builds its own engine and monitor, so no countdown carries over to the next. Time
// passes only through advance(), and Qt Test pairs a slot with its rows by the suffix _data.
class TestMaintenanceMonitor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row.
    void init() { failOnQmlWarnings(); }

    void whatAnAnswerStarts_data()
    {
        // Seconds from the server's now to the begin (NaN: not announced), the member left out,
        // the os, whether the answer is an error, and what counts down.
        QTest::addColumn<double>("maintenanceIn");
        QTest::addColumn<QString>("maintenanceLacks");
        QTest::addColumn<QString>("os");
        QTest::addColumn<double>("updateIn");
        QTest::addColumn<QString>("updateLacks");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("maintenanceCounts");
        QTest::addColumn<bool>("updateCounts");
        // NaN is unequal even to itself, so the test asks with qIsNaN instead of comparing.
        const double none = qQNaN();
        // Only zero gets a value; all stays a null string. Removing a key that is not in the
        // object changes nothing, so all leaves the announcement whole.
        const QString all, zero = QStringLiteral("0");

        QTest::newRow("this platform in 90 s")
            << 90.0 << all << zero << none << all << false << true << false;
        QTest::newRow("all platforms in 90 s")
            << 90.0 << all << QStringLiteral("2") << none << all << false << true << false;
        QTest::newRow("the other platform")
            << 90.0 << all << QStringLiteral("1") << none << all << false << false << false;
        // 25 hours are 90000 s. The test body moves the clock 2 s and then another 90000 s, past
        // this begin, so a countdown started by mistake would have run out by then.
        QTest::newRow("in 25 hours") << 25 * 3600.0 << all << zero << none << all << false << false << false;
        QTest::newRow("begun already") << -10.0 << all << zero << none << all << false << false << false;
        // A maintenance needs its end_time; an update is announced without one, as the rows
        // further down show.
        QTest::newRow("no end_time") << 90.0 << QStringLiteral("end_time") << zero << none << all << false
                                     << false << false;
        QTest::newRow("no now_time") << 90.0 << QStringLiteral("now_time") << zero << none << all << false
                                     << false << false;
        QTest::newRow("an error answer") << 90.0 << all << zero << none << all << true << false << false;
        QTest::newRow("an update alone") << none << all << zero << 120.0 << all << false << false << true;
        QTest::newRow("an update without now_time")
            << none << all << zero << 120.0 << QStringLiteral("now_time") << false << false << false;
        // The update is announced but must not count yet; updateWaitsForTheMaintenance follows it
        // to its start.
        QTest::newRow("an update behind a maintenance")
            << 90.0 << all << zero << 120.0 << all << false << true << false;
    }

    void whatAnAnswerStarts()
    {
        QFETCH(double, maintenanceIn);
        QFETCH(QString, maintenanceLacks);
        QFETCH(QString, os);
        QFETCH(double, updateIn);
        QFETCH(QString, updateLacks);
        QFETCH(bool, error);
        QFETCH(bool, maintenanceCounts);
        QFETCH(bool, updateCounts);
        TestEngine t;
        Monitor m(t);
        QVERIFY(m.manager);
        QJsonObject maintenance, update;
        // When nothing is announced the object stays empty, and answer() then leaves the member
        // out.
        if (!qIsNaN(maintenanceIn)) {
            maintenance = planned(maintenanceIn, os);
            maintenance.remove(maintenanceLacks);
        }
        if (!qIsNaN(updateIn)) {
            update = planned(updateIn, os);
            update.remove(QStringLiteral("end_time"));
            update.remove(updateLacks);
        }
        // The answer is handed over directly, without a server, and the flags must be right as
        // soon as the call returns.
        StatusAppAPI::Answer(answer(maintenance, update, error), *m.manager);
        QCOMPARE(m.manager->isCheckMaintance, maintenanceCounts);
        QCOMPARE(m.manager->isCheckUpdate, updateCounts);
        // Two one-second steps fit into this, so a running countdown reads 2 and an idle one stays
        // at 0.
        t.advance(2);
        QCOMPARE(m.manager->timeMaintance, maintenanceCounts ? 2.0 : 0.0);
        QCOMPARE(m.manager->timeUpdateVersion, updateCounts ? 2.0 : 0.0);
        if (!maintenanceCounts && !updateCounts) {
            t.advance(25 * 3600);
            QVERIFY(!m.maintenancePopup() && !m.updatePopup());
            QVERIFY(!AppConfig::isMaintance() && !AppConfig::isUpdate());
        }
    }

    void unreadableOrBackwardTimesAreRefused_data()
    {
        // Which announcement, the member replaced, its text, and the one line that refuses it.
        QTest::addColumn<bool>("isUpdate");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");
        // 1 << 20 is 1,048,576 characters, long enough to show in the log if a refusal quoted the
        // value in full.
        const QString junk = QString(1 << 20, QChar(u'x'));
        const QString unreadable = QStringLiteral("cannot be read starts nothing");
        QTest::newRow("1 MB begin_time") << false << "begin_time" << junk << unreadable;
        QTest::newRow("1 MB end_time") << false << "end_time" << junk << unreadable;
        QTest::newRow("unreadable now_time") << false << "now_time"
                                             << "tomorrow" << unreadable;
        // Empty: a minute after the server's now, before the begin at 90 s.
        QTest::newRow("end before begin")
            << false << "end_time" << QString() << "end_time is before its begin_time";
        QTest::newRow("update with 1 MB begin_time") << true << "begin_time" << junk << unreadable;
    }

    void unreadableOrBackwardTimesAreRefused()
    {
        QFETCH(bool, isUpdate);
        QFETCH(QString, member);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        TestEngine t;
        Monitor m(t);
        QJsonObject announced = planned(90, QStringLiteral("0"));
        if (isUpdate)
            announced.remove(QStringLiteral("end_time"));
        // The substitute time is made here because the rows are built before this test's engine
        // and its clock exist. 60 s lies before the begin at 90 s, so the end precedes the begin.
        announced.insert(member, value.isEmpty() ? serverTime(60) : value);
        // Both watches start after the engine and the monitor, so lines logged while those start
        // up are not counted.
        const LongestLine longest;
        const LogWatch refused(refusal);
        StatusAppAPI::Answer(isUpdate ? answer({}, announced) : answer(announced), *m.manager);
        QCOMPARE(refused.seen(), 1);
        // This line passes through the watch too, but at some 35 characters it cannot break the
        // limit below.
        qInfo("longest status line: %lld characters", qlonglong(longest.longest()));
        QVERIFY(longest.longest() < 200);
        // A refused announcement is not kept either: both pointers stay null, besides no countdown
        // running.
        QVERIFY(!m.manager->maintance && !m.manager->updateVersion);
        QVERIFY(!m.manager->isCheckMaintance && !m.manager->isCheckUpdate);
        t.advance(25 * 3600);
        QVERIFY(!m.maintenancePopup() && !m.updatePopup());
    }

    void anAnswerThatIsNotJsonStartsNothing()
    {
        TestEngine t;
        Monitor m(t);
        StatusAppAPI::Answer(QStringLiteral("<html>"), *m.manager);
        QVERIFY(!m.manager->maintance && !m.manager->updateVersion);
        QVERIFY(!m.manager->isCheckMaintance && !m.manager->isCheckUpdate);
    }

    void maintenanceInNinetySecondsOpensItsPopupOnTime()
    {
        TestEngine t;
        Monitor m(t);
        StatusAppAPI::Answer(answer(planned(90, QStringLiteral("0"))), *m.manager);
        QCOMPARE(m.manager->maintance->timeCountDown, 90.0);
        // 89 whole steps fit into 89.5 s, so the popup is still closed; the next 0.6 s reach 90.1
        // s and take in the ninetieth step.
        t.advance(89.5);
        QCOMPARE(m.manager->timeMaintance, 89.0);
        QVERIFY(!m.maintenancePopup());
        QVERIFY(!AppConfig::isMaintance());
        t.advance(0.6);
        QVERIFY(m.maintenancePopup());
        QVERIFY(AppConfig::isMaintance());
        QVERIFY(!m.manager->isCheckMaintance);
        // The count goes back to 0 when it ends, so 0 alone does not tell a finished countdown
        // from one that never began.
        QCOMPARE(m.manager->timeMaintance, 0.0);
        QCOMPARE(t.engine().scenes().activeSceneName(), QStringLiteral("Title"));
    }

    void updateWaitsForTheMaintenance()
    {
        TestEngine t;
        Monitor m(t);
        QJsonObject update = planned(120, QStringLiteral("2"));
        update.remove(QStringLiteral("end_time"));
        StatusAppAPI::Answer(answer(planned(90, QStringLiteral("0")), update), *m.manager);
        t.advance(89.5);
        QVERIFY(!m.manager->isCheckUpdate);
        QCOMPARE(m.manager->timeUpdateVersion, 0.0);
        t.advance(0.6);
        QVERIFY(m.maintenancePopup());
        QVERIFY(m.manager->isCheckUpdate);
        // The update's target is worked out anew when the maintenance count ends: 120 - 90 leaves
        // about 30 s. The margin of a second covers the fraction cut from the announced times.
        QVERIFY2(qAbs(m.manager->updateVersion->timeCountDown - 30) < 1.0,
                 qPrintable(QString::number(m.manager->updateVersion->timeCountDown)));
        // 90.1 + 29 is 119.1 s, just before the announced 120 s; another 1.5 s reach 120.6 s.
        t.advance(29);
        QVERIFY(!m.updatePopup());
        QVERIFY(!AppConfig::isUpdate());
        t.advance(1.5);
        QVERIFY(m.updatePopup());
        QVERIFY(AppConfig::isUpdate());
    }

    void backgroundDuringTheCountdownKeepsTheMoment()
    {
        TestEngine t;
        Monitor m(t);
        StatusAppAPI::Answer(answer(planned(90, QStringLiteral("0"))), *m.manager);
        t.advance(20.5);
        QCOMPARE(m.manager->timeMaintance, 20.0);
        leaveFor(t, 60);
        // Back at 80.5 s: no step ran in the background, and the target is what is left.
        QVERIFY(!m.manager->isPaused);
        QCOMPARE(m.manager->timeMaintance, 0.0);
        QVERIFY2(qAbs(m.manager->maintance->timeCountDown - 9.5) < 0.01,
                 qPrintable(QString::number(m.manager->maintance->timeCountDown)));
        QVERIFY(m.manager->isCheckMaintance);
        // 80.5 + 9 is 89.5 s, still before the announced moment; one more second reaches 90.5 s,
        // by which the popup must be open.
        t.advance(9.0);
        QVERIFY(!m.maintenancePopup());
        t.advance(1.0);
        QVERIFY(m.maintenancePopup());
        QVERIFY(AppConfig::isMaintance());
    }

    void returnAfterTheStartOpensThePopupAtOnce()
    {
        TestEngine t;
        Monitor m(t);
        StatusAppAPI::Answer(answer(planned(90, QStringLiteral("0"))), *m.manager);
        t.advance(20.5);
        // Written out instead of calling leaveFor, to check between the steps that the popup stays
        // closed in the background although 120.5 s is well past the 90 s.
        Lifecycle &lifecycle = t.engine().lifecycle();
        lifecycle.setFocus(false);
        lifecycle.setInBackground(true);
        t.advance(100);
        QVERIFY(!m.maintenancePopup());
        lifecycle.setInBackground(false);
        lifecycle.setFocus(true);
        QVERIFY(m.maintenancePopup());
        QVERIFY(!m.manager->isCheckMaintance);
        QCOMPARE(m.manager->timeMaintance, 0.0);
        // Only the countdown's own end raises the flag.
        QVERIFY(!AppConfig::isMaintance());
    }

    void notificationSoundsStopAtStartAndOnReturn()
    {
        TestEngine t;
        const FakeMusicControl &music = *t.devices().musicControl;
        QCOMPARE(music.stops, 0);
        Monitor m(t);
        QCOMPARE(music.stops, 1);
        Lifecycle &lifecycle = t.engine().lifecycle();
        lifecycle.setFocus(false);
        lifecycle.setInBackground(true);
        // Leaving the background without the focus must not stop the sounds yet, so the count is
        // still 1 on the next line.
        lifecycle.setInBackground(false);
        QCOMPARE(music.stops, 1);
        lifecycle.setFocus(true);
        QCOMPARE(music.stops, 2);
        leaveFor(t, 60);
        QCOMPARE(music.stops, 3);
    }

    void startingAgainRestartsTheCount()
    {
        TestEngine t;
        Monitor m(t);
        StatusAppAPI::Answer(answer(planned(90, QStringLiteral("0"))), *m.manager);
        t.advance(10.5);
        m.manager->StartMaintance();
        QCOMPARE(m.manager->timeMaintance, 0.0);
        // Had the first count gone on beside the new one, its step at 11 s would fall into this
        // second as well and the reading would be 2.
        t.advance(1.0);
        QCOMPARE(m.manager->timeMaintance, 1.0);
        m.manager->MaintanceOff();
        // Far beyond the 90 s target, so a count that outlived MaintanceOff would have opened the
        // popup.
        t.advance(200);
        QVERIFY(!m.maintenancePopup());
        QCOMPARE(m.manager->timeMaintance, 0.0);
    }
};

QTEST_MAIN(TestMaintenanceMonitor)
#include "tst_maintenance_monitor.moc"
