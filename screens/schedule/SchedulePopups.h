/*
 * Holds the wording of two popups and turns their Yes and No into calls on other controllers.
 * Neither opens or closes its popup itself: the frame controller does that for the confirm popup,
 * while the seal answer goes to the edit panel.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AddSchedulePanelController;
class ScheduleDataManager;
class ScheduleFrameController;

Q_MOC_INCLUDE("screens/schedule/AddSchedulePanelController.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleDataManager.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleFrameController.h")

// The seal popup: saving an entry on a day with other entries asks whether this entry's seal
// marks its days.
class AddPopupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AddSchedulePanelController *panel MEMBER m_panel)
public:
    static inline const QString kQuestion =
        QStringLiteral("この日にはほかの予定もあるよ。\nこのシールをカレンダーに表示する？");

    using QObject::QObject;

    // Both answers save the entry; only the seal flag passed along differs.
    Q_INVOKABLE void Yes();
    Q_INVOKABLE void No();

private:
    // Becomes null when the panel is destroyed, and an answer then does nothing.
    QPointer<AddSchedulePanelController> m_panel;
};

// The confirm popup: deleting a saved entry, or leaving the editor with changes.
class DeletePopupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDelete READ isDelete NOTIFY modeChanged)
    Q_PROPERTY(QString message READ message NOTIFY modeChanged)
    Q_PROPERTY(ScheduleFrameController *frameController MEMBER m_frame)
    Q_PROPERTY(ScheduleDataManager *dataManager MEMBER m_data)
public:
    static inline const QString kDelete = QStringLiteral(
        "スケジュールを削除すると 元に戻すことができません。 このスケジュールを削除しますか？");
    static inline const QString kLeave = QStringLiteral("元の画面へ戻りますか？");

    using QObject::QObject;

    bool isDelete() const { return m_isDelete; }
    QString message() const { return m_isDelete ? kDelete : kLeave; }
    // To be called before the popup opens; message() follows the mode through modeChanged.
    void setDelete(bool isDelete);

    Q_INVOKABLE void Yes();
    Q_INVOKABLE void No();

signals:
    void modeChanged();

private:
    bool m_isDelete = true;
    QPointer<ScheduleFrameController> m_frame;
    QPointer<ScheduleDataManager> m_data;
};
