// The location fix routines on the fake location service, in virtual time: the three one-second
// steps, the talk's second chance for a service that came up stopped, and what each accepts.
#include "platform/devices/FixedLocationService.h"
#include "platform/FrameLoop.h"
#include "screens/weather/LocationFix.h"
#include "tests/support/TestEngine.h"

#include <QTest>

using Status = LocationService::Status;
using Outcome = LocationFix::Outcome;
// Runs LocationFix::obtain() on the fake service and checks the outcome, the time it took, the
// number of starts and the final stop, one row per case. The outcome arrives in a callback that
// fills locals of fix(), so the clock has to move before they are read. The other tests check the
// fixed service and its parser without an engine. The enums are declared as metatypes so that test
// columns and QFETCH can carry them.
Q_DECLARE_METATYPE(LocationFix::Mode)
Q_DECLARE_METATYPE(LocationFix::Outcome)
Q_DECLARE_METATYPE(LocationService::Status)

class TestLocationFix : public QObject
{
    Q_OBJECT

private slots:
    void fix_data()
    {
        QTest::addColumn<LocationFix::Mode>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("delay");
        QTest::addColumn<Status>("comesUp");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<double>("doneAfter");
        QTest::addColumn<int>("starts");
        const auto screen = LocationFix::Mode::Screen;
        const auto talk = LocationFix::Mode::Talk;
        QTest::newRow("screen, quick fix")
            << screen << true << 0.4 << Status::Running << Outcome::Fixed << 1.0 << 1;
        QTest::newRow("screen, fix in the third second")
            << screen << true << 2.4 << Status::Running << Outcome::TimedOut << 3.0 << 1;
        QTest::newRow("screen, fix in the second second")
            << screen << true << 1.6 << Status::Running << Outcome::Fixed << 2.0 << 1;
        QTest::newRow("screen, never comes up")
            << screen << true << 10.0 << Status::Running << Outcome::TimedOut << 3.0 << 1;
        QTest::newRow("screen, fails")
            << screen << true << 0.4 << Status::Failed << Outcome::Failed << 1.0 << 1;
        QTest::newRow("screen, comes up stopped")
            << screen << true << 0.4 << Status::Stopped << Outcome::Failed << 1.0 << 1;
        QTest::newRow("screen, switched off")
            << screen << false << 0.4 << Status::Running << Outcome::SwitchedOff << 0.0 << 0;
        QTest::newRow("talk, quick fix")
            << talk << true << 0.4 << Status::Running << Outcome::Fixed << 1.0 << 1;
        QTest::newRow("talk, fix in the third second")
            << talk << true << 2.4 << Status::Running << Outcome::TimedOut << 3.0 << 1;
        QTest::newRow("talk, fails") << talk << true << 0.4 << Status::Failed << Outcome::Failed << 1.0 << 1;
        // Started again with three fresh steps; stopped again still counts as no failure.
        QTest::newRow("talk, comes up stopped")
            << talk << true << 0.4 << Status::Stopped << Outcome::Fixed << 2.0 << 2;
        QTest::newRow("talk, switched off")
            << talk << false << 0.4 << Status::Running << Outcome::SwitchedOff << 0.0 << 0;
    }
    void fix()
    {
        QFETCH(LocationFix::Mode, mode);
        QFETCH(bool, enabled);
        QFETCH(double, delay);
        QFETCH(Status, comesUp);
        QFETCH(Outcome, outcome);
        QFETCH(double, doneAfter);
        QFETCH(int, starts);
        TestEngine::Options options;
        options.withServices = false;
        TestEngine t(options);
        FakeLocationService &service = *t.devices().location;
        service.enabled = enabled;
        service.delaySeconds = delay;
        service.outcome = comesUp;
        service.fix = {43.0642, 141.3469};

        std::optional<Outcome> got;
        LocationService::Fix fix;
        const double started = t.engine().clock().steadySeconds();
        double finished = -1;
        t.engine().frames().start(LocationFix::obtain(service, mode, [&](Outcome o, LocationService::Fix f) {
            got = o;
            fix = f;
            finished = t.engine().clock().steadySeconds() - started;
        }));
        t.advance(12);
        QCOMPARE(got, std::optional<Outcome>(outcome));
        QVERIFY2(qAbs(finished - doneAfter) < 0.05, qPrintable(QString::number(finished)));
        QCOMPARE(service.starts, starts);
        QCOMPARE(service.status(), Status::Stopped);
        if (outcome == Outcome::Fixed) {
            QCOMPARE(fix.latitude, 43.0642);
            QCOMPARE(fix.longitude, 141.3469);
        }
    }

    void fixedPointFromTheConfiguration_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::newRow("Sapporo") << "43.0642,141.3469" << true << 43.0642 << 141.3469;
        QTest::newRow("spaces") << " -33.86 , 151.21 " << true << -33.86 << 151.21;
        // 91 and 181 lie one degree past the ends of latitude and longitude. One bad number
        // refuses the whole setting, even when the other is fine.
        QTest::newRow("latitude out of range") << "91,0" << false << 0.0 << 0.0;
        QTest::newRow("longitude out of range") << "0,181" << false << 0.0 << 0.0;
        QTest::newRow("one number") << "35.6" << false << 0.0 << 0.0;
        QTest::newRow("words") << "north,east" << false << 0.0 << 0.0;
        QTest::newRow("empty") << "" << false << 0.0 << 0.0;
    }
    void fixedPointFromTheConfiguration()
    {
        QFETCH(QString, setting);
        QFETCH(bool, valid);
        QFETCH(double, lat);
        QFETCH(double, lon);
        const std::optional<LocationService::Fix> point = FixedLocationService::parse(setting);
        QCOMPARE(point.has_value(), valid);
        // A refused setting gives an empty optional, which must not be dereferenced; the zeros in
        // those rows are only fillers.
        if (valid) {
            QCOMPARE(point->latitude, lat);
            QCOMPARE(point->longitude, lon);
        }
    }

    void fixedPointComesUpAtOnce()
    {
        FixedLocationService service(FixedLocationService::kTokyo);
        QCOMPARE(service.status(), Status::Stopped);
        service.start();
        // No clock moves between start() and this check, so the fixed service has to come up
        // inside the call itself, unlike the fake one with its delay.
        QCOMPARE(service.status(), Status::Running);
        QCOMPARE(service.lastFix().latitude, 35.6812);
        QCOMPARE(LocationService::statusName(service.status()), QStringLiteral("running"));
        service.stop();
        QCOMPARE(LocationService::statusName(service.status()), QStringLiteral("stopped"));
    }
};

QTEST_MAIN(TestLocationFix)
#include "tst_location_fix.moc"
