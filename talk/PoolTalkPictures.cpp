/*
 * Answers picture requests from the asset pool, or with an empty URL, zero or false when there is
 * no pool.
 */
#include "talk/PoolTalkPictures.h"

#include "assets/AssetsPool.h"

QUrl PoolTalkPictures::stampSource(int position) const
{
    return m_pool ? m_pool->stampSource(position) : QUrl();
}

int PoolTalkPictures::poolSize() const
{
    return m_pool ? m_pool->stampCount() : 0;
}

QUrl PoolTalkPictures::weatherSprite(const QString &code) const
{
    return m_pool ? m_pool->WeatherSpriteSearch(code) : QUrl();
}

bool PoolTalkPictures::weatherIconsReady() const
{
    return m_pool && m_pool->WeatherIcons.isComplete();
}
