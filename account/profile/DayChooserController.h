#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class BirthdayPickerController;
class ProfileDataManager;

Q_MOC_INCLUDE("account/profile/BirthdayPickerController.h")
Q_MOC_INCLUDE("store/profile/ProfileDataManager.h")

// The profile's birthday chooser: shows the pending birthday on the wheels (1月1日 when there
// is none) and makes the chosen day the pending birthday. The profile screen that shows it
// closes it when it reports closed.
class DayChooserController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BirthdayPickerController *picker MEMBER m_picker)
    Q_PROPERTY(ProfileDataManager *dataManager MEMBER m_data)
public:
    using QObject::QObject;

    Q_INVOKABLE void setView();
    Q_INVOKABLE void Save();
    Q_INVOKABLE void Cancel();

    // Month and day of a birthday text "4月1日"; false when it is not one.
    static bool readBirthday(const QString &text, int &month, int &day);

signals:
    // Saved or cancelled: the chooser is done.
    void closed();

private:
    QPointer<BirthdayPickerController> m_picker;
    QPointer<ProfileDataManager> m_data;
};
