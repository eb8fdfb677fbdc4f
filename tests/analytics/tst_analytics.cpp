// The usage events and their names, the desktop's event log with its rotation, and the reporter's
// start-up and handling of push tokens and messages.
#include "platform/AnalyticsReporter.h"
#include "platform/devices/DesktopAnalytics.h"
#include "platform/Preferences.h"
#include "tests/support/TestEngine.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

namespace {

// The identity's side of a token change, kept in memory.
struct RecordingTokens final : PushTokenOwner
{
    // The token the identity holds at present; a test may preset it to play an installation that
    // already has one.
    QString token;
    QStringList taken;
    QString deviceToken() const override { return token; }
    // Replaces the held token as well as recording it, so the next comparison against
    // deviceToken() sees the new value. The list keeps order and repeats, which lets a test tell a
    // token taken twice from one taken once.
    void takeNewToken(const QString &value) override
    {
        token = value;
        taken.append(value);
    }
};

// Reads a file of one JSON object per line. A file that cannot be opened gives an empty list, just
// as an empty file does, so callers check the number of lines before they index into it.
QList<QJsonObject> linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QJsonObject> lines;
    while (!file.atEnd()) {
        // readLine() keeps the line end, so a last line that was cut short is told from a whole
        // one by its missing '\n'. A broken line is still added, as an empty object: it counts in
        // the size and then fails the comparison of names.
        const QByteArray line = file.readLine();
        const QJsonDocument document = QJsonDocument::fromJson(line);
        // A line that is not one whole object counts as a broken one.
        lines.append(document.isObject() && line.endsWith('\n') ? document.object() : QJsonObject{});
    }
    return lines;
}

TestEngine::Options bare()
{
    return TestEngine::bareAt(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
}

} // namespace

// The table below holds callables, and QTest passes column values through Qt's meta-type system.
Q_DECLARE_METATYPE(std::function<void()>)

class AnalyticsTest : public QObject
{
    Q_OBJECT

private slots:
    void eventsCarryTheirNamesAndParameters_data()
    {
        QTest::addColumn<std::function<void()>>("report");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantMap>("parameters");
        using R = AnalyticsReporter;
        // The parameter types matter: newRow() checks each value against the type of its column,
        // and a bare lambda has a type of its own, so it is turned into std::function here. A row
        // that leaves out the parameters expects an empty map, not just any map.
        const auto row = [](const char *tag, std::function<void()> report, const char *name,
                            QVariantMap parameters = {}) {
            QTest::newRow(tag) << report << QString::fromLatin1(name) << parameters;
        };
        row("banner", [] { R::AnalyticOnClickBanner(QStringLiteral("spring")); }, "onClick_banner",
            {{"name", "spring"}});
        // Numeric ids are expected as text: the stamp 7 is reported as "7".
        row("stamp 7", [] { R::AnalyticsUseStamp(7); }, "use_stamp", {{"stamp_id", "7"}});
        row(
            "schedule", [] { R::AnalyticsOpenSchedule(); }, "openScene_schedule");
        row("seal", [] { R::AnalyticsUseSeal(QStringLiteral("birthday")); }, "use_seal",
            {{"name", "birthday"}});
        row(
            "alarm", [] { R::AnalyticsOpenAlarm(); }, "openScene_alarm");
        row(
            "notices", [] { R::AnalyticsOpenOshirase(); }, "openScene_oshirase");
        row(
            "weather", [] { R::AnalyticsOpenWEATHER(); }, "openScene_weather");
        row(
            "notice link", [] { R::AnalyticsItemOshirase(); }, "onClick_item_oshirase");
        row("background 12", [] { R::AnalyticsUseBackground(12); }, "use_background",
            {{"background_id", "12"}});
        row(
            "web", [] { R::AnalyticsOnClickWEB(); }, "onClick_web");
        row(
            "radio", [] { R::AnalyticsOnClickRADIO(); }, "onClick_radio");
        row(
            "manga", [] { R::AnalyticsOnClickMANGA(); }, "onClick_manga");
        row(
            "knock", [] { R::AnalyticsOnClickKNOCK(); }, "onClick_knock");
    }

    // Each operation hands one event on at once, before the service has even been started.
    void eventsCarryTheirNamesAndParameters()
    {
        QFETCH(std::function<void()>, report);
        QFETCH(QString, name);
        QFETCH(QVariantMap, parameters);
        // The operations are static and are given no reporter, so the engine whose fake device
        // records the event has to stand before report() runs.
        TestEngine t(bare());
        report();
        FakeAnalytics &analytics = *t.devices().analytics;
        // Checked before first() is used, which must not be called on an empty list; a failed
        // QCOMPARE leaves the function here.
        QCOMPARE(analytics.events.size(), 1);
        QCOMPARE(analytics.events.first().name, name);
        QCOMPARE(analytics.events.first().parameters, parameters);
    }

