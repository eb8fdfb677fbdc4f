// The app as a user sees it: the real window and scenes rendered offscreen, moved on by the
// manual clock; a returning user goes from the splash to the talk against the local server.
#include "app/AppLauncher.h"
#include "net/chat/SocketIOManager.h"
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/ManualClock.h"
#include "platform/Scenes.h"
#include "store/DatabaseHelper.h"
#include "store/identity/Me.h"
#include "talk/LumoTalkController.h"
#include "talk/TalkBubbleModel.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/FakeDevices.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"
#include "ui/ErrorPopUpManager.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

class TestAppStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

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
                if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                        qAbs(c.blue() - colour.blue()) >
                    90)
                    ++count;
            }
        return count;
    }

    // The share of the item's pixels that its drawing changes: the window grabbed with the item
    // and again with it see-through.
    static double drawnShare(StartedApp &app, QQuickItem *item)
    {
        const QRect area = app.pixelRect(item).intersected(QRect(QPoint(0, 0), app.grab().size()));
        if (area.isEmpty())
            return 0;
        const QImage with = app.grab();
        const qreal opacity = item->opacity();
        item->setOpacity(0);
        const QImage without = app.grab();
        item->setOpacity(opacity);
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
                changed +=
                    qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 30;
            }
        return double(changed) / (area.width() * area.height());
    }

    // Whether the chat log holds the line.
    static bool isStored(const QString &line)
    {
        for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->findByCharaId(1))
            if (row.text("chat_log") == line)
                return true;
        return false;
    }

    // The visible Images of the talk list whose source is the bubble picture of the given kind.
    static QList<QQuickItem *> picturesOf(StartedApp &app, BubbleTemplate kind)
    {
        QList<QUrl> sources;
        const TalkBubbleModel &bubbles = *app.talk()->bubbles();
        for (int row = 0; row < bubbles.rowCount(); ++row)
            if (bubbles.at(row).kind == kind && !bubbles.at(row).StampSprite.isEmpty())
                sources.append(bubbles.at(row).StampSprite);
        QList<QQuickItem *> found;
        for (QQuickItem *image : app.images(app.item("TalkContent")))
            if (image->isVisible() && sources.contains(image->property("source").toUrl()))
                found.append(image);
        return found;
    }

private slots:
    void initTestCase()
    {
        // Controls name themselves only for a running screen reader.
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }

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
        const QRect area =
            QRectF(box.topLeft() * window->devicePixelRatio(), box.size() * window->devicePixelRatio())
                .toRect()
                .intersected(shot.rect());
        QVERIFY(area.width() > 100 && area.height() > 10);
        const QColor background = shot.pixelColor(2, 2);
        // Drawn glyphs: a real share of the text box, not a blank or a row of boxes.
        const int inked = pixelsUnlike(shot, area, background);
        QVERIFY2(inked > area.width() * area.height() / 20, qPrintable(QString::number(inked)));
        QVERIFY(inked < area.width() * area.height() / 2);
        // A screen reader meets what is drawn: the name, the greeting and the skip button.
        VERIFY_ACCESSIBLE_TREE(window);
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
        QVERIFY(findShown(screen, QAccessible::Heading, QStringLiteral("ルモーラ")));
        QVERIFY(findShown(screen, QAccessible::StaticText, QStringLiteral("いつでも、となりに。")));
        QVERIFY(findShown(screen, QAccessible::Button, QStringLiteral("スキップ")));

        manual->advance(1.0);
        QCOMPARE(launcher.engine().scenes().activeSceneName(), QStringLiteral("Title"));
    }

    // A returning user: splash, title, talk, with the services the splash made still the ones in
    // use; a stamp and a picture the character sends draw on screen.
    void returningUserSeesTheCharactersPictures()
    {
        StartedApp app(server);
        QVERIFY(app.window());
        // The services start right after the splash's first frame.
        QVERIFY(!Me::Instance()->isSetData);
        QVERIFY(app.advanceUntil([] { return Me::Instance()->isSetData; }, 0.5));
        const QPointer<ErrorPopUpManager> popups = ErrorPopUpManager::Instance();
        const QPointer<RequestHelper> requests = RequestHelper::Instance();
        const QPointer<Me> me = Me::Instance();
        const QPointer<DataManager> state = DataManager::Instance();
        QVERIFY(popups && requests && me && state);

        QVERIFY(app.reachTalk());
        QCOMPARE(app.scenesSeen(), (QStringList{QStringLiteral("Splash"), QStringLiteral("Title"),
                                                QStringLiteral("MainTalk")}));
        QVERIFY(popups && requests && me && state);
        QCOMPARE(ErrorPopUpManager::Instance(), popups.data());
        QCOMPARE(RequestHelper::Instance(), requests.data());
        QCOMPARE(Me::Instance(), me.data());
        QCOMPARE(DataManager::Instance(), state.data());

        server.admin("POST", QStringLiteral("/chat/send"),
                     QJsonObject{{QStringLiteral("value"), QStringLiteral("[stamp:1],[image:101]")}});
        // The reply is in once its lines are stored; the talk shows them a second apart on its
        // own clock, and then its pictures load.
        QVERIFY(app.pumpUntil([] { return isStored(QStringLiteral("[image:101]")); }));
        const auto inTheList = [&app](BubbleTemplate kind) {
            const TalkBubbleModel &bubbles = *app.talk()->bubbles();
            for (int row = 0; row < bubbles.rowCount(); ++row)
                if (bubbles.at(row).kind == kind)
                    return true;
            return false;
        };
        QVERIFY(app.advanceUntil([&] {
            return inTheList(BubbleTemplate::LumoraStamp) && inTheList(BubbleTemplate::LumoraImage);
        }));
        // Their pictures come from the catalogue and the picture store, in real time.
        const auto bothShown = [&app] {
            return picturesOf(app, BubbleTemplate::LumoraStamp).size() == 1 &&
                   picturesOf(app, BubbleTemplate::LumoraImage).size() == 1;
        };
        QVERIFY(app.pumpUntil([&] { return bothShown() && app.imagesLoading() == 0; }));
        // The list settles at its newest rows.
        app.advance(0.5);
        const QImage shot = app.grab();
        StartedApp::saveArtifact(shot, QStringLiteral("app-talk-pictures.png"));

        for (const QQuickItem *image : app.images()) {
            const QUrl source = image->property("source").toUrl();
            if (!source.isEmpty())
                QVERIFY2(image->property("status").toInt() == 1,
                         qPrintable(source.toString() + QStringLiteral(" is not ready")));
        }
        for (BubbleTemplate kind : {BubbleTemplate::LumoraStamp, BubbleTemplate::LumoraImage}) {
            QQuickItem *picture = picturesOf(app, kind).value(0);
            QVERIFY(picture);
            const double share = drawnShare(app, picture);
            QVERIFY2(share > 0.2, qPrintable(QStringLiteral("%1: %2 of the picture drawn")
                                                 .arg(TalkBubbleModel::kindName(kind))
                                                 .arg(share)));
        }
    }
};

QTEST_MAIN(TestAppStart)
#include "tst_app_start.moc"
