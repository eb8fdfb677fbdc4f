// The talk through the accessibility layer, as a screen reader meets it: every control found by
// its role and name, pressed through its action, with the effect a tap would have; the tree says
// what is drawn, in the order it is drawn. And the talk from the keyboard: Tab walks it, Enter
// sends, Escape closes what is on top.
#include "net/chat/SocketIOManager.h"
#include "platform/Scenes.h"
#include "sound/AppMedia.h"
#include "store/DatabaseHelper.h"
#include "talk/CallPanelController.h"
#include "talk/ChatImageViewController.h"
#include "talk/LumoTalkController.h"
#include "talk/markup/TalkMarkup.h"
#include "talk/TalkBubbleModel.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"
#include "tests/support/TestEngine.h"
#include "ui/ClosePopUpSetter.h"

#include <algorithm>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QJsonArray>
#include <QTest>

namespace {

int rowsOf(const LumoTalkController &talk, BubbleTemplate kind)
{
    int count = 0;
    for (int row = 0; row < talk.bubbles()->rowCount(); ++row)
        count += talk.bubbles()->at(row).kind == kind;
    return count;
}

// Where the node stands in the reading order; -1 when it is not read.
qsizetype readAt(const QList<ExposedNode> &order, QAccessible::Role role, const QString &name)
{
    for (qsizetype i = 0; i < order.size(); ++i)
        if (order[i].role == role && order[i].name == name)
            return i;
    return -1;
}

} // namespace

class TestTalkAccess : public QObject
{
    Q_OBJECT

private:
    LocalServer server;
    std::unique_ptr<StartedApp> app;

