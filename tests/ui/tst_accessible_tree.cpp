// The tree check on small scenes of plain Qt Quick items, without the app's engine: the tree as
// Qt itself builds it, so what the app's own accessibility adds cannot hide a fault here.
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEngine.h"

#include <memory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// The scene's items in a shown window of the app's size.
struct Scene
{
    // Wraps the snippet in an item that fills the window, so a scene may hold several siblings.
    // When the snippet does not compile or no frame is drawn, exposed stays false, so a test
    // checks it before it reads the tree.
    explicit Scene(const QByteArray &qml)
    {
        window.resize(390, 844);
        QQmlComponent component(&engine);
        // Four lines come before the snippet, so line numbers in the component's error text are
        // four higher than in the snippet itself.
        component.setData("import QtQuick\nimport QtQuick.Controls\nItem {\nanchors.fill: parent\n" + qml +
                              "\n}\n",
                          QUrl());
        // The component hands the created object to its caller, and root owns it from here. A
        // failed creation gives null, which the cast passes on.
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qWarning().noquote() << component.errorString();
            return;
        }
        // This sets the visual parent only and leaves ownership with root. The fill anchor gets
        // its size here, since the item had no parent when it was created.
        root->setParentItem(window.contentItem());
        // Views lay out their delegates on the first frame.
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        window.show();
        // The first frame may already have been swapped during the wait for exposure. Waiting for
        // another could then time out on a scene where nothing moves, so the spy's count is looked
        // at first.
        exposed = QTest::qWaitForWindowExposed(&window) && (!drawn.isEmpty() || drawn.wait());
    }
    QQmlEngine engine;
    QQuickWindow window;
    // Gone before the window and the engine.
    std::unique_ptr<QQuickItem> root;
    bool exposed = false;
};

} // namespace

