#pragma once

#include "store/PrefKeys.h"

#include <array>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The profile values the character uses when she talks to the user: the nickname, the birthday
// and the rest days, as working copies for the profile screens, with the birthday greeting kept
// in step when the profile is saved.
class ProfileDataManager : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The nickname being edited.
    Q_PROPERTY(QString temp_name MEMBER temp_name NOTIFY edited)
    // The birthday being edited, "4月1日" (no leading zeros), or "".
    Q_PROPERTY(QString temp_birthday MEMBER temp_birthday NOTIFY edited)
    // The forbidden words of the name check.
    Q_PROPERTY(QStringList NG_words MEMBER NG_words NOTIFY edited)
public:
    explicit ProfileDataManager(QObject *parent = nullptr);

    // Preference keys of the seven rest-day flags and the one-letter day names, Sunday first.
    static inline const std::array<QString, 7> &keys = PrefKeys::RestDays;
    static const std::array<QString, 7> values;
    static inline const QString &USER_NAME = PrefKeys::UserName;
    static inline const QString &USER_BIRTHDAY = PrefKeys::UserBirthday;
    static inline const QString &USER_REST = PrefKeys::UserRest;

    QString temp_name;
    QStringList NG_words;
    QString temp_birthday;
    // Index 0 = Sunday ... 6 = Saturday.
    std::array<bool, 7> temp_restday{};

    // The working copies from the stored profile; the rest days start all off.
    Q_INVOKABLE void GetUserSetting();
    // The set rest days as day letters joined by "・", or "毎日", "平日", "週末".
    Q_INVOKABLE QString getRestDayText() const;
    // 1 when the stored flag of day i is 1, else 0.
    Q_INVOKABLE int getRest(int i) const;
    Q_INVOKABLE void setRestDay(int i, bool on);
    // The pending rest days from the stored flags, and back: the rest days a profile screen
    // shows are the user's, and what is chosen there is kept with the profile.
    void loadRestDays();
    void saveRestDays() const;
    // Makes the nickname and the birthday permanent and plans the birthday greeting anew.
    Q_INVOKABLE void saveProfile();
    // Stores the next birthday greeting's moment and has the open talk schedule it.
    Q_INVOKABLE void updateNotification();
    // Whether the name holds a forbidden word, spaces and letter case aside, also in its
    // compatibility form (full-width letters as ASCII).
    Q_INVOKABLE bool checkNG(const QString &name) const;

    void classBegin() override {}
    // The screen opens with the stored profile.
    void componentComplete() override { GetUserSetting(); }

signals:
    void edited();
};
