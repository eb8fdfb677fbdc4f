#pragma once

// A screen as a screen reader meets it: elements found by role and name, pressed through their
// action.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QList>
#include <QRectF>
#include <QStringList>

class QQuickWindow;

// The first shown element under root with the role and name, depth first.
inline QAccessibleInterface *findShown(QAccessibleInterface *root, QAccessible::Role role,
                                       const QString &name)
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
inline QStringList namesOf(QAccessibleInterface *root, QAccessible::Role role)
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

// Presses the element through its press action; false when it has none.
inline bool press(QAccessibleInterface *element)
{
    QAccessibleActionInterface *actions = element ? element->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Turns the platform's accessibility on the way a running screen reader does: from now on
// QAccessible::isActive() holds and new items name themselves as on a device.
// QAccessible::setActive alone only tells the items that exist, and leaves isActive() false.
// Needs the application; false when the platform has no accessibility.
bool activateAccessibility();

// One element a screen reader meets, where it is drawn.
struct ExposedNode
{
    QAccessibleInterface *node = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    // In the window's coordinates.
    QRectF rect;
    // Steps below the root.
    int depth = 0;
};

// Every place where the tree under root does not tell what is drawn, one line each naming the
// node's role, name, object name, class and place: an exposed control without a name, a name
// that is not the drawn text, a disabled item that reads as enabled, a hidden item that is
// exposed (only the topmost of a hidden branch), and doubled punctuation in a name.
QStringList treeFaults(QAccessibleInterface *root);
QStringList treeFaults(QQuickWindow *window);

// The shown elements under root (root itself left out) in the order a screen reader reads them,
// the way findShown walks: nothing inside an invisible node.
QList<ExposedNode> readingOrder(QAccessibleInterface *root);
QList<ExposedNode> readingOrder(QQuickWindow *window);

// The node as a fault names it: role, name, and the item's class, object name and place.
QString describeNode(QAccessibleInterface *node);

// Fails the running test with each fault of the window's tree on its own line.
#define VERIFY_ACCESSIBLE_TREE(window)                                                                       \
    do {                                                                                                     \
        const QStringList treeFaults_ = treeFaults(window);                                                  \
        QVERIFY2(treeFaults_.isEmpty(),                                                                      \
                 qPrintable(QLatin1Char('\n') + treeFaults_.join(QLatin1Char('\n'))));                       \
    } while (false)
