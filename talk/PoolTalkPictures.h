#pragma once

#include "TalkPictures.h"

#include <QPointer>

class AssetsPool;

// The talk's pictures from the scene's asset pool.
class PoolTalkPictures final : public TalkPictures
{
public:
    explicit PoolTalkPictures(AssetsPool *pool) : m_pool(pool) {}

    QUrl stampSource(int position) const override;
    int poolSize() const override;
    // Weather icons are not part of the pool; a weather bubble without one shows its text.
    QUrl weatherSprite(const QString &) const override { return {}; }
    bool weatherIconsReady() const override { return false; }

private:
    QPointer<AssetsPool> m_pool;
};
