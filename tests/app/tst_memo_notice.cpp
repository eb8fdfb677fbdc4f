// The talk's one-time notice of the memo screen in the app started as a user starts it, against
// the local server: a returning user in a new version meets it on the talk, a screen reader can
// read and work it, the keyboard is on it, a tap on "あとで" or Escape puts it away for good, and
// the next start shows none.
#include "platform/Preferences.h"
#include "store/PrefKeys.h"
#include "talk/CallPanelController.h"
#include "talk/LumoTalkController.h"
#include "talk/P25TutorialController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Pixels of the rectangle whose colour differs between the two pictures by more than a few steps.
double changedShare(const QImage &a, const QImage &b, const QRect &area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            changed += qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) > 24;
        }
    return double(changed) / (area.width() * area.height());
}

// The share of the rectangle drawn in about the colour.
double shareOf(const QImage &image, const QRect &area, QColor colour)
{
    int near = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            near += qAbs(p.red() - colour.red()) + qAbs(p.green() - colour.green()) +
                        qAbs(p.blue() - colour.blue()) <=
                    24;
        }
    return double(near) / (area.width() * area.height());
}
} // namespace

class TestMemoNotice : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    static P25TutorialController *notice(StartedApp &app)
    {
        return app.window()->findChild<P25TutorialController *>();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone") << QSize(360, 640);
        QTest::newRow("tall phone") << QSize(412, 915);
        QTest::newRow("tablet") << QSize(768, 1024);
        QTest::newRow("phone held sideways") << QSize(915, 412);
    }
    // The whole card on the screen, its picture and buttons inside it, her words broken only
    // where their phrases end.
    void fitsTheScreen()
    {
        QFETCH(QSize, size);
        StartedApp app(server, size, StartedApp::User::Updated);
        QVERIFY(app.reachTalk());
        QQuickItem *card = nullptr;
        QVERIFY(app.advanceUntil([&] {
            card = app.find(QStringLiteral("P25Notice"));
            return card && card->opacity() > 0.99 && card->scale() > 0.99;
        }));
        app.advance(0.2);
        StartedApp::saveArtifact(
            app.grab(), QStringLiteral("memo-notice-%1x%2.png").arg(size.width()).arg(size.height()));
        const QRectF box = card->mapRectToScene(card->boundingRect());
        QVERIFY2(
            QRectF(QPointF(0, 0), QSizeF(size)).contains(box),
            qPrintable(
                QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        for (const char *name : {"P25NoticePicture", "P25NoticeText", "P25OkButton", "P25NoButton"}) {
            QQuickItem *part = app.find(QLatin1String(name));
            QVERIFY2(part && box.contains(part->mapRectToScene(part->boundingRect())), name);
        }
        QCOMPARE(app.find(QStringLiteral("P25NoticeText"))->property("lineCount").toInt(), 5);
    }

    // One overlay at a time: her call that comes while the notice shows waits for it. Put away
    // with Escape, the notice gives way to the call, which has the keyboard while it rings;
    // declined with Escape, it gives the keyboard back to the talk.
    void aCallWaitsForTheNotice()
    {
        StartedApp app(server, QSize(390, 844), StartedApp::User::Updated);
        QVERIFY(app.reachTalk());
        QVERIFY(app.advanceUntil([&] { return app.find(QStringLiteral("P25OkButton")); }));
        app.advance(0.3);
        CallPanelController &call = *app.talk()->callPanel();
        const int bubbles = app.talk()->bubbles()->size();
        server.admin("POST", QStringLiteral("/chat/send"),
                     {{QStringLiteral("value"), QStringLiteral("[telephone:0]")}});
        // The call comes from the server and is paced on the app's clock: its bubble is there,
        // and it does not ring.
        bool arrived = false;
        for (int i = 0; i < 40 && !arrived; ++i)
            arrived = app.pumpUntil([&] { return app.talk()->bubbles()->size() > bubbles; }, 100) ||
                      app.advanceUntil([&] { return app.talk()->bubbles()->size() > bubbles; }, 0.1);
        QVERIFY(arrived);
        app.advance(1.0);
        QVERIFY(!call.isCalling());
        QVERIFY(!call.callPanel()->isActive());
        QVERIFY(notice(app)->shown());
        QCOMPARE(app.window()->activeFocusItem(), app.find(QStringLiteral("P25OkButton")));
        VERIFY_ACCESSIBLE_TREE(app.window());

        QTest::keyClick(app.window(), Qt::Key_Escape);
        QVERIFY(!notice(app)->shown());
        QVERIFY(call.isCalling());
        app.advance(0.7);
        QCOMPARE(app.window()->activeFocusItem(), app.item("TellButton"));
        VERIFY_ACCESSIBLE_TREE(app.window());
        QTest::keyClick(app.window(), Qt::Key_Escape);
        QVERIFY(app.advanceUntil([&] { return !call.callPanel()->isActive(); }));
        app.advance(0.2);
        QCOMPARE(app.window()->activeFocusItem(), app.item("KnockWindow"));
    }

    void showsOnceAndGoesWithLater_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("a tap on あとで") << false;
        QTest::newRow("Escape") << true;
    }
    void showsOnceAndGoesWithLater()
    {
        QFETCH(bool, byEscape);
        QTemporaryDir kept;
        {
            StartedApp app(server, QSize(390, 844), StartedApp::User::Updated, kept.path());
            QVERIFY(app.reachTalk());
            QQuickItem *card = nullptr;
            QVERIFY(app.advanceUntil([&] {
                card = app.find(QStringLiteral("P25Notice"));
                return card && card->isVisible() && card->opacity() > 0.99 && card->scale() > 0.99;
            }));
            app.advance(0.2);
            // The room behind is decoded off the main thread; the pictures compare it drawn.
            QQuickItem *room = app.item("ChatBackground");
            QVERIFY(app.pumpUntil([room] { return room->property("status").toInt() == 1; }));
            const QImage withNotice = app.grab();
            StartedApp::saveArtifact(withNotice, QStringLiteral("memo-notice.png"));
            const QRect cardArea = app.pixelRect(card);
            const QRect pictureArea = app.pixelRect(app.find(QStringLiteral("P25NoticePicture")));

            // A screen reader meets a dialog with her words and two buttons it can press.
            QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(app.window());
            QAccessibleInterface *dialog =
                findShown(screen, QAccessible::Dialog, QStringLiteral("メモ帳、つかってみてね♪"));
            QVERIFY(dialog);
            QVERIFY(namesOf(dialog, QAccessible::StaticText)
                        .join(QString())
                        .contains(QStringLiteral("「メモ」")));
            QCOMPARE(namesOf(dialog, QAccessible::Button),
                     (QStringList{QStringLiteral("メモを見てみる"), QStringLiteral("あとで")}));
            for (const QString &name : {QStringLiteral("メモを見てみる"), QStringLiteral("あとで")}) {
                QAccessibleInterface *button = findShown(dialog, QAccessible::Button, name);
                QVERIFY(button->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
            }

            // The keyboard is on the notice, its main choice first; Tab stays on the card.
            QCOMPARE(app.window()->activeFocusItem(), app.find(QStringLiteral("P25OkButton")));
            QTest::keyClick(app.window(), Qt::Key_Tab);
            QCOMPARE(app.window()->activeFocusItem(), app.find(QStringLiteral("P25NoButton")));
            QTest::keyClick(app.window(), Qt::Key_Tab);
            QCOMPARE(app.window()->activeFocusItem(), app.find(QStringLiteral("P25OkButton")));
            VERIFY_ACCESSIBLE_TREE(app.window());

            if (byEscape)
                QTest::keyClick(app.window(), Qt::Key_Escape);
            else
                QVERIFY(app.tap(app.find(QStringLiteral("P25NoButton"))));
            QVERIFY(!notice(app)->shown());
            app.advance(0.2);
            QVERIFY(!app.find(QStringLiteral("P25Notice")));
            QVERIFY(!findShown(screen, QAccessible::Dialog, QStringLiteral("メモ帳、つかってみてね♪")));
            const QImage without = app.grab();
            // The card was drawn over the talk, its picture in the drawing's colours.
            const double changed = changedShare(withNotice, without, cardArea);
            QVERIFY2(changed > 0.5, qPrintable(QString::number(changed)));
            const double mint = shareOf(withNotice, pictureArea, QColor("#BFE8DC"));
            QVERIFY2(mint > 0.15, qPrintable(QString::number(mint)));
            QCOMPARE(app.devices().location->status(), LocationService::Status::Stopped);
            // The keyboard is back on the talk.
            QCOMPARE(app.window()->activeFocusItem(), app.item("KnockWindow"));

            QVERIFY(app.pumpUntil([&] {
                return Preferences(QDir(kept.path()).filePath(QStringLiteral("prefs.json")))
                           .getInt(PrefKeys::UpdateP3) == 1;
            }));
        }

        // The same installation started again: the talk opens without it.
        StartedApp again(server, QSize(390, 844), StartedApp::User::Updated, kept.path());
        QVERIFY(again.reachTalk());
        again.advance(1);
        QVERIFY(notice(again));
        QVERIFY(!notice(again)->shown());
        QVERIFY(!again.find(QStringLiteral("P25Notice")));
        QCOMPARE(again.devices().location->starts, 1);
    }
};

QTEST_MAIN(TestMemoNotice)
#include "tst_memo_notice.moc"
