// The background chooser on its own over a fresh store, with a talk controller beside it: where
// it starts, the one exclusive group of cells, what apply and close store, report and show on
// the talk, and the chooser as a screen reader reads it.
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/background/BackgroundItemController.h"
#include "screens/background/BackgroundSettingController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEngine.h"

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kScene = QStringLiteral("Background");

// The chooser as the talk's menu opens it, risen and at rest.
struct Chooser
{
    explicit Chooser(TestEngine &t, QSize size = QSize(390, 844)) : t(t)
    {
        t.window().resize(size);
        t.devices().screenMetrics->set(QSizeF(size), QRectF(QPointF(0, 0), QSizeF(size)));
        t.window().show();
        Scenes &scenes = t.engine().scenes();
        if (!scenes.loadAdditive(kScene))
            return;
        root = qobject_cast<QQuickItem *>(scenes.sceneRoot(kScene));
        chooser = root->findChild<BackgroundSettingController *>();
        t.advance(0.4);
    }
    BackgroundItemController *cell(int id) const { return chooser->items().value(id); }
    // The ids of the cells that are on.
    QList<int> on() const
    {
        QList<int> ids;
        for (BackgroundItemController *cell : chooser->items())
            if (cell->isOn())
                ids.append(cell->index());
        return ids;
    }
    // The drawn item by object name, delegates included.
    QQuickItem *item(const QString &name) const
    {
        QList<QQuickItem *> pending{root};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->objectName() == name)
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    QRectF box(const QString &name) const
    {
        const QQuickItem *shown = item(name);
        return shown ? shown->mapRectToScene(shown->boundingRect()) : QRectF();
    }
    bool gone() const { return !t.engine().scenes().isLoaded(kScene); }
    QAccessibleInterface *screen() const { return QAccessible::queryAccessibleInterface(&t.window()); }

    TestEngine &t;
    QQuickItem *root = nullptr;
    BackgroundSettingController *chooser = nullptr;
};

// A talk screen's controller that has started, as the talk scene under the chooser has.
struct Talk
{
    explicit Talk(TestEngine &t)
    {
        t.engine().preferences().setInt(PrefKeys::IsFirstTime, 1);
        controller.componentComplete();
    }
    QString picture() const { return controller.chatBackground().fileName(); }
    LumoTalkController controller;
};

} // namespace

