#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ProfileDataManager;

// The operator's forbidden words, asked for when a profile screen starts and handed to its data,
// whose name check refuses them. Until a good answer comes, the data keeps the list it had.
class NGWordAPI : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        ProfileDataManager *dataManager READ dataManager WRITE setDataManager NOTIFY dataManagerChanged)
public:
    using QObject::QObject;

    ProfileDataManager *dataManager() const { return m_data; }
    void setDataManager(ProfileDataManager *data);

    Q_INVOKABLE void GetAllNGWords();

    // The words of an answer's body, split at "|"; nothing for a failed, flagged or malformed one.
    static std::optional<QStringList> wordsOf(bool isDone, const QString &body);

signals:
    void dataManagerChanged();

private:
    QPointer<ProfileDataManager> m_data;
};
