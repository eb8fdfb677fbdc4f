#pragma once

#include "assets/AssetsPool.h"
#include "assets/weather/TWeatherIcon.h"
#include "platform/Routine.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSize>
#include <QtQml/qqmlregistration.h>

// The talk scene's weather lines and icons: both asked for once when the scene starts, into the
// scene's asset pool. Each icon is taken from the cache folder when it is there and is a
// picture, else downloaded and kept there. When the last icon is in, the talk's weather cards
// take their pictures. Failures are silent: the tables stay as they were, a missing icon stays
// missing for the run.
class WeatherTalkAPI : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Where the lines and icons go.
    Q_PROPERTY(AssetsPool *pool READ pool WRITE setPool NOTIFY poolChanged)
public:
    // Icons are drawn small; none is kept larger than this.
    static constexpr QSize kIconBox{256, 256};
    // Seconds after the scene starts that the lines and icons are asked for: past the opening.
    static constexpr double kStartDelaySeconds = 1.0;

    using QObject::QObject;

    AssetsPool *pool() const { return m_pool; }
    void setPool(AssetsPool *pool);

    Q_INVOKABLE void GetAllWeatherTalk();
    Q_INVOKABLE void GetAllWeatherIcon();
    // After each icon: once the set is complete the talk's weather cards take their pictures.
    void UpdateIcon();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void poolChanged();
    // Every icon of the set has its picture; the talk redraws its weather cards.
    void iconsComplete();

private:
    Routine downloadIcon(TWeatherIcon icon);

    QPointer<AssetsPool> m_pool;
};