    QAccessibleInterface *screen() const { return QAccessible::queryAccessibleInterface(app->window()); }
    QAccessibleInterface *find(QAccessible::Role role, const QString &name) const
    {
        return findShown(screen(), role, name);
    }
    // Lets the screen's animations run on the app's clock for a moment.
    void settle(double seconds = 0.4) { app->advance(seconds); }
    CallPanelController &call() const { return *app->talk()->callPanel(); }
    QQuickItem *focused() const { return app->window()->activeFocusItem(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
    QString focusedText() const { return focused() ? focused()->property("text").toString() : QString(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(app->window(), key, modifiers);
        app->advance(0.05);
    }
    void type(const QByteArray &text)
    {
        for (char c : text)
            QTest::keyClick(app->window(), c);
    }
    // Tab until the item with the name has the keyboard; false when it never comes.
    bool tabTo(const QString &objectName)
    {
        for (int i = 0; i < 120 && focusedName() != objectName; ++i)
            key(Qt::Key_Tab);
        return focusedName() == objectName;
    }
    // How often the line went out to the chat server.
    int published(const QString &line)
    {
        int count = 0;
        for (const QJsonValue &e :
             server.admin("GET", QStringLiteral("/chat/events"))[QLatin1String("data")].toArray())
            count += e[QLatin1String("event")] == QLatin1String("publish") &&
                     e[QLatin1String("payload")][QLatin1String("value")] == line;
        return count;
    }
    static int storedLines(const QString &line)
    {
        int count = 0;
        for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->findByCharaId(1))
            count += row.text("chat_log") == line;
        return count;
    }
    // A call pushed by the local server; false when it never rings.
    bool ring()
    {
        const int callsBefore = storedLines(QStringLiteral("[telephone:0]"));
        server.admin("POST", QStringLiteral("/chat/send"),
                     {{QStringLiteral("value"), QStringLiteral("[telephone:0]")}});
        return app->pumpUntil([&] { return storedLines(QStringLiteral("[telephone:0]")) > callsBefore; }) &&
               app->advanceUntil([&] { return call().isCalling(); });
    }
    // The call button's colour a little left of its centre, clear of the handset.
    QColor callButtonColour() const
    {
        const QRect box = app->pixelRect(app->item("TellButton"));
        return app->grab().pixelColor(box.center() - QPoint(box.width() * 3 / 8, 0));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
        app = std::make_unique<StartedApp>(server);
        QVERIFY(app->reachTalk());
    }
    void init() { failOnQmlWarnings(); }
    void cleanupTestCase() { app.reset(); }

    void controlsHaveRolesAndNames_data()
    {
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("her name") << QAccessible::Heading << "ピルナ" << true;
        QTest::newRow("her window") << QAccessible::Button << "窓" << true;
        QTest::newRow("menu button") << QAccessible::Button << "メニュー" << true;
        QTest::newRow("stamp button") << QAccessible::Button << "スタンプ" << true;
        QTest::newRow("message field") << QAccessible::EditableText << "メッセージ" << true;
        // Nothing typed yet: drawn pale, and said to be off.
        QTest::newRow("send button") << QAccessible::Button << "送信" << false;
    }
    void controlsHaveRolesAndNames()
    {
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QAccessibleInterface *element = find(role, name);
        QVERIFY2(element, qPrintable(name));
        QVERIFY(element->rect().isValid());
        QCOMPARE(bool(element->state().disabled), !enabled);
        if (role == QAccessible::Button)
            QCOMPARE(
                element->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                enabled);
    }

    // At rest the tree says what is drawn: her name, the talk, the input bar, top to bottom,
    // and nothing of the closed picker, menu and call; the opening is over.
    void treeReadsAsDrawn()
    {
        settle();
        VERIFY_ACCESSIBLE_TREE(app->window());
        const QList<ExposedNode> order = readingOrder(app->window());
        const QList<qsizetype> places = {
            readAt(order, QAccessible::Heading, QStringLiteral("ピルナ")),
            readAt(order, QAccessible::Button, QStringLiteral("メニュー")),
            readAt(order, QAccessible::List, QStringLiteral("トーク")),
            readAt(order, QAccessible::Button, QStringLiteral("スタンプ")),
            readAt(order, QAccessible::EditableText, QStringLiteral("メッセージ")),
            readAt(order, QAccessible::Button, QStringLiteral("送信")),
        };
        QStringList shown;
        for (qsizetype place : places)
            shown.append(QString::number(place));
        QVERIFY2(places.first() >= 0 && std::is_sorted(places.begin(), places.end()) &&
                     std::adjacent_find(places.begin(), places.end()) == places.end(),
                 qPrintable(shown.join(u' ')));
        QCOMPARE(readAt(order, QAccessible::List, QStringLiteral("スタンプ")), -1);
        QCOMPARE(readAt(order, QAccessible::PopupMenu, QStringLiteral("メニュー")), -1);
        QCOMPARE(readAt(order, QAccessible::Dialog, QStringLiteral("ピルナからの電話")), -1);
        QVERIFY(!app->item("OpeningVeil")->isVisible());
    }

    // Tab walks the header, the talk and the input bar in the order they are drawn, with the
    // ring on what it reaches; in the field Tab goes on to the send button, Shift+Enter starts
    // a new line and Enter sends the lines as one message, which the server echoes into the
    // talk and the log.
    void keyboardWalksAndSends()
    {
        QVERIFY(tabTo(QStringLiteral("KnockWindow")));
        QStringList round;
        do {
            key(Qt::Key_Tab);
            round.append(focusedName());
            QVERIFY2(focused()->property("visualFocus").toBool() ||
                         focusedName() == QStringLiteral("MessageInput"),
                     qPrintable(focusedName()));
        } while (focusedName() != QStringLiteral("KnockWindow") && round.size() < 120);
        const qsizetype menu = round.indexOf(QStringLiteral("MenuOpenButton"));
        const qsizetype stamp = round.indexOf(QStringLiteral("stampButton"));
        const qsizetype field = round.indexOf(QStringLiteral("MessageInput"));
        QVERIFY2(menu == 0 && menu < stamp && stamp + 1 == field &&
                     round.last() == QStringLiteral("KnockWindow"),
                 qPrintable(round.join(u' ')));
        // With nothing typed the send button is off, and Tab passes it.
        QVERIFY2(!round.contains(QStringLiteral("sendButton")), qPrintable(round.join(u' ')));

        QVERIFY(tabTo(QStringLiteral("MessageInput")));
        type("ohayo");
        key(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("sendButton"));
        QCOMPARE(app->talk()->messageInputText(), QStringLiteral("ohayo"));
        key(Qt::Key_Backtab);
        QCOMPARE(focusedName(), QStringLiteral("MessageInput"));
        key(Qt::Key_Return, Qt::ShiftModifier);
        type("genki?");
        const QString lines = QStringLiteral("ohayo\ngenki?");
        QCOMPARE(app->talk()->messageInputText(), lines);
        const int before = rowsOf(*app->talk(), BubbleTemplate::MeTalk);
        key(Qt::Key_Return);
        QCOMPARE(app->talk()->messageInputText(), QString());
        QCOMPARE(focusedName(), QStringLiteral("MessageInput"));
        // One message with the new line in it, echoed into one bubble and one row of the log.
        QVERIFY(app->pumpUntil([&] {
            const TalkBubbleModel &bubbles = *app->talk()->bubbles();
            for (int row = 0; row < bubbles.rowCount(); ++row)
                if (bubbles.at(row).kind == BubbleTemplate::MeTalk && bubbles.at(row).MessageText == lines)
                    return true;
            return false;
        }));
        QCOMPARE(rowsOf(*app->talk(), BubbleTemplate::MeTalk), before + 1);
        QCOMPARE(published(lines), 1);
        QCOMPARE(storedLines(lines), 1);
        settle();
    }

    // The picker opens from its button by Space; its stamps stand before the button, as they are
    // drawn above it; Enter on one sends it, and Escape puts the picker away as the button does.
    void stampPickerFromTheKeyboard()
    {
        QVERIFY(tabTo(QStringLiteral("stampButton")));
        key(Qt::Key_Space);
        QVERIFY(app->talk()->isStampOpen());
        settle();
        VERIFY_ACCESSIBLE_TREE(app->window());
        // Shift+Tab reaches the last stamp, scrolled into the picker's view.
        key(Qt::Key_Backtab);
        settle(0.1);
        const QString title = focusedText();
        QCOMPARE(title,
                 app->talk()
                     ->stampFrame()
                     ->data(app->talk()->stampFrame()->index(app->talk()->stampFrame()->rowCount() - 1),
                            StampFrameController::TitleRole)
                     .toString());
        const QRectF cell = focused()->mapRectToScene(focused()->boundingRect());
        const QQuickItem *picker = app->item("StampAriePanel");
        QVERIFY(picker->mapRectToScene(picker->boundingRect()).contains(cell));
        QVERIFY2(
            namesOf(find(QAccessible::List, QStringLiteral("スタンプ")), QAccessible::Button).contains(title),
            qPrintable(title));
        QVERIFY(focused()->property("visualFocus").toBool());
        // A picture coming in meanwhile leaves the keyboard where it is.
        app->talk()->RebuildStampFrame();
        settle(0.1);
        QCOMPARE(focusedText(), title);
        const int before = rowsOf(*app->talk(), BubbleTemplate::MeStamp);
        key(Qt::Key_Return);
        QVERIFY(!app->talk()->isStampOpen());
        QVERIFY(app->pumpUntil([&] { return rowsOf(*app->talk(), BubbleTemplate::MeStamp) == before + 1; }));
        settle();

        QVERIFY(tabTo(QStringLiteral("stampButton")));
        key(Qt::Key_Space);
        QVERIFY(app->talk()->isStampOpen());
        key(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("MessageInput"));
        // In the field too, Escape closes the picker; the text stays.
        type("mada");
        key(Qt::Key_Escape);
        QVERIFY(!app->talk()->isStampOpen());
        QCOMPARE(app->talk()->messageInputText(), QStringLiteral("mada"));
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Backspace);
        settle();
    }

    // The menu opens from the keyboard with the keyboard on its first entry; Tab and the arrows
    // stay in it; an entry's popup comes with the menu shut behind it; Escape closes the popup
    // and the menu, each as its close does, and the keyboard comes back to the menu's button.
    void escapeClosesTheMenuAndItsPopup()
    {
        QVERIFY(tabTo(QStringLiteral("MenuOpenButton")));
        key(Qt::Key_Space);
        QVERIFY(app->talk()->isMenuOpen());
        settle();
        QCOMPARE(focusedText(), QStringLiteral("スケジュール"));
        VERIFY_ACCESSIBLE_TREE(app->window());
        for (int i = 0; i < 11; ++i) {
            key(Qt::Key_Tab);
            QCOMPARE(focusedName(), QStringLiteral("menuEntry"));
        }
        QCOMPARE(focusedText(), QStringLiteral("スケジュール"));
        key(Qt::Key_Down);
        QCOMPARE(focusedText(), QStringLiteral("アラーム"));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(focusedText(), QStringLiteral("スクリーンショット"));
        key(Qt::Key_Return);
        settle();
        QVERIFY(app->talk()->oneButtonPopUp()->isActive());
        QVERIFY(find(QAccessible::Dialog, QStringLiteral("スクリーンショット")));
        // The menu has slid shut behind the popup, as behind every entry.
        QVERIFY(!app->talk()->isMenuOpen());
        QVERIFY(!find(QAccessible::PopupMenu, QStringLiteral("メニュー")));
        VERIFY_ACCESSIBLE_TREE(app->window());

        key(Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return !app->talk()->oneButtonPopUp()->isActive(); }));
        settle();
        QCOMPARE(focusedName(), QStringLiteral("MenuOpenButton"));
        QVERIFY(focused()->property("visualFocus").toBool());
        key(Qt::Key_Space);
        settle();
        QVERIFY(app->talk()->isMenuOpen());
        QCOMPARE(focusedText(), QStringLiteral("スケジュール"));
        key(Qt::Key_Escape);
        QVERIFY(!app->talk()->isMenuOpen());
        QVERIFY(app->advanceUntil([&] { return !app->talk()->menuPanelActive(); }));
        QVERIFY(!find(QAccessible::PopupMenu, QStringLiteral("メニュー")));
        QCOMPARE(focusedName(), QStringLiteral("MenuOpenButton"));
        QVERIFY(focused()->property("visualFocus").toBool());
    }

    // The picker opens from its button and reads each stamp by its title; pressing one sends it.
    void stampIsSentThroughThePicker()
    {
        QVERIFY(!find(QAccessible::Button, QStringLiteral("にこにこ")));
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("スタンプ"))));
        QVERIFY(app->talk()->isStampOpen());
        settle();
        QAccessibleInterface *picker = find(QAccessible::List, QStringLiteral("スタンプ"));
        QVERIFY(picker);
        const QStringList titles = namesOf(picker, QAccessible::Button);
        QVERIFY2(titles.size() >= 4 && titles.first() == QStringLiteral("にこにこ"),
                 qPrintable(titles.join(u' ')));

        const int before = rowsOf(*app->talk(), BubbleTemplate::MeStamp);
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("にこにこ"))));
        QVERIFY(!app->talk()->isStampOpen());
        QVERIFY(app->pumpUntil([&] { return rowsOf(*app->talk(), BubbleTemplate::MeStamp) == before + 1; }));
        settle();
        QVERIFY(!find(QAccessible::Button, QStringLiteral("にこにこ")));
    }

    // The field takes the focus through its action and the keys typed then; the send button
    // sends the line.
    void typedLineIsSent()
    {
        QAccessibleInterface *field = find(QAccessible::EditableText, QStringLiteral("メッセージ"));
        QVERIFY(field && field->actionInterface());
        field->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QVERIFY(field->state().focused);
        for (char key : QByteArray("yomiage"))
            QTest::keyClick(app->window(), key);
        QCOMPARE(app->talk()->messageInputText(), QStringLiteral("yomiage"));
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("送信"))));
        QVERIFY(app->pumpUntil([&] {
            const TalkBubbleModel &bubbles = *app->talk()->bubbles();
            for (int row = 0; row < bubbles.rowCount(); ++row)
                if (bubbles.at(row).kind == BubbleTemplate::MeTalk &&
                    bubbles.at(row).MessageText == QStringLiteral("yomiage"))
                    return true;
            return false;
        }));
        QCOMPARE(app->talk()->messageInputText(), QString());
    }

    // The menu lists every entry as a menu item; one opens its popup, whose button closes it;
    // the dimmed side closes the menu.
    void menuEntriesAndPopupArePressable()
    {
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("メニュー"))));
        QVERIFY(app->talk()->isMenuOpen());
        settle();
        QAccessibleInterface *menu = find(QAccessible::PopupMenu, QStringLiteral("メニュー"));
        QVERIFY(menu);
        QCOMPARE(namesOf(menu, QAccessible::MenuItem),
                 (QStringList{"スケジュール", "アラーム", "メモ", "きせかえ", "お天気", "お知らせ", "設定",
                              "マンガ", "動画", "ホームページ", "スクリーンショット"}));
        QVERIFY(press(find(QAccessible::MenuItem, QStringLiteral("スクリーンショット"))));
        settle();
        QAccessibleInterface *dialog = find(QAccessible::Dialog, QStringLiteral("スクリーンショット"));
        QVERIFY(dialog);
        QVERIFY(!app->talk()->isMenuOpen());
        QVERIFY(namesOf(dialog, QAccessible::StaticText)
                    .join(QString())
                    .contains(QStringLiteral("おともだちとシェア")));
        QVERIFY(press(findShown(dialog, QAccessible::Button, QStringLiteral("とじる"))));
        QVERIFY(app->advanceUntil([&] { return !app->talk()->oneButtonPopUp()->isActive(); }));

        if (!app->talk()->isMenuOpen())
            QVERIFY(press(find(QAccessible::Button, QStringLiteral("メニュー"))));
        settle();
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("メニューをとじる"))));
        QVERIFY(!app->talk()->isMenuOpen());
        QVERIFY(app->advanceUntil([&] { return !find(QAccessible::PopupMenu, QStringLiteral("メニュー")); }));
    }

    // The picture viewer shows its picture and closes through its button.
    void pictureViewerCloses()
    {
        const QUrl picture =
            app->talk()
                ->stampFrame()
                ->data(app->talk()->stampFrame()->index(0), StampFrameController::PictureRole)
                .toUrl();
        app->talk()->ViewImage(picture, 100, 300);
        settle();
        QVERIFY(find(QAccessible::Graphic, QStringLiteral("写真")));
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("とじる"))));
        QVERIFY(app->advanceUntil([&] { return !app->talk()->imageView()->isActive(); }));
        QVERIFY(!find(QAccessible::Graphic, QStringLiteral("写真")));
    }

    // A call pushed by the local server rings the panel over the talk, its bubble saying so; a
    // tap takes it and the row becomes an answered call; hung up after three seconds, the panel
    // closes two seconds later and the bubble shows the three seconds spent on the line.
    void liveCallRingsAndATapTakesIt()
    {
        DatabaseHelper &log = *SocketIOManager::Instance()->DatabaseHelper;
        const auto callsStored = [&log] {
            int calls = 0;
            for (const ResultRow &stored : log.findByCharaId(1))
                calls += stored.text("chat_log") == QStringLiteral("[telephone:0]");
            return calls;
        };
        const int callsBefore = callsStored();
        server.admin("POST", QStringLiteral("/chat/send"),
                     {{QStringLiteral("value"), QStringLiteral("[telephone:0]")}});
        // The call is in once it is stored; the talk then paces it on its own clock.
        QVERIFY(app->pumpUntil([&] { return callsStored() > callsBefore; }));
        QVERIFY(app->advanceUntil([&] { return call().isCalling(); }));
        // Replies to the earlier lines may still come in around it.
        const int row = app->talk()->recallMessage();
        const MassegeInput &bubble = app->talk()->bubbles()->at(row);
        QCOMPARE(bubble.kind, BubbleTemplate::LumoraCall);
        QCOMPARE(bubble.callPhase, CallPhase::Ringing);
        const auto storedLine = [&log, id = bubble.idMissCall] {
            for (const ResultRow &stored : log.findByCharaId(1))
                if (stored.integer("chat_log_id") == id)
                    return stored.text("chat_log");
            return QString();
        };
        QCOMPARE(storedLine(), QStringLiteral("[telephone:0]"));

        // The card has dropped in over the talk with the green button.
        settle(0.7);
        QVERIFY(app->drawing(QStringLiteral("着信中…"), app->item("TalkContent")));
        QVERIFY(find(QAccessible::Dialog, QStringLiteral("ピルナからの電話")));
        QCOMPARE(app->item("CallPanel")->opacity(), 1.0);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("call-ringing.png"));
        QVERIFY2(nearColour(callButtonColour(), QColor("#369479"), 24),
                 qPrintable(callButtonColour().name()));
        QVERIFY(find(QAccessible::Button, QStringLiteral("電話に出る")));
        // The ringing panel holds the keyboard.
        QCOMPARE(focusedName(), QStringLiteral("TellButton"));
        VERIFY_ACCESSIBLE_TREE(app->window());

        QQuickItem *button = app->item("TellButton");
        QTest::mouseClick(app->window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QVERIFY(call().isTalking());
        QCOMPARE(storedLine(), QStringLiteral("[receivedcall:0]"));
        QVERIFY(app->advanceUntil([&] { return call().state() == CallPanelController::CallState::InCall; }));
        settle(0.3);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("call-talking.png"));
        QVERIFY2(nearColour(callButtonColour(), QColor("#DB5974"), 24),
                 qPrintable(callButtonColour().name()));
        QVERIFY(app->drawing(QStringLiteral("通話中…"), app->item("TalkContent")));
        settle(2.5);
        const QString length = QStringLiteral("00:03");

        QVERIFY(press(find(QAccessible::Button, QStringLiteral("電話を切る"))));
        QCOMPARE(call().state(), CallPanelController::CallState::Ending);
        QVERIFY(app->advanceUntil([&] { return !call().callPanel()->isActive(); }));
        settle();
        QVERIFY(!find(QAccessible::Dialog, QStringLiteral("ピルナからの電話")));
        QVERIFY(app->drawing(QStringLiteral("通話時間 ") + length, app->item("TalkContent")));
        QVERIFY(find(QAccessible::Button, QStringLiteral("ピルナ、通話時間 ") + length +
                                              QStringLiteral("、") +
                                              app->talk()->bubbles()->at(row).TimeText));
    }

    // The take-call button is where it is drawn: a tap at its drawn centre takes the call while
    // the card still slides in, and once the card rests the button stands still while it rings.
    void callButtonTakesTapsWhereItIsDrawn()
    {
        const auto hangUpAndWait = [this] {
            call().CallButtonPush();
            return app->advanceUntil([&] { return !call().callPanel()->isActive(); });
        };
        const auto centre = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        };

        QVERIFY(ring());
        app->advance(0.1);
        QQuickItem *card = app->item("CallPanel");
        QQuickItem *button = app->item("TellButton");
        const double slidingY = card->y();
        app->advance(1.0 / ManualClock::kFramesPerSecond);
        QVERIFY2(card->y() > slidingY, "the card is still on its way down");
        QTest::mouseClick(app->window(), Qt::LeftButton, {}, centre(button).toPoint());
        QVERIFY(call().isTalking());
        QVERIFY(hangUpAndWait());

        QVERIFY(ring());
        settle(0.7);
        button = app->item("TellButton");
        const QRectF rest = button->mapRectToScene(button->boundingRect());
        for (int frame = 0; frame < 24; ++frame) {
            app->advance(0.05);
            QCOMPARE(button->mapRectToScene(button->boundingRect()), rest);
        }
        QTest::mouseClick(app->window(), Qt::LeftButton, {}, rest.center().toPoint());
        QVERIFY(call().isTalking());
        QVERIFY(hangUpAndWait());
    }

    // A call that rings while a line is typed takes none of its keys: a Return pressed as the
    // card comes in neither answers nor sends, the line stays in the field, and the field has
    // the keyboard back when the call is over.
    void aCallWhileTypingTakesNoKeys()
    {
        QVERIFY(tabTo(QStringLiteral("MessageInput")));
        type("matane");
        QVERIFY(ring());
        key(Qt::Key_Return);
        QVERIFY(call().isCalling());
        QVERIFY(!call().isTalking());
        QCOMPARE(app->talk()->messageInputText(), QStringLiteral("matane"));
        settle(0.7);
        QCOMPARE(focusedName(), QStringLiteral("TellButton"));
        key(Qt::Key_Return);
        QVERIFY(call().isTalking());
        key(Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return !call().callPanel()->isActive(); }));
        QCOMPARE(focusedName(), QStringLiteral("MessageInput"));
        QCOMPARE(app->talk()->messageInputText(), QStringLiteral("matane"));
        app->talk()->setMessageInputText(QString());
    }

    // A screen opened from the menu takes the keyboard; when it closes the talk has it again,
    // on the menu button the menu was opened from.
    void theKeyboardComesBackFromAScreenOfTheMenu()
    {
        QVERIFY(tabTo(QStringLiteral("MenuOpenButton")));
        key(Qt::Key_Return);
        QVERIFY(app->talk()->isMenuOpen());
        settle(0.5);
        for (int i = 0; i < 12 && focusedText() != QStringLiteral("設定"); ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        Scenes &scenes = app->launcher().engine().scenes();
        QVERIFY(app->advanceUntil([&] { return scenes.isLoaded(QStringLiteral("UserSetting")); }, 2));
        settle(0.6);
        QVERIFY(!app->talk()->isMenuOpen());
        QVERIFY(scenes.sceneRoot(QStringLiteral("UserSetting"))->property("activeFocus").toBool());
        key(Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(QStringLiteral("UserSetting")); }, 2));
        settle(0.5);
        QCOMPARE(focusedName(), QStringLiteral("MenuOpenButton"));
    }

    // The share popup has no closing button: Escape leads back from its notes to it, and from
    // it closes it without sharing.
    void escapeBacksOutOfTheSharePopup()
    {
        AnimationController &share = *app->talk()->sharePopup();
        app->talk()->ShowShareNotice(false);
        settle();
        QVERIFY(share.isActive());
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("注意事項"))));
        settle();
        QVERIFY(app->talk()->shareNoticeShown());
        VERIFY_ACCESSIBLE_TREE(app->window());
        key(Qt::Key_Escape);
        QVERIFY(!app->talk()->shareNoticeShown());
        QVERIFY(share.isActive());
        key(Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return !share.isActive(); }));
        QVERIFY(!find(QAccessible::Dialog, QStringLiteral("シェア")));
    }

    // Escape on the ringing call declines it: the panel closes at once, the call stays a missed
    // one in the talk and in the log, and the keyboard is back where it was on the talk.
    void escapeDeclinesTheCall()
    {
        QVERIFY(tabTo(QStringLiteral("stampButton")));
        QVERIFY(ring());
        const int row = app->talk()->recallMessage();
        const int id = app->talk()->bubbles()->at(row).idMissCall;
        settle(0.7);
        QCOMPARE(focusedName(), QStringLiteral("TellButton"));
        // Tab stays on the panel.
        key(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("TellButton"));

        key(Qt::Key_Escape);
        QCOMPARE(call().state(), CallPanelController::CallState::Idle);
        QVERIFY(!call().isCalling() && !call().isTalking());
        QVERIFY(app->advanceUntil([&] { return !call().callPanel()->isActive(); }));
        settle();
        QVERIFY(!find(QAccessible::Dialog, QStringLiteral("ピルナからの電話")));
        QCOMPARE(app->talk()->bubbles()->at(row).MessageText, QStringLiteral("不在着信"));
        QString stored;
        for (const ResultRow &line : SocketIOManager::Instance()->DatabaseHelper->findByCharaId(1))
            if (line.integer("chat_log_id") == id)
                stored = line.text("chat_log");
        QCOMPARE(stored, QStringLiteral("[telephone:0]"));
        QCOMPARE(focusedName(), QStringLiteral("stampButton"));
    }
};

QTEST_MAIN(TestTalkAccess)
#include "tst_talk_access.moc"
