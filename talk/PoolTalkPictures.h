/*
 * Adapts the asset pool to the picture interface the talk uses. The pool is not owned: the
 * QPointer turns null when it is destroyed.
 */
#pragma once

#include "talk/TalkPictures.h"

#include <QPointer>

class AssetsPool;

// The talk's pictures from the scene's asset pool.
class PoolTalkPictures final : public TalkPictures
{
public:
    explicit PoolTalkPictures(AssetsPool *pool) : m_pool(pool) {}

    QUrl stampSource(int position) const override;
    int poolSize() const override;
    QUrl weatherSprite(const QString &code) const override;
    bool weatherIconsReady() const override;

private:
    QPointer<AssetsPool> m_pool;
};
