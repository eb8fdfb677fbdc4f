#pragma once

#include "platform/Routine.h"
#include "store/TMemo.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class AnimationController;
class MemoController;

Q_MOC_INCLUDE("ui/AnimationController.h")

// The memo editor: the working copy of the memo that is open, its title and body as drawn, the
// lock button and the background, and the save. Closing without saving leaves the stored memo
// as it was.
class PopupCreateController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MemoController")
    // The editor panel over the list.
    Q_PROPERTY(AnimationController *panel READ panel CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY memoChanged)
    Q_PROPERTY(QString content READ content NOTIFY memoChanged)
    // The working memo has a code: the lock button shows locked.
    Q_PROPERTY(bool locked READ locked NOTIFY memoChanged)
    // Not stored yet: there is nothing to delete.
    Q_PROPERTY(bool isNew READ isNew NOTIFY memoChanged)
    // The working memo has changes not saved.
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY editingChanged)
    // The background's picture and text colour.
    Q_PROPERTY(QUrl backgroundImage READ backgroundImage NOTIFY backgroundChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY backgroundChanged)
    // The longest title the field takes.
    Q_PROPERTY(int titleLength READ titleLength CONSTANT)
public:
    // Titles the field takes; the body is free.
    static constexpr int kTitleLength = 40;

    explicit PopupCreateController(MemoController *memo);

    AnimationController *panel() const { return m_panel; }
    int titleLength() const { return kTitleLength; }
    QString title() const { return m_working.title; }
    QString content() const { return m_working.content; }
    bool locked() const { return !m_working.password.isEmpty(); }
    bool isNew() const { return m_working.memo_id == -1; }
    bool isEditing() const { return m_isEditing; }
    QUrl backgroundImage() const { return m_backgroundImage; }
    QColor textColor() const { return m_textColor; }

    const TMemo &working() const { return m_working; }
    void setEditing(bool editing);

    // Takes the memo as the working copy and fills the fields.
    void UpdateDataMemo(const TMemo &memo);
    // The fields' texts go into the working copy.
    Q_INVOKABLE void EndInput(const QString &title, const QString &content);
    // Saves the working memo.
    Q_INVOKABLE void InsertDataMemo();
    // The lock: a stored form of a code, or "" to remove it.
    void setPassword(const QString &stored);
    void UpdatePasswordMemo();
    // The background of the working memo (-1 and unknown ids show the first one).
    void setBackground(int backgroundId);
    void UpdateBackground(int backgroundId);

signals:
    void memoChanged();
    void editingChanged();
    void backgroundChanged();

private:
    Routine save();

    MemoController *m_memo;
    AnimationController *m_panel;
    TMemo m_working;
    // The memo as it was when the editor opened.
    TMemo m_opened;
    bool m_isEditing = false;
    RoutineHandle m_saving;
    QUrl m_backgroundImage;
    QColor m_textColor = QColor(0x5A, 0x46, 0x50);
};