class TestBackgroundScreen : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQmlWarnings(); }

    // The chooser starts on the stored background, its one cell on and its preview shown.
    void startsOnTheStoredBackground_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("name");
        QTest::newRow("fresh install") << -2 << 0 << "room";
        QTest::newRow("zukin stored") << 4 << 4 << "zukin";
        QTest::newRow("ichigo stored") << 5 << 5 << "ichigo";
        // A preference out of the table starts on the first, which the talk shows for it too.
        QTest::newRow("out of the table") << 9 << 0 << "room";
    }
    void startsOnTheStoredBackground()
    {
        QFETCH(int, stored);
        QFETCH(int, chosen);
        QFETCH(QString, name);
        TestEngine t;
        if (stored != -2)
            t.engine().preferences().setInt(PrefKeys::BackgroundId, stored);
        Talk talk(t);
        Chooser screen(t);
        QVERIFY(screen.chooser);
        QCOMPARE(screen.chooser->bgId(), chosen);
        QCOMPARE(screen.on(), QList<int>{chosen});
        QCOMPARE(screen.chooser->preview().fileName(), QStringLiteral("bg_%1.svg").arg(name));
        QCOMPARE(talk.picture(), QStringLiteral("bg_%1.png").arg(name));
        // Opening stores nothing.
        QCOMPARE(t.engine().preferences().hasKey(PrefKeys::BackgroundId), stored != -2);
    }

    // One exclusive group: turning a cell on turns the others off and moves the preview; the
    // chosen cell cannot be turned off, so one is always on.
    void cellsFormOneGroup()
    {
        TestEngine t;
        t.engine().preferences().setInt(PrefKeys::BackgroundId, 1);
        Chooser screen(t);
        QVERIFY(screen.chooser);
        QSignalSpy previews(screen.chooser, &BackgroundSettingController::previewChanged);

        screen.cell(3)->setOn(true);
        QCOMPARE(screen.on(), QList<int>{3});
        QCOMPARE(screen.chooser->bgId(), 3);
        QCOMPARE(screen.chooser->previewLabel(), QStringLiteral("なつのかいがら"));
        screen.cell(3)->setOn(false);
        QCOMPARE(screen.on(), QList<int>{3});
        screen.cell(3)->setOn(true);
        QCOMPARE(screen.chooser->bgId(), 3);
        QCOMPARE(previews.count(), 1);
        // Nothing is stored until applied.
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::BackgroundId), 1);
    }

    // Applying waits 0.2 s, then plays the return sound, stores the choice, reports it, shows it
    // on the talk at once and sinks the chooser; a second press in the wait applies nothing more.
    void applyStoresAndTheTalkFollows()
    {
        TestEngine t;
        t.engine().preferences().setInt(PrefKeys::BackgroundId, 2);
        Talk talk(t);
        Chooser screen(t);
        QVERIFY(screen.chooser);
        QCOMPARE(talk.picture(), QStringLiteral("bg_flower.png"));
        CorvelSoundEffectPlayer &effects = t.services().effects();
        QSignalSpy sounds(&effects, &CorvelSoundEffectPlayer::effectPlayed);

        screen.cell(5)->setOn(true);
        screen.chooser->Apply();
        screen.chooser->Apply();
        t.advance(0.15);
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::BackgroundId), 2);
        QCOMPARE(talk.picture(), QStringLiteral("bg_flower.png"));
        QCOMPARE(sounds.count(), 0);
        QCOMPARE(screen.chooser->state(), 0);

        t.advance(0.1);
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::BackgroundId), 5);
        QCOMPARE(talk.picture(), QStringLiteral("bg_ichigo.png"));
        QCOMPARE(t.devices().analytics->names(), QStringList{QStringLiteral("use_background")});
        QCOMPARE(t.devices().analytics->events.first().parameters.value(QStringLiteral("background_id")),
                 QVariant(QStringLiteral("5")));
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(sounds.first().first().toUrl(), effects.ReturnBtn);
        QCOMPARE(screen.chooser->state(), -1);

        // The cells rest while the chooser goes; the close button too.
        screen.cell(0)->setOn(true);
        screen.chooser->Close();
        QCOMPARE(screen.on(), QList<int>{5});
        QVERIFY(t.advanceUntil([&] { return screen.gone(); }, 1));
        QCOMPARE(t.devices().analytics->events.size(), 1);
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::BackgroundId), 5);
    }

    // Choosing ichigo and closing keeps the old background, on the talk and in the store, by the
    // close button or by Escape.
    void closeKeepsTheOldBackground_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("close button") << false;
        QTest::newRow("escape") << true;
    }
    void closeKeepsTheOldBackground()
    {
        QFETCH(bool, byEscape);
        TestEngine t;
        t.engine().preferences().setInt(PrefKeys::BackgroundId, 1);
        Talk talk(t);
        Chooser screen(t);
        QVERIFY(screen.chooser);
        CorvelSoundEffectPlayer &effects = t.services().effects();
        QSignalSpy sounds(&effects, &CorvelSoundEffectPlayer::effectPlayed);

        screen.cell(5)->setOn(true);
        QCOMPARE(screen.chooser->previewLabel(), QStringLiteral("いちご"));
        if (byEscape)
            QTest::keyClick(&t.window(), Qt::Key_Escape);
        else
            screen.chooser->Close();
        QCOMPARE(screen.chooser->state(), -1);
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(sounds.first().first().toUrl(), effects.ReturnBtn);
        QVERIFY(t.advanceUntil([&] { return screen.gone(); }, 1));
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::BackgroundId), 1);
        QCOMPARE(talk.picture(), QStringLiteral("bg_angel.png"));
        QVERIFY(t.devices().analytics->events.isEmpty());
    }

    // At every screen's shape the preview, the six cells and the apply button are whole on the
    // screen, below the title bar and clear of each other, and the cells are large enough to tap.
    void layoutFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone") << QSize(320, 568);
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tall phone") << QSize(430, 932);
        QTest::newRow("phone on its side") << QSize(844, 390);
        QTest::newRow("small phone on its side") << QSize(568, 320);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void layoutFitsTheScreen()
    {
        QFETCH(QSize, size);
        TestEngine t;
        Chooser screen(t, size);
        QVERIFY(screen.chooser);
        const QRectF window(QPointF(0, 0), QSizeF(size));
        const QRectF header = screen.box(QStringLiteral("backgroundHeader"));
        QList<QPair<QString, QRectF>> parts{
            {QStringLiteral("preview"), screen.box(QStringLiteral("backgroundPreview"))},
            {QStringLiteral("apply"), screen.box(QStringLiteral("backgroundApply"))}};
        for (BackgroundItemController *cell : screen.chooser->items())
            parts.append({cell->name(), screen.box(QStringLiteral("backgroundCell_") + cell->name())});
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const auto &[name, box] = parts[i];
            QVERIFY2(!box.isEmpty() && window.contains(box) && box.top() >= header.bottom(),
                     qPrintable(name));
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!box.intersects(parts[j].second), qPrintable(name + u' ' + parts[j].first));
        }
        QVERIFY(parts[2].second.width() >= 56);
        QVERIFY(parts[0].second.height() >= 120);
    }

    // A picture of the chosen background reads the store when its screen starts.
    void mainBackgroundShowsTheStoredOne_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("picture");
        QTest::newRow("fresh install") << -2 << "bg_room.png";
        QTest::newRow("summershell") << 3 << "bg_summershell.png";
        QTest::newRow("out of the table") << -1 << "bg_room.png";
    }
    void mainBackgroundShowsTheStoredOne()
    {
        QFETCH(int, stored);
        QFETCH(QString, picture);
        TestEngine t;
        if (stored != -2)
            t.engine().preferences().setInt(PrefKeys::BackgroundId, stored);
        const std::unique_ptr<QObject> main = t.create("import Lumora.screens\nMainBackgroundController {}");
        QVERIFY(main);
        QCOMPARE(main->property("source").toUrl().fileName(), picture);
        QVERIFY(QFile::exists(main->property("source").toUrl().toLocalFile()));
    }

    // Every cell reads as its name and whether it is chosen, the preview as the background it
    // shows; choosing through the screen reader's action moves both.
    void readsAsItIsDrawn()
    {
        QAccessible::setActive(true);
        TestEngine t;
        Chooser screen(t);
        QVERIFY(screen.chooser);
        VERIFY_ACCESSIBLE_TREE(&t.window());
        const QStringList names{"おへや", "てんし", "おはな", "なつのかいがら", "ずきん", "いちご"};
        QCOMPARE(namesOf(screen.screen(), QAccessible::RadioButton), names);
        const auto cell = [&](const QString &name) {
            return findShown(screen.screen(), QAccessible::RadioButton, name);
        };
        QVERIFY(cell(QStringLiteral("おへや"))->state().checked);
        QVERIFY(!cell(QStringLiteral("いちご"))->state().checked);
        QVERIFY(findShown(screen.screen(), QAccessible::Graphic, QStringLiteral("おへやのプレビュー")));

        QVERIFY(press(cell(QStringLiteral("いちご"))));
        QCOMPARE(screen.chooser->bgId(), 5);
        QVERIFY(cell(QStringLiteral("いちご"))->state().checked);
        QVERIFY(!cell(QStringLiteral("おへや"))->state().checked);
        QVERIFY(findShown(screen.screen(), QAccessible::Graphic, QStringLiteral("いちごのプレビュー")));
        // Pressing the chosen cell again keeps it chosen.
        QVERIFY(press(cell(QStringLiteral("いちご"))));
        QVERIFY(cell(QStringLiteral("いちご"))->state().checked);
        t.advance(0.3);
        VERIFY_ACCESSIBLE_TREE(&t.window());
        // At rest the chooser asks for no frames.
        QVERIFY(!t.engine().frames().needsFrames());

        QVERIFY(press(findShown(screen.screen(), QAccessible::Button, QStringLiteral("とじる"))));
        QVERIFY(t.advanceUntil([&] { return screen.gone(); }, 1));
        QCOMPARE(t.engine().preferences().hasKey(PrefKeys::BackgroundId), false);
    }
};

QTEST_MAIN(TestBackgroundScreen)
#include "tst_background_screen.moc"
