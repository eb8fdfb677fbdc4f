#pragma once

#include <QNetworkAccessManager>
#include <QObject>

#include <functional>

class Chara;

// Fetches the character's content catalogue and hands it to the character.
class CharaAPI final : public QObject
{
    Q_OBJECT
public:
    using CallBack = std::function<void(bool isSuccess)>;

    explicit CharaAPI(Chara *chara);

    // False only when the request did not complete; a refused or announced answer calls back
    // true and sets nothing.
    void CharaUpdate(CallBack callback);

private:
    void readAnswer(const QString &text);

    Chara *m_chara;
    QNetworkAccessManager m_network;
};
