// The app as a user first sees it: the real window and splash rendered offscreen, moved on by
// the manual clock.
#include "AppLauncher.h"
#include "FakeDevices.h"
#include "ManualClock.h"
#include "Scenes.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

class TestAppStart : public QObject
{
    Q_OBJECT

private:
    static void saveArtifact(const QImage &image, const QString &name)
    {
        const QString folder = qEnvironmentVariable("LUMORA_ARTIFACTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            image.save(folder + QLatin1Char('/') + name);
    }

    // How many pixels of the rectangle differ clearly from the given colour.
    static int pixelsUnlike(const QImage &image, const QRect &area, QColor colour)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                        + qAbs(c.blue() - colour.blue()) > 90)
                    ++count;
            }
        return count;
    }

private slots:
    void japaneseFontIsInstalled()
    {
        QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK JP")),
                 "the Japanese UI font is missing; scripts/setup installs fonts-noto-cjk");
    }

    void splashShowsGreetingThenTitle()
    {
        QTemporaryDir dir;
        AppOptions options;
        options.dataDir = dir.path();
        FakeDevices devices(dir.path());
        auto clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
        ManualClock *manual = clock.get();
        AppLauncher launcher(options, std::move(clock), devices.take());
        manual->attach(&launcher.engine().frames());
        QVERIFY(launcher.start());
        QQuickWindow *window = launcher.window();
        QVERIFY(window);
        QCOMPARE(launcher.engine().scenes().activeSceneName(), QStringLiteral("Splash"));

        manual->advance(2.2);
        const QImage shot = window->grabWindow();
        saveArtifact(shot, QStringLiteral("app-splash.png"));
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.size(), QSize(390, 844) * window->devicePixelRatio());

        auto *greeting = window->findChild<QQuickItem *>(QStringLiteral("splashGreeting"));
        QVERIFY(greeting);
        QCOMPARE(greeting->property("text").toString(), QStringLiteral("いつでも、となりに。"));
        QCOMPARE(greeting->opacity(), 1.0);
        const QRectF box = greeting->mapRectToScene(greeting->boundingRect());
        const QRect area = QRectF(box.topLeft() * window->devicePixelRatio(),
                                  box.size() * window->devicePixelRatio()).toRect()
                               .intersected(shot.rect());
        QVERIFY(area.width() > 100 && area.height() > 10);
        const QColor background = shot.pixelColor(2, 2);
        // Drawn glyphs: a real share of the text box, not a blank or a row of boxes.
        const int inked = pixelsUnlike(shot, area, background);
        QVERIFY2(inked > area.width() * area.height() / 20, qPrintable(QString::number(inked)));
        QVERIFY(inked < area.width() * area.height() / 2);

        manual->advance(1.0);
        QCOMPARE(launcher.engine().scenes().activeSceneName(), QStringLiteral("Title"));
    }
};

QTEST_MAIN(TestAppStart)
#include "tst_app_start.moc"
