/*
 * Holds one index into a fixed list of ten names and derives what the chooser shows from it.
 * names(), labels() and the pictures match by position, so an entry added, removed or moved in one
 * list needs the same change in the other. setOn(), select() and reset() all end in choose(),
 * which changes the index and signals it.
 */
#include "screens/schedule/SealSettingController.h"

#include "screens/schedule/ScheduleDataManager.h"

const QStringList &SealSettingController::names()
{
    static const QStringList list{
        QStringLiteral("lesson"),   QStringLiteral("salon"),  QStringLiteral("birthday"),
        QStringLiteral("drink"),    QStringLiteral("travel"), QStringLiteral("shopping"),
        QStringLiteral("hospital"), QStringLiteral("work"),   QStringLiteral("date"),
        QStringLiteral("special"),
    };
    return list;
}

const QStringList &SealSettingController::labels()
{
    static const QStringList list{
        QStringLiteral("習いごと"), QStringLiteral("美容院"), QStringLiteral("誕生日"),
        QStringLiteral("飲み会"),   QStringLiteral("旅行"),   QStringLiteral("買い物"),
        QStringLiteral("病院"),     QStringLiteral("仕事"),   QStringLiteral("デート"),
        QStringLiteral("特別な日"),
    };
    return list;
}

QList<QUrl> SealSettingController::pictures() const
{
    QList<QUrl> urls;
    for (const QString &name : names())
        urls.append(ScheduleDataManager::getSeal(name));
    return urls;
}

QList<qreal> SealSettingController::alphas() const
{
    QList<qreal> list;
    // With seal 2 chosen, entry 2 gets 1.0 and the other nine 77/255, about 0.3; with none chosen
    // all ten get 1.0.
    for (int i = 0; i < names().size(); ++i)
        list.append(m_chosen < 0 || m_chosen == i ? 1.0 : 77 / 255.0);
    return list;
}

QString SealSettingController::GetSeal() const
{
    return m_chosen < 0 ? QStringLiteral("default") : names().at(m_chosen);
}

void SealSettingController::setOn(int index, bool on)
{
    if (index < 0 || index >= names().size())
        return;
    // Switching off a seal that is not the chosen one does nothing, so a late "off" from the seal
    // just replaced cannot clear the new choice.
    if (on)
        choose(index);
    else if (index == m_chosen)
        choose(-1);
}

void SealSettingController::select(const QString &name)
{
    // indexOf() gives -1 for an unlisted name, which is also the value for none, so the "default"
    // from GetSeal() leads back to no choice.
    choose(int(names().indexOf(name)));
}

void SealSettingController::reset()
{
    choose(-1);
}

void SealSettingController::choose(int index)
{
    if (index == m_chosen)
        return;
    m_chosen = index;
    emit chosenChanged();
}
