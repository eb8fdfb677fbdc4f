#pragma once

// A screen as a screen reader meets it: elements found by role and name, pressed through their
// action.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStringList>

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
