#include "Chara.h"

#include "AssetsPool.h"
#include "CharaAPI.h"
#include "DebugLog.h"

Chara::Chara(QObject *parent) : QObject(parent), m_api(new CharaAPI(this))
{
}

Chara::~Chara()
{
    leave(this);
}

void Chara::componentComplete()
{
    if (!wake(this))
        return;
    m_api->CharaUpdate([this](bool isSuccess) {
        if (isSuccess) {
            DebugLog::Show(QStringLiteral("Chara Update Success!"));
            m_isSetData = true;
            emit dataSet();
        }
        // Without a catalogue the pool stays empty, but the talk still replays its log.
        if (!m_assetsAsked)
            setAssets();
    });
}

void Chara::setAssets()
{
    m_assetsAsked = true;
    if (AssetsPool *pool = AssetsPool::instance())
        pool->getStampNew();
}