    // One JSON line per event with the clock's UTC time; long names and values are cut, and
    // nothing is written while collection is off.
    void eventLogHoldsOneLinePerEvent()
    {
        TestEngine t(bare());
        const QString folder = t.dataFolder() + QStringLiteral("/analytics");
        DesktopAnalytics log(folder);
        log.logEvent(QStringLiteral("use_stamp"), {{QStringLiteral("stamp_id"), QStringLiteral("7")}});
        // The switch goes off and on again between two kept events, so the two lines expected
        // below show both that "dropped" was left out and that logging resumed afterwards.
        log.setCollectionEnabled(false);
        log.logEvent(QStringLiteral("dropped"), {});
        log.setCollectionEnabled(true);
        // Both texts are longer than their bounds. The line break and the quote stand after 300
        // letters, so the cut removes them and the expected value is made of 'v' alone.
        log.logEvent(QString(60, u'n'),
                     {{QStringLiteral("name"), QString(300, u'v') + QStringLiteral("\n\"")}});

        const QList<QJsonObject> lines = linesOf(log.logPath());
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].value(QLatin1String("name")).toString(), QStringLiteral("use_stamp"));
        // The engine starts from a local date and time while the log writes UTC, so the expected
        // text comes from the same clock and not from a literal. It is compared to the
        // millisecond, which needs the clock to stand still since the event was logged.
        QCOMPARE(lines[0].value(QLatin1String("time")).toString(),
                 t.clock().utcNow().toString(Qt::ISODateWithMs));
        QVERIFY(lines[0].value(QLatin1String("time")).toString().endsWith(u'Z'));
        QCOMPARE(lines[0].value(QLatin1String("parameters")).toObject(),
                 (QJsonObject{{QStringLiteral("stamp_id"), QStringLiteral("7")}}));
        QCOMPARE(lines[1].value(QLatin1String("name")).toString().size(), DesktopAnalytics::kMaxNameLength);
        QCOMPARE(
            lines[1].value(QLatin1String("parameters")).toObject().value(QLatin1String("name")).toString(),
            QString(DesktopAnalytics::kMaxValueLength, u'v'));
    }

    // Past 1 MiB the log moves aside whole, replacing the older one; no line is split or lost
    // between the two files that remain.
    void eventLogRotatesAtOneMebibyte()
    {
        TestEngine t(bare());
        DesktopAnalytics log(t.dataFolder() + QStringLiteral("/analytics"));
        // A value of exactly the greatest length is not cut, so every line written has the same
        // size and the counts below can be worked out beforehand.
        const QVariantMap parameters{
            {QStringLiteral("name"), QString(DesktopAnalytics::kMaxValueLength, u'x')}};
        // Only the length of the time text matters here, not its value. The 1 added is the line
        // end, which line() leaves out.
        const int lineBytes = int(DesktopAnalytics::line(QStringLiteral("2026-04-01T09:00:00.000Z"),
                                                         QStringLiteral("onClick_banner"), parameters)
                                      .size()) +
                              1;
        // The division rounds down to whole lines. If a line took 400 bytes, 1048576 / 400 would
        // give 2621 lines per file and 5252 in total: the first 2621 move aside, the next 2621
        // replace them there, and the last 10 stay in the current log.
        const int perFile = int(DesktopAnalytics::kRotateBytes / lineBytes);
        const int total = perFile * 2 + 10;
        for (int i = 0; i < total; ++i)
            log.logEvent(QStringLiteral("onClick_banner"), parameters);

        // Neither file may exceed the limit, so the log has to rotate before the line that would
        // cross it, not after.
        QVERIFY(QFileInfo(log.logPath()).size() <= DesktopAnalytics::kRotateBytes);
        QVERIFY(QFileInfo(log.rotatedPath()).size() <= DesktopAnalytics::kRotateBytes);
        const QList<QJsonObject> current = linesOf(log.logPath());
        const QList<QJsonObject> older = linesOf(log.rotatedPath());
        QCOMPARE(current.size(), 10);
        QCOMPARE(older.size(), perFile);
        for (const QJsonObject &line : current + older)
            QCOMPARE(line.value(QLatin1String("name")).toString(), QStringLiteral("onClick_banner"));
        // Only the current log and one older file may remain, although the loop rotated twice.
        QCOMPARE(QDir(t.dataFolder() + QStringLiteral("/analytics")).entryList(QDir::Files).size(), 2);
    }

    // Start-up switches collection on and, once the service answers available, listens to the
    // push events; any other answer leaves them unheard.
    void startUpFollowsTheServicesAnswer_data()
    {
        QTest::addColumn<PushService::Readiness>("readiness");
        QTest::newRow("available") << PushService::Readiness::Available;
        QTest::newRow("missing") << PushService::Readiness::Missing;
        QTest::newRow("failed") << PushService::Readiness::Failed;
    }
    void startUpFollowsTheServicesAnswer()
    {
        QFETCH(PushService::Readiness, readiness);
        TestEngine t(bare());
        FakePushService &push = *t.devices().pushService;
        push.readiness = readiness;
        RecordingTokens tokens;
        AnalyticsReporter reporter(tokens);
        // The row's answer is already set in the fake, but the reporter must not know it before
        // start().
        QCOMPARE(reporter.dependencyStatus(), PushService::Readiness::Missing);
        QVERIFY(!reporter.serviceInitialized());
        reporter.start();
        // The second call must do nothing: the service is still asked only once.
        reporter.start();
        QCOMPARE(push.readinessChecks, 1);
        QVERIFY(t.devices().analytics->collectionEnabled);
        // The answer may arrive through the event loop, so this waits for it. The signals below
        // must come after it, because the reporter listens only once the service is known to be
        // available.
        QTRY_COMPARE(reporter.dependencyStatus(), readiness);

        const bool available = readiness == PushService::Readiness::Available;
        QCOMPARE(reporter.serviceInitialized(), available);
        // The results are checked without waiting, so the reporter has to handle both signals
        // while they are being emitted.
        emit push.tokenReceived(QStringLiteral("tok-1"));
        emit push.messageReceived({{AnalyticsReporter::CorvelValueKey, QStringLiteral("3")}});
        QCOMPARE(tokens.taken, available ? QStringList{QStringLiteral("tok-1")} : QStringList{});
        QCOMPARE(t.engine().preferences().hasKey(AnalyticsReporter::CorvelValueKey), available);
        // Events go on either way.
        AnalyticsReporter::AnalyticsOpenAlarm();
        QCOMPARE(t.devices().analytics->names().last(), QStringLiteral("openScene_alarm"));
    }

    // A token is taken once per new value: the same one again, or the one the identity already
    // holds, registers nothing.
    void aNewTokenIsTakenOnce()
    {
        TestEngine t(bare());
        RecordingTokens tokens;
        tokens.token = QStringLiteral("kept");
        AnalyticsReporter reporter(tokens);
        // Each token is compared with the one held now, not with all earlier ones. "kept" is
        // already held and is skipped, "fresh" is taken, its repeat is skipped, and "kept" is
        // taken again because "fresh" had replaced it.
        for (const char *token : {"kept", "fresh", "fresh", "kept"})
            reporter.OnTokenReceived(QString::fromLatin1(token));
        QCOMPARE(tokens.taken, (QStringList{QStringLiteral("fresh"), QStringLiteral("kept")}));
    }

    void messageKeepsItsCorvelValue_data()
    {
        QTest::addColumn<QVariantMap>("data");
        // An invalid QVariant means that no key may be written; QVariant("") is valid and means a
        // key with an empty text.
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("with the entry")
            << QVariantMap{{"title", "お知らせ"}, {"corvelValue", "42"}} << QVariant("42");
        // A key that is merely similar does not count, even with the same value.
        QTest::newRow("without it") << QVariantMap{{"title", "お知らせ"}, {"corvel", "42"}} << QVariant();
        QTest::newRow("empty value") << QVariantMap{{"corvelValue", ""}} << QVariant("");
        QTest::newRow("no entries") << QVariantMap{} << QVariant();
    }
    void messageKeepsItsCorvelValue()
    {
        QFETCH(QVariantMap, data);
        QFETCH(QVariant, stored);
        TestEngine t(bare());
        Preferences &prefs = t.engine().preferences();
        RecordingTokens tokens;
        AnalyticsReporter reporter(tokens);
        reporter.OnMessageReceived(data);
        // hasKey() is asked first because it tells a stored empty text from a key that was never
        // written.
        QCOMPARE(prefs.hasKey(AnalyticsReporter::CorvelValueKey), stored.isValid());
        if (stored.isValid()) {
            QCOMPARE(prefs.getString(AnalyticsReporter::CorvelValueKey), stored.toString());
            // Kept on disk at once, as a later run reads it.
            Preferences reread(prefs.filePath());
            QCOMPARE(reread.getString(AnalyticsReporter::CorvelValueKey), stored.toString());
        }
    }
};

QTEST_MAIN(AnalyticsTest)
#include "tst_analytics.moc"
