#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class AlarmAreaController;
class AlarmDataManager;
class AlarmFrameController;
class AnimationController;

Q_MOC_INCLUDE("screens/alarm/AlarmAreaController.h")
Q_MOC_INCLUDE("screens/alarm/AlarmDataManager.h")
Q_MOC_INCLUDE("screens/alarm/AlarmFrameController.h")

// The alarm list: the four alarms, always drawn as the shared alarms are, each opening the
// editor; and the close button, whose animation ends by unloading the screen.
class AlarmListController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The screen's alarms, and the editor's frame that a row opens.
    Q_PROPERTY(AlarmDataManager *alarmDataManager READ dataManager WRITE setDataManager NOTIFY wiringChanged)
    Q_PROPERTY(AlarmFrameController *editContent MEMBER m_frame NOTIFY wiringChanged)
    // The four rows, by index.
    Q_PROPERTY(QList<AlarmAreaController *> alarms READ alarms CONSTANT)
    // 0 shown, -1 closing.
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    explicit AlarmListController(QObject *parent = nullptr);

    AlarmDataManager *dataManager() const;
    void setDataManager(AlarmDataManager *data);
    QList<AlarmAreaController *> alarms() const { return m_rows; }
    int state() const { return m_state; }

    // The row i was tapped: the editor opens on a copy of its alarm.
    Q_INVOKABLE void Tap(int index);
    Q_INVOKABLE void CloseAlarm();
    // The close animation has ended: the screen goes and the talk is left.
    Q_INVOKABLE void CloseAnimationEnded();
    // Every row drawn again from the shared alarms.
    void setView();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void wiringChanged();
    void stateChanged();

private:
    QPointer<AlarmDataManager> m_data;
    QPointer<AlarmFrameController> m_frame;
    QList<AlarmAreaController *> m_rows;
    AnimationController *m_scene;
    QMetaObject::Connection m_follow;
    int m_state = 0;
};
