// The talk's bubbles as a screen reader and a keyboard meet them on the real scene: each bubble
// one node that tells who said what and when, read in the order drawn; the pressed ones reached
// by Tab and pressed by Space, Enter or their action; the picture viewer named by the picture's
// title, keeping the keyboard, and closed by Escape as by its button.
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/PrefKeys.h"
#include "talk/ChatImageViewController.h"
#include "talk/KnockWindowController.h"
#include "talk/LumoTalkController.h"
#include "talk/StoreTalkPlanner.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEngine.h"
#include "tests/talk/LocalContent.h"
#include "tests/talk/TalkFakes.h"
#include "ui/ClosePopUpSetter.h"

#include <QAccessible>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {
// What is heard of the talk, top to bottom: each bubble with its role.
const QList<QPair<QAccessible::Role, QString>> kHeard = {
    {QAccessible::StaticText, u"あなた、おはよう、ピルナ！ 08:01"_qs},
    {QAccessible::StaticText,
     u"ピルナ、おはよう♪きょうもいい天気だね！お出かけの予定はあるのかな？ 08:01"_qs},
    {QAccessible::Graphic, u"ピルナ、ウインク、08:02"_qs},
    {QAccessible::StaticText, u"あなた、友だちとカフェに行くよ。新しいお店ができたんだって、08:03"_qs},
    {QAccessible::Graphic, u"あなた、しょんぼり、08:03"_qs},
    {QAccessible::Button, u"ピルナ、不在着信、08:10"_qs},
    {QAccessible::Button, u"ピルナ、窓の外のようす、09:00"_qs},
    {QAccessible::Button, u"ピルナ、きょうは一日晴れるみたい♪おでかけ日和だね！ 09:00"_qs},
    {QAccessible::Button, u"ピルナ、海、09:05"_qs},
    {QAccessible::StaticText, u"ピルナ、そうなんだ！楽しんできてね♡ 帰ったらおはなし聞かせてね、09:06"_qs},
};

struct Talk
{
    Talk(TestEngine &t, QSize size) : engine(t)
    {
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        t.engine().preferences().setInt(PrefKeys::UpdateP3, 1);
        t.engine().preferences().setInt(PrefKeys::BackgroundId, 0);
        t.services().effects().start();
        effects = CorvelSoundEffectPlayer::Instance();
        log.CreateSchedulesTable();
        t.window().resize(size);
        t.devices().screenMetrics->set(QSizeF(size), QRectF(QPointF(0, 0), QSizeF(size)));
        log.InsertDB(1, QStringLiteral("おはよう、ピルナ！"), QStringLiteral("08:01"), 1);
        log.InsertDB(1, QStringLiteral("おはよう♪きょうもいい天気だね！お出かけの予定はあるのかな？"),
                     QStringLiteral("08:01"), 0);
        log.InsertDB(1, QStringLiteral("[stamp:3]"), QStringLiteral("08:02"), 0);
        log.InsertDB(1, QStringLiteral("友だちとカフェに行くよ。新しいお店ができたんだって"),
                     QStringLiteral("08:03"), 1);
        log.InsertDB(1, QStringLiteral("[stamp:5]"), QStringLiteral("08:03"), 1);
        log.InsertDB(1, QStringLiteral("[telephone:0]"), QStringLiteral("08:10"), 0);
        log.InsertDB(1, QStringLiteral("[window:clear-day]"), QStringLiteral("09:00"), 0);
        log.InsertDB(1, QStringLiteral("[weather_now:clear-day,きょうは一日晴れるみたい♪おでかけ日和だね！]"),
                     QStringLiteral("09:00"), 0);
        log.InsertDB(1, QStringLiteral("[image:103]"), QStringLiteral("09:05"), 0);
        QVERIFY(t.engine().scenes().load(QStringLiteral("MainTalk")));
        root = qobject_cast<QQuickItem *>(t.engine().scenes().sceneRoot(QStringLiteral("MainTalk")));
        QVERIFY(root);
        talk = root->findChild<LumoTalkController *>();
        knock = root->findChild<KnockWindowController *>();
        QVERIFY(talk && knock);
        talk->setServices({&log, &planner, &link, &pictures, &items});
        talk->RebuildStampFrame();
        QTRY_COMPARE_WITH_TIMEOUT(talk->bubbles()->rowCount(), 9, 15000);
        talk->MessageAdd(false, QStringLiteral("そうなんだ！楽しんできてね♡ 帰ったらおはなし聞かせてね"),
                         QStringLiteral("09:06"));
        t.window().show();
        settle();
    }
    void settle(double seconds = 0.9)
    {
        engine.advance(seconds);
        engine.window().grabWindow();
    }
    QAccessibleInterface *screen() const { return QAccessible::queryAccessibleInterface(&engine.window()); }
    QAccessibleInterface *list() const
    {
        return findShown(screen(), QAccessible::List, QStringLiteral("トーク"));
    }
    // The bubbles heard in the list, in reading order.
    QList<ExposedNode> heard() const
    {
        QList<ExposedNode> bubbles;
        for (const ExposedNode &node : readingOrder(list()))
            bubbles.append(node);
        return bubbles;
    }
    // The row of the bubble that the item with the keyboard's focus belongs to, if any.
    QQuickItem *focusedRow() const
    {
        for (QQuickItem *item = engine.window().activeFocusItem(); item; item = item->parentItem())
            if (item->property("bubble").isValid() && item->property("kind").isValid())
                return item;
        return nullptr;
    }
    // Tabs until a bubble of the kind has the focus; false when a round of the screen finds none.
    bool tabTo(const QString &kind)
    {
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(&engine.window(), Qt::Key_Tab);
            if (QQuickItem *row = focusedRow(); row && row->property("kind").toString() == kind)
                return true;
        }
        return false;
    }
    void save(const QString &name)
    {
        const QString folder = qEnvironmentVariable("LUMORA_ARTIFACTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            engine.window().grabWindow().save(folder + QLatin1Char('/') + name);
    }
    QStringList heardSounds(const QSignalSpy &played) const
    {
        QStringList clips;
        for (const QList<QVariant> &call : played)
            clips.append(call.at(0).toUrl().fileName());
        return clips;
    }

    TestEngine &engine;
    CorvelSoundEffectPlayer *effects = nullptr;
    TDataClass items = localCatalogue(3);
    DatabaseHelper log;
    StoreTalkPlanner planner{log};
    RecordingTalkLink link;
    LocalPictures pictures{3};
    QQuickItem *root = nullptr;
    LumoTalkController *talk = nullptr;
    KnockWindowController *knock = nullptr;
};

} // namespace

class TestTalkBubbleAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(activateAccessibility()); }
    void init() { failOnQmlWarnings(); }

    // Each bubble in view is one node, heard with its speaker, its text or title and its time,
    // in the order they are drawn from the top (the list grows from its bottom and makes its
    // newest row first); on a phone the older ones above the view are not heard.
    void bubblesAreHeardOnceInDrawnOrder_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tall, every bubble in view") << QSize(430, 1500);
    }
    void bubblesAreHeardOnceInDrawnOrder()
    {
        QFETCH(QSize, size);
        TestEngine t;
        Talk talk(t, size);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(talk.list());
        const QList<ExposedNode> nodes = talk.heard();
        QList<QPair<QAccessible::Role, QString>> heard;
        for (const ExposedNode &node : nodes)
            heard.append({node.role, node.name});
        QVERIFY2(!heard.isEmpty() && heard.size() <= kHeard.size(),
                 qPrintable(QString::number(heard.size())));
        QCOMPARE(heard, kHeard.mid(kHeard.size() - heard.size()));
        // The missed call among them, at its drawn place.
        QVERIFY(heard.contains(kHeard.at(5)));
        if (size.height() > 1000)
            QCOMPARE(heard.size(), kHeard.size());
        for (qsizetype i = 1; i < nodes.size(); ++i)
            QVERIFY2(nodes.at(i).rect.top() > nodes.at(i - 1).rect.top(), qPrintable(nodes.at(i).name));
        // Every bubble is right under the list: nothing of its drawing is read apart.
        for (const ExposedNode &node : nodes)
            QCOMPARE(node.depth, nodes.first().depth);
        const QStringList faults = treeFaults(&t.window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A line that comes in is read last, where it is drawn, even once the list has reused its rows.
    void newLinesAreReadWhereTheyAreDrawn()
    {
        TestEngine t;
        Talk talk(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < 6; ++i) {
            talk.talk->MessageAdd(i % 2 == 0, QStringLiteral("ねえ、%1").arg(i),
                                  QStringLiteral("09:1%1").arg(i));
            talk.settle(0.3);
        }
        const QList<ExposedNode> nodes = talk.heard();
        QVERIFY(nodes.size() >= 3);
        QCOMPARE(nodes.last().name, u"ピルナ、ねえ、5、09:15"_qs);
        QCOMPARE(nodes.at(nodes.size() - 2).name, u"あなた、ねえ、4、09:14"_qs);
        for (qsizetype i = 1; i < nodes.size(); ++i)
            QVERIFY2(nodes.at(i).rect.top() > nodes.at(i - 1).rect.top(), qPrintable(nodes.at(i).name));
    }

    // While a finger moves the list, what is heard stays as it was; once the list rests, the rows
    // in view are heard in their drawn order.
    void aMovedListIsReadWhereItRests()
    {
        TestEngine t;
        Talk talk(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        auto *list = talk.root->findChild<QQuickItem *>(QStringLiteral("TalkContent"));
        QVERIFY(list);
        const QList<ExposedNode> before = talk.heard();
        QVERIFY(!before.isEmpty());
        QCOMPARE(before.last().name, kHeard.last().second);

        QVERIFY(QMetaObject::invokeMethod(list, "movementStarted"));
        list->setProperty("contentY",
                          list->property("originY").toDouble() - list->property("topMargin").toDouble());
        talk.settle(0.3);
        QList<QString> held;
        for (const ExposedNode &node : talk.heard())
            held.append(node.name);
        QList<QString> kept;
        for (const ExposedNode &node : before)
            kept.append(node.name);
        QCOMPARE(held, kept);

        QVERIFY(QMetaObject::invokeMethod(list, "movementEnded"));
        talk.settle(0.3);
        const QList<ExposedNode> after = talk.heard();
        QVERIFY(!after.isEmpty());
        QCOMPARE(after.first().name, kHeard.first().second);
        QVERIFY(after.last().name != kHeard.last().second);
        for (qsizetype i = 1; i < after.size(); ++i)
            QVERIFY2(after.at(i).rect.top() > after.at(i - 1).rect.top(), qPrintable(after.at(i).name));
    }

    // Each pressed bubble is a button that Tab reaches (top to bottom) and that Space, Enter and
    // its press action press, with what a tap does.
    void pressedBubblesAreButtons_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        QTest::newRow("picture, Space") << "LumoraImage"
                                        << "space";
        QTest::newRow("picture, action") << "LumoraImage"
                                         << "action";
        QTest::newRow("call, Enter") << "LumoraCall"
                                     << "enter";
        QTest::newRow("call, action") << "LumoraCall"
                                      << "action";
        QTest::newRow("reminder, Space") << "LumoraRemind"
                                         << "space";
        QTest::newRow("reminder, action") << "LumoraRemind"
                                          << "action";
        QTest::newRow("window, Enter") << "LumoraWindow"
                                       << "enter";
        QTest::newRow("weather, Space") << "LumoraWeather"
                                        << "space";
    }
    void pressedBubblesAreButtons()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        TestEngine t;
        Talk talk(t, QSize(430, 1500));
        if (QTest::currentTestFailed())
            return;
        if (kind == QLatin1String("LumoraRemind")) {
            // A card whose schedule is not stored: pressing it tells so.
            TSchedule entry;
            entry.event_id = 3;
            entry.event_name = QStringLiteral("美容院の予約");
            entry.start_time = QStringLiteral("2026-04-01 15:00");
            talk.talk->MessageAddRemind(entry);
            talk.settle(0.3);
        }
        QSignalSpy calls(talk.talk, &LumoTalkController::callStart);
        QVERIFY2(talk.tabTo(kind), qPrintable(kind));
        QQuickItem *button = t.window().activeFocusItem();
        QVERIFY(button->property("visualFocus").toBool());
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(node->role(), QAccessible::Button);
        QVERIFY(!node->text(QAccessible::Description).isEmpty());
        if (how == QLatin1String("space"))
            QTest::keyClick(&t.window(), Qt::Key_Space);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(&t.window(), Qt::Key_Return);
        else
            QVERIFY(press(node));
        talk.settle(0.5);
        if (kind == QLatin1String("LumoraImage")) {
            QVERIFY(talk.talk->imageView()->isActive());
            QCOMPARE(talk.talk->imageView()->title(), u"海"_qs);
        } else if (kind == QLatin1String("LumoraCall")) {
            QCOMPARE(calls.size(), 1);
        } else if (kind == QLatin1String("LumoraRemind")) {
            QVERIFY(talk.talk->oneButtonPopUp()->isActive());
            QCOMPARE(talk.talk->oneButtonPopUp()->comment(), u"このスケジュールは削除されています。"_qs);
        } else if (kind == QLatin1String("LumoraWindow")) {
            QCOMPARE(talk.knock->tapCount(), 1);
        } else {
            // The weather screen opens over the talk.
            QVERIFY(t.engine().scenes().isLoaded(QStringLiteral("Weather")));
            QVERIFY(!talk.talk->oneButtonPopUp()->isActive());
        }
    }

    // Tab walks the pressed bubbles in view from the top down.
    void tabWalksThePressedBubblesDownwards()
    {
        TestEngine t;
        Talk talk(t, QSize(430, 1500));
        if (QTest::currentTestFailed())
            return;
        QStringList reached;
        QList<qreal> tops;
        for (int i = 0; i < 60 && reached.size() < 8; ++i) {
            QTest::keyClick(&t.window(), Qt::Key_Tab);
            if (QQuickItem *row = talk.focusedRow()) {
                const QString kind = row->property("kind").toString();
                if (!reached.isEmpty() && kind == reached.first())
                    break;
                reached.append(kind);
                tops.append(t.window().activeFocusItem()->mapToScene(QPointF()).y());
            }
        }
        QCOMPARE(reached, (QStringList{"LumoraCall", "LumoraWindow", "LumoraWeather", "LumoraImage"}));
        QVERIFY(std::is_sorted(tops.begin(), tops.end()));
    }

    // The window bubble says what knocking does, and Space and Enter knock: the second knock
    // within a second brings her to the window.
    void windowBubbleKnocks()
    {
        TestEngine t;
        Talk talk(t, QSize(430, 1500));
        if (QTest::currentTestFailed())
            return;
        QSignalSpy played(talk.effects, &CorvelSoundEffectPlayer::effectPlayed);
        QVERIFY(talk.tabTo(QStringLiteral("LumoraWindow")));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(t.window().activeFocusItem());
        QCOMPARE(node->text(QAccessible::Name), u"ピルナ、窓の外のようす、09:00"_qs);
        QCOMPARE(node->text(QAccessible::Description),
                 u"1秒のうちに2回ノックすると、ピルナが窓に来て、いまいる場所のお天気を教えてくれるよ"_qs);
        QTest::keyClick(&t.window(), Qt::Key_Space);
        QCOMPARE(talk.knock->tapCount(), 1);
        QVERIFY(talk.knock->clickable());
        talk.settle(0.4);
        QTest::keyClick(&t.window(), Qt::Key_Return);
        QCOMPARE(talk.knock->tapCount(), 0);
        QVERIFY(!talk.knock->clickable());
        QCOMPARE(talk.heardSounds(played), (QStringList{"knock.wav", "knock.wav"}));
    }

    // The viewer is named by the picture's title and keeps the keyboard while it shows; Escape
    // closes it as its close button does, sound included, and the keyboard goes back to the bubble.
    void pictureViewerIsNamedAndEscapeClosesIt()
    {
        TestEngine t;
        Talk talk(t, QSize(390, 844));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(talk.tabTo(QStringLiteral("LumoraImage")));
        QQuickItem *bubble = t.window().activeFocusItem();
        talk.save(QStringLiteral("talk-bubble-focus.png"));
        QTest::keyClick(&t.window(), Qt::Key_Space);
        talk.settle(0.5);
        talk.save(QStringLiteral("talk-picture-viewer-keys.png"));
        ChatImageViewController *viewer = talk.talk->imageView();
        QVERIFY(viewer->isActive());
        QAccessibleInterface *dialog = findShown(talk.screen(), QAccessible::Dialog, u"海"_qs);
        QVERIFY(dialog);
        QVERIFY(findShown(dialog, QAccessible::Graphic, u"海"_qs));
        QVERIFY(findShown(dialog, QAccessible::Button, u"とじる"_qs));
        QVERIFY(!findShown(talk.screen(), QAccessible::Graphic, u"写真"_qs));
        // The close button has the keyboard, and Tab keeps it inside the viewer.
        QCOMPARE(t.window().activeFocusItem()->objectName(), u"imageClose"_qs);
        QVERIFY(t.window().activeFocusItem()->property("visualFocus").toBool());
        QTest::keyClick(&t.window(), Qt::Key_Tab);
        QCOMPARE(t.window().activeFocusItem()->objectName(), u"imageClose"_qs);
        const QStringList faults = treeFaults(&t.window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        QSignalSpy played(talk.effects, &CorvelSoundEffectPlayer::effectPlayed);
        QTest::keyClick(&t.window(), Qt::Key_Escape);
        QCOMPARE(viewer->state(), 0);
        // Once closing, another Escape closes nothing more.
        QTest::keyClick(&t.window(), Qt::Key_Escape);
        QCOMPARE(talk.heardSounds(played), QStringList{u"pop_close.wav"_qs});
        QVERIFY(t.advanceUntil([&] { return !viewer->isActive(); }));
        talk.settle(0.1);
        QVERIFY(!findShown(talk.screen(), QAccessible::Dialog, u"海"_qs));
        QCOMPARE(t.window().activeFocusItem(), bubble);
    }
};

QTEST_MAIN(TestTalkBubbleAccess)
#include "tst_talk_bubble_access.moc"
