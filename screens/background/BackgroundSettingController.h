#pragma once

#include "platform/Routine.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class AnimationController;
class BackgroundItemController;

Q_MOC_INCLUDE("screens/background/BackgroundItemController.h")

// The background chooser over the talk: six cells in one exclusive group, the preview of the
// chosen one, and the apply and close buttons. Applying stores the choice, which the talk follows
// at once; closing stores nothing. Both sink the chooser ("state" -1), whose animation ends by
// unloading the scene.
class BackgroundSettingController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The background chosen in the chooser; -1 before it starts.
    Q_PROPERTY(int bg_id READ bgId NOTIFY previewChanged)
    // The preview of the chosen background.
    Q_PROPERTY(QUrl preview READ preview NOTIFY previewChanged)
    // The name of the background the preview shows.
    Q_PROPERTY(QString previewLabel READ previewLabel NOTIFY previewChanged)
    // The cells in background id order.
    Q_PROPERTY(QList<BackgroundItemController *> items READ items CONSTANT)
    // The chooser's and its backdrop's animator: 0 shown, -1 sinking away.
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    // Apply or close has been pressed: the controls wait for the chooser to go.
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
public:
    explicit BackgroundSettingController(QObject *parent = nullptr);
    ~BackgroundSettingController() override;

    // The chooser starts before its cells are made, so each is drawn as chosen from the start.
    void classBegin() override;
    void componentComplete() override {}

    int bgId() const { return m_bgId; }
    QUrl preview() const;
    QString previewLabel() const;
    QList<BackgroundItemController *> items() const { return m_items; }
    int state() const { return m_state; }
    bool busy() const { return m_busy; }

    // The chosen background is the first cell that is on; with none on, it stays.
    Q_INVOKABLE void updateBackground();
    // The apply button: after a moment the choice is stored, reported and shown on the talk.
    Q_INVOKABLE void Apply();
    // The close button: the chooser goes, nothing is stored.
    Q_INVOKABLE void Close();
    // The sinking has ended: the scene goes and the talk is left.
    Q_INVOKABLE void CloseAnimationEnded();

signals:
    void previewChanged();
    void stateChanged();

private:
    void turn(BackgroundItemController *cell, bool on);
    void setBgId(int id);
    void sink();
    Routine applyLater();

    QList<BackgroundItemController *> m_items;
    AnimationController *m_scene;
    int m_bgId = -1;
    int m_state = 0;
    bool m_busy = false;
};
