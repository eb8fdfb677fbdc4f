// The window knock in the app started as a user starts it, against the local server: three
// knocks on the drawn window (0, 1.1 and 1.5 s; a tap, then Space and Enter on the window the tap
// left the keyboard on) bring her to the window, and the weather card with its icon picture
// appears in the talk after the window picture, followed by the future lines, each stored. The
// first knock, left alone for a second, says once what a second one does; the card reads its
// whole line and carries its time, as the window picture does.
#include "assets/AssetsPool.h"
#include "net/chat/SocketIOManager.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/weather/WeatherCache.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "talk/KnockWindowController.h"
#include "talk/LumoTalkController.h"
#include "talk/TalkBubbleModel.h"
#include "tests/app/StartedApp.h"
#include "tests/support/LocalServer.h"

#include <QAccessible>
#include <QTest>

class TestWeatherKnock : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    static int rowOf(const LumoTalkController &talk, BubbleTemplate kind)
    {
        for (int row = 0; row < talk.bubbles()->rowCount(); ++row)
            if (talk.bubbles()->at(row).kind == kind)
                return row;
        return -1;
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }

    void threeKnocksBringTheWeatherCard()
    {
        StartedApp app(server);
        QVERIFY(app.reachTalk());
        // The title asked for the location permission on the way.
        QCOMPARE(app.devices().location->permissionRequests, 1);
        AssetsPool *pool = AssetsPool::instance();
        QVERIFY(pool);
        QVERIFY(app.pumpUntil([pool] {
            return !pool->WeatherTalkNow.isEmpty() && !pool->WeatherIcons.icons().isEmpty() &&
                   pool->WeatherIcons.isComplete();
        }));
        LumoTalkController *talk = app.talk();
        const int before = talk->bubbles()->rowCount();

        QQuickItem *window = app.item("KnockWindow");
        QVERIFY(window && window->isVisible());
        const QPoint centre =
            window->mapToScene(QPointF(window->width() / 2, window->height() / 2)).toPoint();
        auto *knock = app.launcher()
                          .engine()
                          .scenes()
                          .sceneRoot(QStringLiteral("MainTalk"))
                          ->findChild<KnockWindowController *>();
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, centre);
        QCOMPARE(app.window()->activeFocusItem(), window);
        QVERIFY(!app.drawing(KnockWindowController::kHint));
        app.advance(1.1);
        // The knock stayed alone: the hint is drawn beside the window, and kept as said.
        QQuickItem *hint = app.drawing(KnockWindowController::kHint);
        QVERIFY(hint);
        QVERIFY(app.pixelRect(hint).isValid());
        StartedApp::saveArtifact(app.grab(), QStringLiteral("weather-knock-hint.png"));
        QVERIFY(app.launcher().engine().preferences().hasKey(PrefKeys::KnockHint));
        QTest::keyClick(app.window(), Qt::Key_Space);
        QVERIFY(knock->clickable());
        app.advance(0.4);
        QTest::keyClick(app.window(), Qt::Key_Return);
        QVERIFY(!knock->clickable());
        // On her way she cannot be knocked for, and says so.
        QVERIFY(!window->isEnabled());
        QVERIFY(QAccessible::queryAccessibleInterface(window)->state().disabled);

        // The location's fix comes on the app's clock and the forecast is asked; the server's
        // forecast brings the window, and the lines follow a second apart.
        QVERIFY(app.advanceUntil(
            [asked = WeatherCache::requestedAt()] { return WeatherCache::requestedAt() != asked; }));
        QVERIFY(app.pumpUntil([talk, before] { return talk->bubbles()->rowCount() >= before + 1; }));
        QVERIFY(app.advanceUntil([talk, before] { return talk->bubbles()->rowCount() >= before + 3; }));
        const int windowRow = rowOf(*talk, BubbleTemplate::LumoraWindow);
        const int cardRow = rowOf(*talk, BubbleTemplate::LumoraWeather);
        QCOMPARE(windowRow, before);
        QCOMPARE(cardRow, before + 1);
        const MassegeInput &card = talk->bubbles()->at(cardRow);
        QVERIFY(!card.MessageText.isEmpty());
        QVERIFY(card.InputSprite.isLocalFile());
        // She came: the hint is gone.
        QVERIFY(knock->hint().isEmpty());

        // The card draws the icon's picture.
        QQuickItem *icon = nullptr;
        QVERIFY(app.pumpUntil([&] {
            for (QQuickItem *image : app.images())
                if (image->objectName() == QLatin1String("weatherIcon") &&
                    image->property("status").toInt() == 1 &&
                    image->property("source").toUrl() == card.InputSprite && image->isVisible())
                    icon = image;
            return icon != nullptr;
        }));
        app.advance(0.3);
        const QImage shot = app.grab();
        const QImage drawn = shot.copy(app.pixelRect(icon));
        StartedApp::saveArtifact(shot, QStringLiteral("weather-knock.png"));
        const QRgb plate = qRgb(0xE8, 0xF3, 0xFD);
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                inked += qAbs(qRed(drawn.pixel(x, y)) - qRed(plate)) +
                             qAbs(qGreen(drawn.pixel(x, y)) - qGreen(plate)) +
                             qAbs(qBlue(drawn.pixel(x, y)) - qBlue(plate)) >
                         60;
        QVERIFY2(inked > drawn.width() * drawn.height() / 10, qPrintable(QString::number(inked)));

        // The whole line is drawn inside the card, and the card and the window carry their time.
        QQuickItem *line = app.drawing(card.MessageText);
        QVERIFY(line);
        QVERIFY(!line->property("truncated").toBool());
        QQuickItem *cardBody = line->parentItem();
        QVERIFY(line->height() >= line->implicitHeight() - 0.5);
        QVERIFY(cardBody->mapRectToScene(cardBody->boundingRect())
                    .contains(line->mapRectToScene(QRectF(0, 0, line->width(), line->implicitHeight()))));
        QVERIFY(!card.TimeText.isEmpty());
        QVERIFY(!talk->bubbles()->at(windowRow).TimeText.isEmpty());

        // Each posted line is in the message log, in order.
        QVERIFY(app.advanceUntil([knock] { return knock->clickable(); }));
        QStringList stored;
        for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->findByCharaId(1).reversed())
            stored.append(row.text("chat_log"));
        const int shown = talk->bubbles()->rowCount() - before;
        QVERIFY(shown >= 3);
        const QStringList last = stored.mid(stored.size() - shown);
        QVERIFY(last.at(0).startsWith(QStringLiteral("[window:")));
        QVERIFY(last.at(1).startsWith(QStringLiteral("[weather_now:")));
        QVERIFY(!last.at(2).startsWith(QLatin1Char('[')));

        // A later knock left alone says nothing more: the hint was for once.
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, centre);
        app.advance(1.5);
        QVERIFY(knock->hint().isEmpty());
        QVERIFY(!app.drawing(KnockWindowController::kHint));
    }
};

QTEST_MAIN(TestWeatherKnock)
#include "tst_weather_knock.moc"
