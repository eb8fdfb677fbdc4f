#pragma once

#include "store/TSchedule.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AddSettingController;
class ScheduleDataManager;
class ScheduleFrameController;
class SealSettingController;

Q_MOC_INCLUDE("screens/schedule/AddSettingController.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleDataManager.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleFrameController.h")
Q_MOC_INCLUDE("screens/schedule/SealSettingController.h")

// The schedule editor: the title and note of the entry being edited, saving it (asking about
// the seal when its day has other entries), leaving it and deleting it.
class AddSchedulePanelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString eventName READ eventName NOTIFY inputsChanged)
    Q_PROPERTY(QString memo READ memo NOTIFY inputsChanged)
    // The entry is saved already, so it can be deleted.
    Q_PROPERTY(bool deleteShown READ deleteShown NOTIFY viewChanged)
    // The seal the seal popup shows.
    Q_PROPERTY(QUrl sealPicture READ sealPicture NOTIFY viewChanged)
    Q_PROPERTY(bool newInit READ newInit NOTIFY viewChanged)
    Q_PROPERTY(ScheduleFrameController *frameController MEMBER m_frame)
    Q_PROPERTY(ScheduleDataManager *dataManager MEMBER m_data)
    Q_PROPERTY(AddSettingController *addSetting MEMBER m_setting)
    Q_PROPERTY(SealSettingController *sealSetting MEMBER m_seals)
public:
    static inline const QString kNoTitle = QStringLiteral("イベント名を入力してください。");

    using QObject::QObject;

    QString eventName() const;
    QString memo() const;
    bool deleteShown() const;
    QUrl sealPicture() const;
    bool newInit() const { return m_newInit; }

    // The editor comes over the calendar on the entry in the data holder.
    void open(bool isNew);
    // The editor has gone: the data holder gets an empty entry.
    void hidden();
    Q_INVOKABLE void updateEvent();
    Q_INVOKABLE void UpdateScheduleDetails();
    // Whether the entry differs from what it was when the editor opened.
    Q_INVOKABLE bool checkEditted() const;
    Q_INVOKABLE void updateSetting();
    Q_INVOKABLE void CloseAdd();

    // The inputs have ended their editing.
    Q_INVOKABLE void EndEditName(const QString &text);
    Q_INVOKABLE void EndEditMemo(const QString &text);

    Q_INVOKABLE void Save();
    Q_INVOKABLE void Cancel();
    Q_INVOKABLE void Delete();

    // The seal popup's answer: whether this entry's seal marks its days.
    void saveWithSeal(bool mark);

signals:
    void viewChanged();
    // The title or the note changed.
    void inputsChanged();
    // The panel scrolls back to its top.
    void scrollToTop();

private:
    bool m_newInit = false;
    TSchedule check;
    QPointer<ScheduleFrameController> m_frame;
    QPointer<ScheduleDataManager> m_data;
    QPointer<AddSettingController> m_setting;
    QPointer<SealSettingController> m_seals;
};
