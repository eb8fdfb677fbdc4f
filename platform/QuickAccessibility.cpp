#include "platform/QuickAccessibility.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Qt 6.4's interface for an item never asks whether the item is enabled, so a disabled control
// reads as usable and still takes its actions. The rest (role, name, value and text interfaces,
// children) is Qt's.
class QuickItemAccessible final : public QAccessibleQuickItem
{
public:
    explicit QuickItemAccessible(QQuickItem *item) : QAccessibleQuickItem(item)
    {
        // enabledChanged comes for every item whose effective state flips, an ancestor's
        // change included, so each interface needs only its own item's.
        m_enabledChanges = QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        });
    }
    // The cache may drop an interface and make a new one for the same item.
    ~QuickItemAccessible() override { QObject::disconnect(m_enabledChanges); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }

    // Qt 6.4 reads a control's role from its class alone and loses the one its QML gives (a
    // Tumbler that is turned like a spin box).
    QAccessible::Role role() const override
    {
        if (item()->inherits("QQuickControl"))
            if (const auto *attached = QQuickAccessibleAttached::attachedProperties(item()))
                if (attached->role() != QAccessible::NoRole)
                    return attached->role();
        return QAccessibleQuickItem::role();
    }

    // A control that handles its press in QML is listed with Qt's press and its own: once is
    // what a screen reader should offer.
    QStringList actionNames() const override
    {
        if (!item()->isEnabled())
            return {};
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeDuplicates();
        return names;
    }

    // Qt's handling would toggle a check box's property or run the item's own handler even
    // while the item is disabled.
    void doAction(const QString &actionName) override
    {
        if (item()->isEnabled())
            QAccessibleQuickItem::doAction(actionName);
    }

private:
    QMetaObject::Connection m_enabledChanges;
};

// Answers where Qt Quick's own factory would make its plain item interface: on the QQuickItem
// class name, so the more derived names that other modules answer (pages, popups) and the window
// stay theirs.
QAccessibleInterface *quickItemFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new QuickItemAccessible(item);
}

} // namespace

void installQuickAccessibility()
{
    // Factories installed later are asked first, and Qt Quick installs its own when it loads.
    static const bool installed = [] {
        QAccessible::installFactory(quickItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
