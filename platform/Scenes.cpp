/*
 * Stacks QML scenes in a list ordered from bottom to top, and that order decides which roots are
 * visible and which one gets the focus. Both loads end in instantiate(), which creates the root
 * and adds it to the list; both unloads go through dispose(). After a scene is added or singly
 * unloaded, visibility and focus are worked out again from the top. setContainer() comes before
 * the first load, since root items are parented to the container and sized by it.
 */
#include "platform/Scenes.h"

#include "platform/FrameLoop.h"

#include <QDebug>
#include <QMetaProperty>
#include <QQmlComponent>

#include <memory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

Scenes::Scenes(QQmlEngine &engine, FrameLoop &frames, QObject *parent)
    : QObject(parent), m_engine(engine), m_frames(frames)
{
}

void Scenes::setContainer(QQuickItem *container)
{
    m_container = container;
    m_keptLayer = new QQuickItem(container);
    // Scene roots take the count of loaded scenes as their z, which stays far below this.
    m_keptLayer->setZ(1e6);
    m_keptLayer->setFlag(QQuickItem::ItemHasContents, false);
    auto fit = [this] {
        m_keptLayer->setSize(m_container->size());
        for (const Loaded &scene : std::as_const(m_loaded))
            if (auto *item = qobject_cast<QQuickItem *>(scene.root))
                item->setSize(m_container->size());
    };
    connect(container, &QQuickItem::widthChanged, this, fit);
    connect(container, &QQuickItem::heightChanged, this, fit);
    fit();
}

void Scenes::registerScene(const QString &name, const QUrl &file)
{
    m_files.insert(name, file);
}

bool Scenes::load(const QString &name)
{
    if (!m_files.contains(name)) {
        qCritical("scenes: no scene named %s", qPrintable(name));
        return false;
    }
    // The old scenes go before the new one is tried, so a failed load leaves none of them.
    // unloadAll() also clears m_active, hence the name is set after it.
    unloadAll();
    m_active = name;
    return instantiate(name);
}

bool Scenes::loadAdditive(const QString &name)
{
    if (!m_files.contains(name)) {
        qCritical("scenes: no scene named %s", qPrintable(name));
        return false;
    }
    return instantiate(name);
}

bool Scenes::unload(const QString &name)
{
    // Searches from the bottom: with the same name stacked twice, the lower one goes.
    for (qsizetype i = 0; i < m_loaded.size(); ++i) {
        if (m_loaded[i].name != name)
            continue;
        Loaded scene = m_loaded.takeAt(i);
        dispose(scene);
        showUncovered();
        focusTopScene();
        emit sceneUnloaded(name);
        return true;
    }
    return false;
}

void Scenes::unloadAll()
{
    for (Loaded &scene : m_loaded)
        dispose(scene);
    // The list is emptied before the signals go out, so a slot that asks isLoaded() hears no, and
    // one that loads a scene does not change the list being walked.
    const QList<Loaded> gone = std::exchange(m_loaded, {});
    m_active.clear();
    for (const Loaded &scene : gone)
        emit sceneUnloaded(scene.name);
}

bool Scenes::isLoaded(const QString &name) const
{
    return std::any_of(m_loaded.begin(), m_loaded.end(), [&](const Loaded &s) { return s.name == name; });
}

QObject *Scenes::sceneRoot(const QString &name) const
{
    for (const Loaded &scene : m_loaded)
        if (scene.name == name)
            return scene.root;
    return nullptr;
}

QList<QObject *> Scenes::loadedRoots() const
{
    QList<QObject *> roots;
    for (const Loaded &scene : m_loaded)
        if (scene.root)
            roots.append(scene.root);
    return roots;
}

void Scenes::keepAcrossScenes(QObject *object)
{
    if (!m_keptLayer || !object)
        return;
    // Both parents change: the QObject parent decides who deletes the object, the item parent
    // where it is drawn. With the first left as it was, an object owned by its scene would die
    // with it.
    object->setParent(m_keptLayer);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(m_keptLayer);
}

void Scenes::prepare(const QString &name)
{
    if (!m_files.contains(name) || m_prepared.contains(name))
        return;
    // Stays in the hash for later loads of the same scene; a second prepare() does nothing.
    m_prepared.insert(name,
                      new QQmlComponent(&m_engine, m_files.value(name), QQmlComponent::Asynchronous, this));
}

bool Scenes::isPrepared(const QString &name) const
{
    const QQmlComponent *component = m_prepared.value(name);
    return component && component->isReady();
}

bool Scenes::instantiate(const QString &name)
{
    emit sceneLoading(name);
    QQmlComponent *component = m_prepared.value(name);
    std::unique_ptr<QQmlComponent> own;
    if (!component || !component->isReady()) {
        // One still compiling in the background is finished here, as they share the compiled type.
        own =
            std::make_unique<QQmlComponent>(&m_engine, m_files.value(name), QQmlComponent::PreferSynchronous);
        component = own.get();
    }
    if (component->isError() || !component->isReady()) {
        qCritical("scenes: %s failed to load: %s", qPrintable(name), qPrintable(component->errorString()));
        return false;
    }
    // Creation is split so that the root has its name, parent and size, and is in m_loaded, before
    // completeCreate() runs the Component.onCompleted handlers.
    QObject *root = component->beginCreate(m_engine.rootContext());
    if (!root) {
        qCritical("scenes: %s failed to create: %s", qPrintable(name), qPrintable(component->errorString()));
        return false;
    }
    root->setObjectName(name);
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        item->setParentItem(m_container);
        item->setParent(m_container);
        item->setZ(m_loaded.size());
        if (m_container)
            item->setSize(m_container->size());
    }
    m_loaded.append({name, root});
    component->completeCreate();
    const QMetaProperty covers =
        root->metaObject()->property(root->metaObject()->indexOfProperty("coversBelow"));
    // A root without the property gives an invalid one here and counts as not covering.
    if (covers.isValid() && covers.hasNotifySignal())
        connect(root, covers.notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("showUncovered()")));
    showUncovered();
    focusTopScene();
    emit sceneLoaded(name);
    return true;
}

void Scenes::showUncovered()
{
    bool covered = false;
    // Each root is shown or hidden before its own coversBelow is read, so a covering scene stays
    // visible itself: with the middle of three covering, only the bottom one is hidden.
    for (qsizetype i = m_loaded.size() - 1; i >= 0; --i) {
        QObject *root = m_loaded[i].root;
        if (auto *item = qobject_cast<QQuickItem *>(root))
            item->setVisible(!covered);
        if (root && root->property("coversBelow").toBool())
            covered = true;
    }
}

void Scenes::focusTopScene()
{
    for (qsizetype i = m_loaded.size() - 1; i >= 0; --i) {
        if (auto *item = qobject_cast<QQuickItem *>(m_loaded[i].root.data())) {
            item->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void Scenes::dispose(Loaded &scene)
{
    // The routines end now; the objects go later, since the caller may be one of them.
    if (scene.root)
        m_frames.stopOwnedBy(scene.root);
    // deleteLater() waits for the event loop, so the item is taken off the screen at once here.
    if (auto *item = qobject_cast<QQuickItem *>(scene.root)) {
        item->setVisible(false);
        item->setParentItem(nullptr);
    }
    if (scene.root)
        scene.root->deleteLater();
}
