#include "tests/support/AccessibleTree.h"

#include <algorithm>
#include <QHash>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

// A tree deeper than this is a loop in it, not a screen.
constexpr int kMaxDepth = 256;

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ListItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

// Controls that are heard by a name alone, their drawn label with it: their children are not
// nodes of their own, or not read apart from them. Lists, fields and value controls are heard
// by their value instead.
bool isLabelled(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

bool isTextItem(const QObject *object)
{
    return object->inherits("QQuickText") || object->inherits("QQuickTextInput") ||
           object->inherits("QQuickTextEdit");
}

QQuickItem *itemOf(QAccessibleInterface *node)
{
    return qobject_cast<QQuickItem *>(node->object());
}

// What a screen reader makes of the name: line breaks and runs of spaces are a pause at most,
// and the invisible marks that only steer the layout (a word joiner) are not heard at all.
QString heard(const QString &text)
{
    QString said = text;
    said.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return said.simplified();
}

// The text a text item draws, markup taken away.
QString drawnText(const QObject *object)
{
    if (object->inherits("QQuickTextEdit")) {
        if (auto *document = object->property("textDocument").value<QQuickTextDocument *>())
            return document->textDocument()->toPlainText();
        return object->property("text").toString();
    }
    if (object->inherits("QQuickTextInput"))
        return object->property("displayText").toString();
    const QString text = object->property("text").toString();
    // Text.PlainText, RichText, AutoText, MarkdownText, StyledText.
    const int format = object->property("textFormat").toInt();
    const bool markup =
        format == 1 || format == 3 || format == 4 || (format == 2 && Qt::mightBeRichText(text));
    if (!markup)
        return text;
    QTextDocument document;
    if (format == 3)
        document.setMarkdown(text);
    else
        document.setHtml(text);
    return document.toPlainText();
}

// The item's own rectangle in the window; one without a size stands for what it holds.
QRectF sceneRect(const QQuickItem *item)
{
    QRectF local(0, 0, item->width(), item->height());
    if (local.isEmpty())
        local.setSize(QSizeF(item->implicitWidth(), item->implicitHeight()));
    if (local.isEmpty())
        local = const_cast<QQuickItem *>(item)->childrenRect();
    return item->mapRectToScene(local);
}

// Whether some of the rectangle shows inside the area; a rectangle without a size by its corner.
bool showsIn(const QRectF &rect, const QRectF &area)
{
    constexpr qreal kSliver = 0.5;
    if (rect.isEmpty())
        return area.contains(rect.topLeft());
    const QRectF common = rect.intersected(area);
    return common.width() > kSliver && common.height() > kSliver;
}

// A text of signs alone (an arrow, a cross, an emoji) is drawn as an icon, not as a label.
bool isWords(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

struct DrawnText
{
    QString text;
    QRectF rect;
};

// The visible texts of words drawn under item.
void collectDrawnTexts(const QQuickItem *item, QList<DrawnText> &texts)
{
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
        return;
    if (isTextItem(item))
        if (const QString text = heard(drawnText(item)); isWords(text))
            texts.append({text, sceneRect(item)});
    for (const QQuickItem *child : item->childItems())
        collectDrawnTexts(child, texts);
}

// The text read first under item: of those no other lies wholly above, the leftmost.
QString firstDrawnText(const QQuickItem *item)
{
    QList<DrawnText> texts;
    collectDrawnTexts(item, texts);
    const DrawnText *first = nullptr;
    for (const DrawnText &text : texts) {
        const bool below = std::any_of(texts.begin(), texts.end(), [&](const DrawnText &other) {
            return other.rect.bottom() <= text.rect.top();
        });
        if (!below && (!first || text.rect.left() < first->rect.left()))
            first = &text;
    }
    return first ? first->text : QString();
}

// The label a control draws: its content item's first text, none when it shows its icon alone.
QString drawnLabel(const QQuickItem *item)
{
    // AbstractButton.IconOnly
    if (item->inherits("QQuickAbstractButton") && item->property("display").toInt() == 0)
        return QString();
    auto *content = item->property("contentItem").value<QQuickItem *>();
    return firstDrawnText(content ? content : item);
}

// The object's class, object name and place in the window.
QString describeObject(const QObject *object)
{
    // QML types carry the file's name before a generated suffix.
    static const QRegularExpression generated(QStringLiteral("_QML(TYPE)?_\\d+$"));
    QString text =
        QStringLiteral("[") + QString::fromLatin1(object->metaObject()->className()).remove(generated);
    if (!object->objectName().isEmpty())
        text += QStringLiteral(" #") + object->objectName();
    if (auto *item = qobject_cast<const QQuickItem *>(object)) {
        const QRect place = sceneRect(item).toRect();
        text += QStringLiteral(" at %1,%2 %3x%4")
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height());
    }
    return text + QLatin1Char(']');
}

// Why an exposed item cannot be seen: empty when it can; byAncestor when another item hides it
// and may hide others with it.
struct Hiding
{
    QString reason;
    bool byAncestor = false;
};

Hiding hiddenBecause(const QQuickItem *item)
{
    if (!item->window())
        return {QStringLiteral("in no window")};
    if (!item->isVisible())
        return {QStringLiteral("not visible")};
    for (const QQuickItem *step = item; step; step = step->parentItem())
        if (qFuzzyIsNull(step->opacity()))
            return step == item ? Hiding{QStringLiteral("opacity 0")}
                                : Hiding{QStringLiteral("opacity 0 through ") + describeObject(step), true};
    const QRectF rect = sceneRect(item);
    const QQuickWindow *window = item->window();
    QRectF shown(0, 0, window->width(), window->height());
    if (!showsIn(rect, shown)) {
        // The ancestor that was moved away, which takes its other items with it.
        const QQuickItem *moved = item;
        for (const QQuickItem *step = item->parentItem(); step && step->parentItem();
             step = step->parentItem()) {
            if (showsIn(sceneRect(step), shown))
                break;
            moved = step;
        }
        if (moved == item)
            return {QStringLiteral("outside the window")};
        return {QStringLiteral("outside the window with ") + describeObject(moved), true};
    }
    for (const QQuickItem *step = item->parentItem(); step; step = step->parentItem()) {
        if (!step->clip())
            continue;
        shown = shown.intersected(step->mapRectToScene(step->clipRect()));
        if (!showsIn(rect, shown))
            return {QStringLiteral("clipped away by ") + describeObject(step), true};
    }
    return {};
}

// A sentence mark doubled: a stop or a comma right after another mark. "!?", "!!" and an
// ellipsis of full stops are how people write, not a fault.
QString doubledPunctuation(const QString &name)
{
    static const QString marks = QStringLiteral("。、．，！？!?.,");
    static const QString closers = QStringLiteral("。、．，.,");
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar before = name.at(i - 1);
        const QChar mark = name.at(i);
        if (!closers.contains(mark) || !marks.contains(before))
            continue;
        if (before == QLatin1Char('.') && mark == QLatin1Char('.'))
            continue;
        return name.mid(i - 1, 2);
    }
    return QString();
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void checkNode(QAccessibleInterface *node, QStringList &faults)
{
    const QAccessible::Role role = node->role();
    const QString name = node->text(QAccessible::Name);
    const QAccessible::State state = node->state();
    QQuickItem *item = itemOf(node);

    if (isControl(role) && name.trimmed().isEmpty())
        faults.append(QStringLiteral("unnamed control: ") + describeNode(node));

    // A field is heard by its label, and then by what it holds as its value.
    if (item && isTextItem(item) && role != QAccessible::EditableText) {
        if (const QString drawn = heard(drawnText(item)); heard(name) != drawn)
            faults.append(QStringLiteral("name is not the drawn text: %1 draws %2")
                              .arg(describeNode(node), quoted(drawn)));
    } else if (item && !isTextItem(item) && isLabelled(role)) {
        const QString label = drawnLabel(item);
        // A bubble may say who and when around its label; the label itself must be heard.
        if (!label.isEmpty() && !heard(name).contains(label))
            faults.append(QStringLiteral("name does not say the drawn label: %1 draws %2")
                              .arg(describeNode(node), quoted(label)));
    }

    if (item && !item->isEnabled() && !state.disabled)
        faults.append(QStringLiteral("disabled item reads as enabled: ") + describeNode(node));

    if (const QString doubled = doubledPunctuation(name); !doubled.isEmpty())
        faults.append(QStringLiteral("doubled punctuation %1: %2").arg(quoted(doubled), describeNode(node)));
}

// The faults found so far; the hidden items one ancestor hides are told together on one line.
struct Faults
{
    QStringList lines;
    struct Hidden
    {
        qsizetype line = 0;
        QString first;
        QStringList others;
    };
    QHash<QString, Hidden> hiddenBy;

    void hidden(const QString &why, bool throughAncestor, QAccessibleInterface *node)
    {
        const QString head = QStringLiteral("hidden item exposed (%1): ").arg(why);
        if (!throughAncestor) {
            lines.append(head + describeNode(node));
            return;
        }
        auto known = hiddenBy.find(why);
        if (known == hiddenBy.end()) {
            hiddenBy.insert(why, {lines.size(), describeNode(node), {}});
            lines.append(head + describeNode(node));
            return;
        }
        known->others.append(quoted(node->text(QAccessible::Name)));
        lines[known->line] = head + known->first +
                             QStringLiteral(" and %1 more: ").arg(known->others.size()) +
                             known->others.join(QStringLiteral(", "));
    }
};

// Walks the tree as a screen reader does. Inside an invisible node only what is exposed
// anyway is looked at, and a hidden exposed node is told once for its whole branch.
void walk(QAccessibleInterface *node, int depth, Faults &faults)
{
    if (depth > kMaxDepth) {
        faults.lines.append(QStringLiteral("tree deeper than %1: ").arg(kMaxDepth) + describeNode(node));
        return;
    }
    const bool invisible = node->state().invisible;
    if (!invisible) {
        if (QQuickItem *item = itemOf(node)) {
            if (const Hiding why = hiddenBecause(item); !why.reason.isEmpty()) {
                faults.hidden(why.reason, why.byAncestor, node);
                return;
            }
        }
        if (depth > 0)
            checkNode(node, faults.lines);
    }
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i); child && child->isValid())
            walk(child, depth + 1, faults);
}