class TestAccessibleTree : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs no other test when this one fails, so nothing is judged on a tree that was
    // never switched on.
    void initTestCase() { QVERIFY(activateAccessibility()); }
    // Runs before each test function and again before each row of a data table.
    void init() { failOnQmlWarnings(); }

    // Everything here is said as it is drawn; a disabled control is left out, as Qt reads it
    // as enabled.
    void honestSceneHasNoFaults()
    {
        // Many items here are the faultless twin of a row in the fault table. The name "設定 画面をひらく"
        // passes because it contains the drawn "設定", and the half-clipped button passes because
        // its upper 20 of 40 pixels still show.
        Scene scene(R"(
Column {
    Text { text: "ようこそ。"; Accessible.role: Accessible.Heading; Accessible.name: text }
    Text { text: "<b>太字</b>の説明"; textFormat: Text.StyledText; Accessible.name: "太字の説明" }
    Text { text: "えっ!? 本当……。\nそうなの..."; Accessible.name: "えっ!? 本当……。 そうなの..." }
    Text { text: "飾り"; Accessible.ignored: true }
    Text { text: "読まれない" }
    Button { text: "はじめる" }
    Button { text: "設定"; Accessible.name: "設定 画面をひらく" }
    Button { text: "閉じる"; display: AbstractButton.IconOnly }
    Button { text: "メニュー"; contentItem: Text { text: "☰" } }
    Rectangle {
        width: 200; height: 60
        Accessible.role: Accessible.Button; Accessible.name: "不在着信 タップしてかけなおす"
        Text { y: 40; text: "09:00" }
        Text { text: "不在着信" }
    }
    CheckBox { text: "通知" }
    TextField { Accessible.name: "ニックネーム"; text: "ぴるな" }
    Rectangle {
        width: 80; height: 40
        Accessible.role: Accessible.Button; Accessible.name: "メニュー 3件"
        Text { text: "メニュー" }
    }
    Item { width: 10; height: 10; visible: false; Button {} }
    Item { clip: true; width: 200; height: 40; Button { y: 20; text: "半分" } }
}
Popup { Button {} }
Item { opacity: 0; Text { text: "消えた"; Accessible.ignored: true } }
)");
        QVERIFY(scene.exposed);
        VERIFY_ACCESSIBLE_TREE(&scene.window);
    }

    // The fault column is a part of the expected message, not the whole. Some rows give only the
    // piece that matters to them, others go as far as the item's place and size.
    void eachFaultIsToldOnce_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("fault");
        QTest::newRow("button without a name") << QByteArray("Button {}") << u"unnamed control: Button"_qs;
        QTest::newRow("field without a name")
            << QByteArray("TextField {}") << u"unnamed control: EditableText"_qs;
        QTest::newRow("own control without a name")
            << QByteArray("Rectangle { width: 40; height: 40; Accessible.role: Accessible.CheckBox }")
            << u"unnamed control: CheckBox"_qs;
        QTest::newRow("text read as another")
            << QByteArray(R"(Text { text: "こんにちは"; Accessible.name: "さようなら" })")
            << u"name is not the drawn text: StaticText \"さようなら\""_qs;
        QTest::newRow("text exposed with no name")
            << QByteArray(R"(Text { text: "見出し"; Accessible.role: Accessible.Heading })")
            << u"name is not the drawn text: Heading \"\""_qs;
        // The name is bound to the raw text, so it holds the tags, while the drawn text is only
        // "太字".
        QTest::newRow("styled text read with its tags")
            << QByteArray(
                   R"(Text { text: "<b>太字</b>"; textFormat: Text.StyledText; Accessible.name: text })")
            << u"draws \"太字\""_qs;
        QTest::newRow("button heard as another")
            << QByteArray(R"(Button { text: "保存"; Accessible.name: "キャンセル" })")
            << u"name does not say the drawn label: Button \"キャンセル\""_qs;
        // The button takes its name from its text, which the replaced content item never draws.
        // The "☰" in the faultless scene is replaced the same way but brings no fault.
        QTest::newRow("button drawing another label")
            << QByteArray(R"(Button { text: "保存"; contentItem: Text { text: "送信" } })")
            << u"draws \"送信\""_qs;
        // The time is first in child order but sits at y 40, below the text at y 0. The upper one
        // counts as the label, so a name with only the time is a fault.
        QTest::newRow("label read by its place, not its order") << QByteArray(R"(Rectangle {
    width: 200; height: 60
    Accessible.role: Accessible.Button; Accessible.name: "09:00"
    Text { y: 40; text: "09:00" }
    Text { text: "不在着信" }
})") << u"draws \"不在着信\""_qs;
        QTest::newRow("label left out of a longer name")
            << QByteArray(R"(Button { text: "設定"; Accessible.name: "画面をひらく" })")
            << u"name does not say the drawn label"_qs;
        QTest::newRow("disabled button") << QByteArray(R"(Button { text: "送信"; enabled: false })")
                                         << u"disabled item reads as enabled: Button \"送信\""_qs;
        // The check box sets nothing itself: an item is disabled in effect when an ancestor is.
        QTest::newRow("disabled through its parent")
            << QByteArray(R"(Item { width: 100; height: 40; enabled: false; CheckBox { text: "通知" } })")
            << u"disabled item reads as enabled: CheckBox \"通知\""_qs;
        // The button's own opacity is still 1, so the fault can only be found by looking up
        // through its parents.
        QTest::newRow("faded parent")
            << QByteArray(R"(Item { width: 100; height: 40; opacity: 0; Button { text: "薄い" } })")
            << u"hidden item exposed (opacity 0 through [QQuickItem"_qs;
        QTest::newRow("faded cover, told for its button alone") << QByteArray(R"(Rectangle {
    anchors.fill: parent; opacity: 0
    Accessible.role: Accessible.Dialog; Accessible.name: "お知らせ"
    Column { Button { text: "とじる" } Button { text: "ひらく" } }
})") << u"hidden item exposed (opacity 0 through [QQuickRectangle at 0,0 390x844]): Button \"とじる\" [Button at 0,0 100x40] and 1 more: \"ひらく\""_qs;
        QTest::newRow("outside the window") << QByteArray(R"(Button { x: 400; text: "外" })")
                                            << u"hidden item exposed (outside the window)"_qs;
        // Three nodes lie outside because of one moved item, so they share one message: the first
        // in full, the other two by name.
        QTest::newRow("page moved out of the window, told together") << QByteArray(R"(Item {
    x: 400; width: 390; height: 200
    Column { Text { width: 40; height: 20; text: "休み"; Accessible.name: text } CheckBox { text: "日曜日" } CheckBox { text: "月曜日" } }
})") << u"hidden item exposed (outside the window with [QQuickItem at 400,0 390x200]): StaticText \"休み\" [QQuickText at 400,0 40x20] and 2 more: \"日曜日\", \"月曜日\""_qs;
        // The button starts at y 60, below the 40 pixel clip but well inside the window, so only
        // the clip hides it.
        QTest::newRow("clipped away")
            << QByteArray(R"(Item { clip: true; width: 100; height: 40; Button { y: 60; text: "下" } })")
            << u"hidden item exposed (clipped away by [QQuickItem at 0,0 100x40]): Button \"下\""_qs;
        QTest::newRow("page swiped away, told for the page alone") << QByteArray(R"(SwipeView {
    anchors.fill: parent
    Page { title: "一"; Button { text: "一" } }
    Page { title: "二"; Button { text: "二" } }
})") << u"hidden item exposed (outside the window): PageTab \"二\""_qs;
        // A list makes some rows beyond its view. Rows start at 0, 40, 80 and 120 in a height of
        // 100, so row 2 is partly shown and row 3 is the only one fully clipped.
        QTest::newRow("row scrolled out of its list") << QByteArray(R"(ListView {
    width: 390; height: 100; clip: true; model: 4
    delegate: Button { height: 40; text: "行" + index }
})") << u"clipped away by [QQuickListView at 0,0 390x100]): Button \"行3\""_qs;
        QTest::newRow("rows scrolled out of their list, told together") << QByteArray(R"(ListView {
    width: 390; height: 100; clip: true; model: 6
    delegate: Button { height: 40; text: "行" + index }
})") << u"Button \"行3\" [Button at 0,120 100x40] and 2 more: \"行4\", \"行5\""_qs;
        // The bracket before the closing quote ends the raw string and is not part of the QML: the
        // first row draws "ありがとう！。またね". The name equals the text, which leaves the doubled mark as
        // the only fault.
        for (const char *doubled : {"！。", "。。", "、、", "?。", "!。", "？、"}) {
            const QString mark = QString::fromUtf8(doubled);
            QTest::addRow("doubled %s", doubled)
                << (R"(Text { text: "ありがとう)" + mark.toUtf8() + R"(またね"; Accessible.name: text })")
                << u"doubled punctuation \""_qs + mark + u"\": StaticText"_qs;
        }
    }
    void eachFaultIsToldOnce()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, fault);
        Scene scene(qml);
        QVERIFY(scene.exposed);
        const QStringList faults = treeFaults(&scene.window);
        // Exactly one message is required, so a new row's scene must be faultless apart from the
        // fault it shows. On failure all messages are printed, one to a line.
        QVERIFY2(faults.size() == 1 && faults.first().contains(fault),
                 qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // A failing test tells where the node is: role, name, class, object name and place.
    void faultNamesTheItem()
    {
        Scene scene(R"(Button { objectName: "SendButton"; x: 10; y: 20; width: 100; height: 40 })");
        QVERIFY(scene.exposed);
        // The whole list is compared, so the wording is fixed here. The size is set in the scene
        // to keep the numbers independent of the control style.
        QCOMPARE(treeFaults(&scene.window),
                 QStringList{u"unnamed control: Button \"\" [Button #SendButton at 10,20 100x40]"_qs});
    }

    void readingOrderIsTheTreeOfWhatIsShown()
    {
        // The button "隠れ" is hidden only through its parent, while "三" is hidden by its own
        // property; neither may appear in the order.
        Scene scene(R"(
Column {
    y: 100
    Button { text: "一"; width: 100; height: 40 }
    Item { width: 10; height: 10; visible: false; Button { text: "隠れ" } }
    Row {
        Button { text: "二"; width: 60; height: 30 }
        Button { text: "三"; width: 60; height: 30; visible: false }
        Text { text: "四"; Accessible.name: text }
    }
}
)");
        QVERIFY(scene.exposed);
        const QList<ExposedNode> nodes = readingOrder(&scene.window);
        QStringList names;
        for (const ExposedNode &node : nodes)
            names.append(node.name);
        // The extra brackets keep the macro from splitting its argument at the commas inside the
        // braces.
        QCOMPARE(names, (QStringList{u"一"_qs, u"二"_qs, u"四"_qs}));
        QCOMPARE(nodes.at(0).role, QAccessible::Button);
        QCOMPARE(nodes.at(0).rect, QRectF(0, 100, 100, 40));
        // A column leaves no room for what is not shown.
        QCOMPARE(nodes.at(1).rect, QRectF(0, 140, 60, 30));
        QCOMPARE(nodes.at(2).role, QAccessible::StaticText);
        // Only the corner is compared, as the text's size depends on the font. Its x of 60 is the
        // width of "二", since the hidden "三" takes no room in the row.
        QCOMPARE(nodes.at(2).rect.topLeft(), QPointF(60, 140));
        // The text sits inside a row, a column and the wrapping item, but these are not exposed
        // and add no depth.
        QCOMPARE(nodes.at(2).depth, 1);
    }
};

QTEST_MAIN(TestAccessibleTree)
#include "tst_accessible_tree.moc"
