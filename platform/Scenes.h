#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

class FrameLoop;
class QQmlEngine;
class QQuickItem;

// Scenes by name. A scene is a QML file whose root item fills the container; its controllers
// are created by it and go with it. Loading a scene replaces every loaded scene; an additive
// scene is stacked on top of them. While a scene's root says `coversBelow: true` (it hides
// everything under it), the scenes below are hidden: not drawn, and out of a screen reader's way.
// The keyboard belongs to the top scene: its root (a FocusScope, to hand focus on inward) takes
// it when the scene comes and when the scene above it goes.
class Scenes final : public QObject
{
    Q_OBJECT
public:
    Scenes(QQmlEngine &engine, FrameLoop &frames, QObject *parent = nullptr);

    void setContainer(QQuickItem *container);
    QQuickItem *container() const { return m_container; }

    void registerScene(const QString &name, const QUrl &file);
    bool isRegistered(const QString &name) const { return m_files.contains(name); }

    bool load(const QString &name);
    // Compiles the scene's QML in the background, so that its later load only creates it.
    void prepare(const QString &name);
    bool isPrepared(const QString &name) const;
    bool loadAdditive(const QString &name);
    bool unload(const QString &name);
    void unloadAll();
    bool isLoaded(const QString &name) const;
    // The scene loaded last without "additive".
    QString activeSceneName() const { return m_active; }
    QObject *sceneRoot(const QString &name) const;
    QList<QObject *> loadedRoots() const;

    // The object survives every later scene change (it moves out of its scene).
    void keepAcrossScenes(QObject *object);
    // Drawn over every scene: the objects kept across scenes, and items shown over them all.
    QQuickItem *overLayer() const { return m_keptLayer; }

    // The first object of type T in the loaded scenes, or null.
    template <typename T> T *findInScenes() const
    {
        for (QObject *root : loadedRoots()) {
            if (auto *hit = qobject_cast<T *>(root))
                return hit;
            if (auto *hit = root->findChild<T *>())
                return hit;
        }
        return nullptr;
    }

signals:
    // A scene is about to be made: what it needs can be made ready first.
    void sceneLoading(const QString &name);
    void sceneLoaded(const QString &name);
    void sceneUnloaded(const QString &name);

private:
    struct Loaded
    {
        QString name;
        QPointer<QObject> root;
    };

    bool instantiate(const QString &name);
    void dispose(Loaded &scene);
    Q_SLOT void showUncovered();
    void focusTopScene();

    QQmlEngine &m_engine;
    QHash<QString, QQmlComponent *> m_prepared;
    FrameLoop &m_frames;
    QPointer<QQuickItem> m_container;
    QQuickItem *m_keptLayer = nullptr;
    QHash<QString, QUrl> m_files;
    QList<Loaded> m_loaded;
    QString m_active;
};