void collect(QAccessibleInterface *node, int depth, const QQuickWindow *window, QList<ExposedNode> &nodes)
{
    if (depth > kMaxDepth || node->state().invisible)
        return;
    if (depth > 0) {
        QRectF rect;
        if (QQuickItem *item = itemOf(node))
            rect = sceneRect(item);
        else if (window)
            rect = QRectF(window->mapFromGlobal(node->rect().topLeft()), node->rect().size());
        nodes.append({node, node->role(), node->text(QAccessible::Name), rect, depth});
    }
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i); child && child->isValid())
            collect(child, depth + 1, window, nodes);
}

const QQuickWindow *windowOf(QAccessibleInterface *node)
{
    if (auto *window = qobject_cast<QQuickWindow *>(node->object()))
        return window;
    if (QQuickItem *item = itemOf(node))
        return item->window();
    return nullptr;
}

} // namespace

bool activateAccessibility()
{
    QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility *accessibility = platform ? platform->accessibility() : nullptr;
    if (!accessibility)
        return false;
    accessibility->setActive(true);
    return QAccessible::isActive();
}

QString describeNode(QAccessibleInterface *node)
{
    if (!node)
        return QStringLiteral("(no node)");
    const char *role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role());
    QString text =
        QString::fromLatin1(role ? role : "Role") + QLatin1Char(' ') + quoted(node->text(QAccessible::Name));
    if (const QObject *object = node->object())
        text += QLatin1Char(' ') + describeObject(object);
    return text;
}

QStringList treeFaults(QAccessibleInterface *root)
{
    Faults faults;
    // Controls name themselves only once a screen reader is running.
    if (!QAccessible::isActive())
        faults.lines.append(QStringLiteral(
            "accessibility is not active: call activateAccessibility() before the scene is made"));
    if (!root || !root->isValid()) {
        faults.lines.append(QStringLiteral("no accessible root"));
        return faults.lines;
    }
    walk(root, 0, faults);
    return faults.lines;
}

QStringList treeFaults(QQuickWindow *window)
{
    return treeFaults(QAccessible::queryAccessibleInterface(window));
}

QList<ExposedNode> readingOrder(QAccessibleInterface *root)
{
    QList<ExposedNode> nodes;
    if (root && root->isValid())
        collect(root, 0, windowOf(root), nodes);
    return nodes;
}

QList<ExposedNode> readingOrder(QQuickWindow *window)
{
    return readingOrder(QAccessible::queryAccessibleInterface(window));
}
