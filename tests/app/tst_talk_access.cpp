// The talk through the accessibility layer, as a screen reader meets it: every control found by
// its role and name, pressed through its action, with the effect a tap would have.
#include "net/chat/SocketIOManager.h"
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
#include "tests/support/TestEngine.h"
#include "ui/ClosePopUpSetter.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

namespace {

int rowsOf(const LumoTalkController &talk, BubbleTemplate kind)
{
    int count = 0;
    for (int row = 0; row < talk.bubbles()->rowCount(); ++row)
        count += talk.bubbles()->at(row).kind == kind;
    return count;
}

// Whether the colours are within a few steps of each other on every channel.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 24 && qAbs(a.green() - b.green()) <= 24 &&
           qAbs(a.blue() - b.blue()) <= 24;
}

// A shown item under root whose text is the given one.
QQuickItem *shownText(QQuickItem *root, const QString &text)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = shownText(child, text))
            return found;
    return nullptr;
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
    // The call button's colour a little left of its centre, clear of the handset.
    QColor callButtonColour() const
    {
        const QRect box = app->pixelRect(app->item("TellButton"));
        return app->grab().pixelColor(box.center() - QPoint(box.width() * 3 / 8, 0));
    }

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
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
        QTest::newRow("her name") << QAccessible::Heading << "ピルナ";
        QTest::newRow("menu button") << QAccessible::Button << "メニュー";
        QTest::newRow("stamp button") << QAccessible::Button << "スタンプ";
        QTest::newRow("message field") << QAccessible::EditableText << "メッセージ";
        QTest::newRow("send button") << QAccessible::Button << "送信";
    }
    void controlsHaveRolesAndNames()
    {
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface *element = find(role, name);
        QVERIFY2(element, qPrintable(name));
        QVERIFY(element->rect().isValid());
        if (role == QAccessible::Button)
            QVERIFY(element->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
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

    // A call pushed by the local server rings the panel over the talk; a tap takes it, the
    // bubble shows the recording's length and the row becomes an answered call; the hang-up
    // button's action closes the panel two seconds later.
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
        QCOMPARE(bubble.MessageText, QStringLiteral("不在着信"));
        const auto storedLine = [&log, id = bubble.idMissCall] {
            for (const ResultRow &stored : log.findByCharaId(1))
                if (stored.integer("chat_log_id") == id)
                    return stored.text("chat_log");
            return QString();
        };
        QCOMPARE(storedLine(), QStringLiteral("[telephone:0]"));

        // The card has dropped in over the talk with the green button.
        settle(0.7);
        QVERIFY(find(QAccessible::Dialog, QStringLiteral("ピルナからの電話")));
        QCOMPARE(app->item("CallPanel")->opacity(), 1.0);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("call-ringing.png"));
        QVERIFY2(near(callButtonColour(), QColor("#6CC7A9")), qPrintable(callButtonColour().name()));
        QVERIFY(find(QAccessible::Button, QStringLiteral("電話に出る")));

        QQuickItem *button = app->item("TellButton");
        QTest::mouseClick(app->window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QVERIFY(call().isTalking());
        const QString length =
            TalkMarkup::lengthText(AppMedia::load(AppMedia::defaultFolder()).CallClip.value(0).length);
        QCOMPARE(app->talk()->bubbles()->at(row).MessageText, length);
        QCOMPARE(storedLine(), QStringLiteral("[receivedcall:0]"));
        QVERIFY(app->advanceUntil([&] { return call().state() == CallPanelController::CallState::InCall; }));
        settle(0.3);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("call-talking.png"));
        QVERIFY2(near(callButtonColour(), QColor("#FF7A93")), qPrintable(callButtonColour().name()));

        QVERIFY(press(find(QAccessible::Button, QStringLiteral("電話を切る"))));
        QCOMPARE(call().state(), CallPanelController::CallState::Ending);
        QVERIFY(app->advanceUntil([&] { return !call().callPanel()->isActive(); }));
        settle();
        QVERIFY(!find(QAccessible::Dialog, QStringLiteral("ピルナからの電話")));
        QVERIFY(shownText(app->item("TalkContent"), QStringLiteral("通話時間 ") + length));
        QVERIFY(find(QAccessible::Button, QStringLiteral("ピルナとの通話 ") + length));
    }
};

QTEST_MAIN(TestTalkAccess)
#include "tst_talk_access.moc"
