/*
 * Loads one QML scene into a window with accessibility switched on, and checks the interfaces that
 * QAccessible hands out for its items. Items are looked up by objectName, then their interface is
 * queried and compared with the item's enabled state or with a stock QAccessibleQuickItem. The
 * scene and its engine are built once and shared by all tests, so a test that changes an item's
 * enabled state has to put it back. Announcements are caught by an update handler installed for
 * one test only.
 */
#include "tests/support/TestEngine.h"

#include <QAccessible>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace {

// Stock controls, a text and an item of our own, with and without an enabled ancestor.
const QByteArray kScene = R"(
import QtQuick.Controls
Item {
    width: 390; height: 844
    property int clicks: 0
    property int handled: 0
    Column {
        Button { objectName: "plain"; text: "Send" }
        // Qt 6.4's buttons offer a press but do nothing on it unless told.
        Button {
            objectName: "handled"
            text: "Handled"
            onClicked: clicks++
            Accessible.onPressAction: clicked()
        }
        Button { objectName: "off"; text: "Stop"; enabled: false }
        Item {
            objectName: "offParent"
            enabled: false
            height: 40; width: 100
            Button { objectName: "underOff"; text: "Inner" }
        }
        Button { objectName: "toggled"; text: "Again" }
        TextField { objectName: "field"; text: "hello there" }
        TextField { objectName: "offField"; text: "frozen"; enabled: false }
        CheckBox { objectName: "check"; text: "Remember" }
        Switch { objectName: "switch"; text: "Sound" }
        Tumbler { objectName: "tumbler"; model: 5; height: 80 }
        Text { objectName: "label"; text: "Plain words"; Accessible.name: text }
        Rectangle {
            objectName: "custom"
            width: 40; height: 40
            Accessible.role: Accessible.Button
            Accessible.name: "Custom"
            Accessible.onPressAction: handled++
        }
        Item { objectName: "bare"; width: 10; height: 10 }
    }
    Popup {
        objectName: "popup"
        visible: true
        Column {
            Button { objectName: "inPopup"; text: "Inside" }
            Button { objectName: "offInPopup"; text: "Off inside"; enabled: false }
        }
    }
}
)";

// The state changes for disabled the update handler saw, by object.
QList<QObject *> s_disabledChanges;
// changedStates() flags which states changed, not their new values, so turning an item off and
// turning it on each add one entry. The handler is a plain function pointer and cannot capture
// anything, which is why the list lives at file level.
void recordUpdate(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().disabled)
        s_disabledChanges.append(event->object());
}

} // namespace

class QuickAccessibilityTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEngine> t;
    // Declared after the engine, so it is destroyed first even when cleanupTestCase has not run.
    std::unique_ptr<QObject> scene;

    // Searches the whole object tree of the scene first, then that of the popup. Returns null for
    // an unknown name, so a misspelt name in a data row shows up as a missing interface.
    QQuickItem *item(const QString &name) const
    {
        auto *found = scene->findChild<QQuickItem *>(name);
        if (!found) {
            // Popup contents are not the scene's children.
            if (auto *popup = scene->findChild<QObject *>(QStringLiteral("popup")))
                found = popup->findChild<QQuickItem *>(name);
        }
        return found;
    }
    // The interface belongs to Qt's accessibility cache and must not be deleted by a test. It
    // stays valid while its item lives, so tests can fetch it once and read it again after
    // changing the item.
    QAccessibleInterface *accessible(const QString &name) const
    {
        return QAccessible::queryAccessibleInterface(item(name));
    }

