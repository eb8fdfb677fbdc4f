#pragma once

#include "account/DirectFormPost.h"

#include <QObject>

#include <functional>

// Sends the device's advertising identifiers to the account server. The answer is not read.
class TUserAdAPI final : public QObject
{
    Q_OBJECT
public:
    using CallBack = std::function<void(bool isSuccess)>;

    explicit TUserAdAPI(QObject *parent = nullptr);

    void UpdateAdvertiseId(const QString &advertisingId, CallBack callback);
    void UpdateIdfa(const QString &idfa, CallBack callback);
    void UserAdUpdate(const QString &userId, const QString &advertisingId, const QString &idfa,
                      CallBack callback);

private:
    DirectFormPost m_post;
};
