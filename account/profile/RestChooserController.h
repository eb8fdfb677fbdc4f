#pragma once

#include <array>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class ProfileDataManager;

Q_MOC_INCLUDE("store/profile/ProfileDataManager.h")

// The profile's rest days: seven toggles, Sunday to Saturday, copied to the pending rest days
// on every change.
class RestChooserController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The seven toggles, Sunday first.
    Q_PROPERTY(QVariantList toggles READ toggles NOTIFY togglesChanged)
    Q_PROPERTY(ProfileDataManager *dataManager MEMBER m_data)
public:
    using QObject::QObject;

    QVariantList toggles() const;

    // The toggles show the pending rest days.
    Q_INVOKABLE void setView();
    Q_INVOKABLE void setToggle(int day, bool on);

    // The day names a screen reader reads for the toggles.
    static const std::array<QString, 7> dayNames;

signals:
    void togglesChanged();

private:
    std::array<bool, 7> m_on{};
    QPointer<ProfileDataManager> m_data;
};