private slots:
    void initTestCase()
    {
        // As a screen reader running turns it on: QAccessible::setActive() alone tells the
        // controls but leaves isActive() false, which keeps every change unannounced.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        t = std::make_unique<TestEngine>(TestEngine::bareAt(QDateTime(QDate(2026, 4, 1), QTime(9, 0))));
        scene = t->create(kScene);
        QVERIFY(scene);
        // The created root has no visual parent yet. Until it is placed under the window's content
        // item it belongs to no window, and the popup has nowhere to open.
        qobject_cast<QQuickItem *>(scene.get())->setParentItem(t->window().contentItem());
        t->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&t->window()));
        // Makes sure the popup's contents can be found before the tests with popup rows depend on
        // them.
        QVERIFY(item(QStringLiteral("inPopup")));
    }
    void cleanupTestCase()
    {
        // The scene goes before the engine that created it.
        scene.reset();
        t.reset();
    }

    void disabledFollowsEnabled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("enabled button") << "plain" << false;
        QTest::newRow("disabled button") << "off" << true;
        // "underOff" does not set enabled itself; it is off only through its parent, so this row
        // checks the inherited state and not the item's own setting.
        QTest::newRow("button in a disabled item") << "underOff" << true;
        QTest::newRow("text field") << "field" << false;
        QTest::newRow("disabled text field") << "offField" << true;
        QTest::newRow("button in a popup") << "inPopup" << false;
        QTest::newRow("disabled button in a popup") << "offInPopup" << true;
    }
    void disabledFollowsEnabled()
    {
        QFETCH(QString, name);
        QFETCH(bool, disabled);
        QAccessibleInterface *element = accessible(name);
        QVERIFY(element);
        // The state is a one-bit field; the cast gives QCOMPARE two operands of type bool.
        QCOMPARE(bool(element->state().disabled), disabled);
        if (disabled) {
            QVERIFY(!element->state().focusable);
            // A disabled item still has an action interface, only with an empty list, so callers
            // need no null check for it.
            QVERIFY(element->actionInterface()->actionNames().isEmpty());
        } else {
            QVERIFY(element->state().focusable);
        }
    }

    // An enabled item reads exactly as Qt's own interface reads it.
    void enabledItemsReadAsQtHasThem_data()
    {
        // The rows give names only. The expected values are read from Qt's own interface during
        // the test, so they follow the Qt version in use.
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"plain", "handled", "field", "check", "switch", "tumbler", "label", "custom", "inPopup"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void enabledItemsReadAsQtHasThem()
    {
        QFETCH(QString, name);
        QAccessibleInterface *element = accessible(name);
        QVERIFY(element);
        // Built directly on the stack, past the lookup that accessible() goes through, so it shows
        // what Qt alone would report for the same item.
        QAccessibleQuickItem stock(item(name));
        QCOMPARE(element->role(), stock.role());
        QCOMPARE(element->text(QAccessible::Name), stock.text(QAccessible::Name));
        QCOMPARE(element->text(QAccessible::Value), stock.text(QAccessible::Value));
        QCOMPARE(element->state(), stock.state());
        QCOMPARE(element->childCount(), stock.childCount());
        QVERIFY(element->actionInterface());
        // Each action once: Qt lists a press that QML handles a second time.
        QStringList once = stock.actionInterface()->actionNames();
        // Keeps the first of each name and the order of the rest: Press, SetFocus, Press would
        // become Press, SetFocus. The comparison below therefore checks the order too.
        once.removeDuplicates();
        QCOMPARE(element->actionInterface()->actionNames(), once);
        // The two sides are separate objects, so only the presence of the text and value
        // interfaces can be compared, not the pointers.
        QCOMPARE(element->textInterface() != nullptr, stock.textInterface() != nullptr);
        QCOMPARE(element->valueInterface() != nullptr, stock.valueInterface() != nullptr);
    }

    void controlsKeepTheirRolesNamesAndActions()
    {
        QAccessibleInterface *button = accessible(QStringLiteral("plain"));
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Send"));
        QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // This button both is a stock control and handles the press in QML, the case in which the
        // press would be listed twice.
        QCOMPARE(accessible(QStringLiteral("handled"))
                     ->actionInterface()
                     ->actionNames()
                     .count(QAccessibleActionInterface::pressAction()),
                 1);

        QAccessibleInterface *field = accessible(QStringLiteral("field"));
        QCOMPARE(field->role(), QAccessible::EditableText);
        QVERIFY(field->textInterface());
        // The end offset is exclusive: 0 to 5 of "hello there" is "hello", and the whole text
        // counts 5 + 1 + 5 = 11 characters.
        QCOMPARE(field->textInterface()->text(0, 5), QStringLiteral("hello"));
        QCOMPARE(field->textInterface()->characterCount(), 11);

        QAccessibleInterface *check = accessible(QStringLiteral("check"));
        QCOMPARE(check->role(), QAccessible::CheckBox);
        QCOMPARE(check->text(QAccessible::Name), QStringLiteral("Remember"));
        QVERIFY(check->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

        // The window is still Qt's, and leads to the items.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&t->window());
        QCOMPARE(window->role(), QAccessible::Window);
        QVERIFY(window->childCount() > 0);
        // An item nothing made accessible gets no interface, as with Qt's.
        QVERIFY(!accessible(QStringLiteral("bare")));
    }

    // A disabled control takes no action from a screen reader; enabled again, it does.
    void disabledItemsRefuseActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("counter"); // the scene's count, or the item's checked state
        QTest::newRow("button") << "handled" << QAccessibleActionInterface::pressAction() << "clicks";
        QTest::newRow("own handler") << "custom" << QAccessibleActionInterface::pressAction() << "handled";
        QTest::newRow("check box") << "check" << QAccessibleActionInterface::toggleAction() << "checked";
    }
    void disabledItemsRefuseActions()
    {
        QFETCH(QString, name);
        QFETCH(QString, action);
        QFETCH(QString, counter);
        QQuickItem *target = item(name);
        // "clicks" and "handled" are properties of the scene's root, while "checked" belongs to
        // the check box itself.
        QObject *holder = counter == QLatin1String("checked") ? static_cast<QObject *>(target) : scene.get();
        const QByteArray property = counter.toLatin1();
        // Reads the property anew on each call. A checked state converts to 0 or 1, so ticking the
        // box counts as one step, just as a press adds one to a counter.
        const auto count = [&] { return holder->property(property).toInt(); };
        QAccessibleInterface *element = accessible(name);
        // The counters are not reset between tests, so the checks are made relative to the value
        // found here.
        const int before = count();

        target->setEnabled(false);
        QVERIFY(element->actionInterface()->actionNames().isEmpty());
        // Sent although the list is empty, since a client may act on a list it fetched earlier.
        // The count must not move.
        element->actionInterface()->doAction(action);
        QCOMPARE(count(), before);

        target->setEnabled(true);
        QVERIFY(element->actionInterface()->actionNames().contains(action));
        element->actionInterface()->doAction(action);
        // Exactly one more: an action that reached the item twice would add two to a counter, or
        // tick the check box and untick it again.
        QCOMPARE(count(), before + 1);
        // Later tests share the scene, so the box is left unticked. It also has to start unticked,
        // or the toggle above would go from 1 to 0.
        if (counter == QLatin1String("checked"))
            target->setProperty("checked", false);
    }

    // Turning an item off and on again reads at once and is announced, for the item itself and for
    // what it holds.
    void enabledChangesAreAnnounced()
    {
        QQuickItem *toggled = item(QStringLiteral("toggled"));
        QQuickItem *offParent = item(QStringLiteral("offParent"));
        QQuickItem *underOff = item(QStringLiteral("underOff"));
        QAccessibleInterface *element = accessible(QStringLiteral("toggled"));
        QAccessibleInterface *inner = accessible(QStringLiteral("underOff"));
        s_disabledChanges.clear();
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordUpdate);
        // The checks below leave the function when they fail; the guard puts the previous handler
        // back on those paths as well.
        const auto restore = qScopeGuard([&] { QAccessible::installUpdateHandler(previous); });

        toggled->setEnabled(false);
        QVERIFY(element->state().disabled);
        toggled->setEnabled(true);
        QVERIFY(!element->state().disabled);
        QVERIFY(element->state().focusable);
        // One event for each change, in order, and none for another object, such as a part inside
        // the button.
        QCOMPARE(s_disabledChanges, (QList<QObject *>{toggled, toggled}));

        s_disabledChanges.clear();
        offParent->setEnabled(true);
        QVERIFY(!inner->state().disabled);
        // Only the parent's setting was changed, so this event shows that the change is announced
        // for a child that inherits it. The list may hold other objects too, hence contains and
        // count instead of an exact comparison.
        QVERIFY(s_disabledChanges.contains(underOff));
        offParent->setEnabled(false);
        QVERIFY(inner->state().disabled);
        // One event from turning the parent on and one from turning it off, which also leaves it
        // disabled, as the scene declares it.
        QCOMPARE(s_disabledChanges.count(underOff), 2);
    }
};

// Needs a GUI application, since initTestCase asks for the platform integration and shows a
// window.
QTEST_MAIN(QuickAccessibilityTest)
#include "tst_quick_accessibility.moc"
