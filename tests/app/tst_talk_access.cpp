// The talk through the accessibility layer, as a screen reader meets it: every control found by
// its role and name, pressed through its action, with the effect a tap would have.
#include "ClosePopUpSetter.h"
#include "ChatImageViewController.h"
#include "LocalServer.h"
#include "LumoTalkController.h"
#include "StartedApp.h"
#include "TalkBubbleModel.h"
#include "TestEngine.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

namespace {

// The first shown element under root with the role and name, depth first.
QAccessibleInterface *findShown(QAccessibleInterface *root, QAccessible::Role role, const QString &name)
{
    if (!root || root->state().invisible)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface *found = findShown(root->child(i), role, name))
            return found;
    return nullptr;
}

// The names of the shown elements with the role under root.
QStringList namesOf(QAccessibleInterface *root, QAccessible::Role role)
{
    QStringList names;
    if (!root || root->state().invisible)
        return names;
    if (root->role() == role)
        names.append(root->text(QAccessible::Name));
    for (int i = 0; i < root->childCount(); ++i)
        names += namesOf(root->child(i), role);
    return names;
}

bool press(QAccessibleInterface *element)
{
    QAccessibleActionInterface *actions = element ? element->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

int rowsOf(const LumoTalkController &talk, BubbleTemplate kind)
{
    int count = 0;
    for (int row = 0; row < talk.bubbles()->rowCount(); ++row)
        count += talk.bubbles()->at(row).kind == kind;
    return count;
}

} // namespace

class TestTalkAccess : public QObject
{
    Q_OBJECT

private:
    LocalServer server;
    std::unique_ptr<StartedApp> app;

    QAccessibleInterface *screen() const { return QAccessible::queryAccessibleInterface(app->window()); }
    QAccessibleInterface *find(QAccessible::Role role, const QString &name) const { return findShown(screen(), role, name); }
    // Lets the screen's animations and the link run for a moment.
    void settle(int ms = 400) { app->pumpUntil([] { return false; }, ms); }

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
            QVERIFY(element->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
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
        QVERIFY2(titles.size() >= 4 && titles.first() == QStringLiteral("にこにこ"), qPrintable(titles.join(u' ')));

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
                if (bubbles.at(row).kind == BubbleTemplate::MeTalk && bubbles.at(row).MessageText == QStringLiteral("yomiage"))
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
                 (QStringList{"スケジュール", "アラーム", "メモ", "きせかえ", "お天気", "お知らせ", "設定", "マンガ", "動画",
                              "ホームページ", "スクリーンショット"}));
        QVERIFY(press(find(QAccessible::MenuItem, QStringLiteral("スクリーンショット"))));
        settle();
        QAccessibleInterface *dialog = find(QAccessible::Dialog, QStringLiteral("スクリーンショット"));
        QVERIFY(dialog);
        QVERIFY(namesOf(dialog, QAccessible::StaticText).join(QString()).contains(QStringLiteral("おともだちとシェア")));
        QVERIFY(press(findShown(dialog, QAccessible::Button, QStringLiteral("とじる"))));
        QVERIFY(app->pumpUntil([&] { return !app->talk()->oneButtonPopUp()->isActive(); }));

        if (!app->talk()->isMenuOpen())
            QVERIFY(press(find(QAccessible::Button, QStringLiteral("メニュー"))));
        settle();
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("メニューをとじる"))));
        QVERIFY(!app->talk()->isMenuOpen());
        QVERIFY(app->pumpUntil([&] { return !find(QAccessible::PopupMenu, QStringLiteral("メニュー")); }));
    }

    // The picture viewer shows its picture and closes through its button.
    void pictureViewerCloses()
    {
        const QUrl picture = app->talk()->stampFrame()->data(app->talk()->stampFrame()->index(0), StampFrameController::PictureRole).toUrl();
        app->talk()->ViewImage(picture, 100, 300);
        settle();
        QVERIFY(find(QAccessible::Graphic, QStringLiteral("写真")));
        QVERIFY(press(find(QAccessible::Button, QStringLiteral("とじる"))));
        QVERIFY(app->pumpUntil([&] { return !app->talk()->imageView()->isActive(); }));
        QVERIFY(!find(QAccessible::Graphic, QStringLiteral("写真")));
    }
};

QTEST_MAIN(TestTalkAccess)
#include "tst_talk_access.moc"
