#pragma once

#include "assets/weather/TWeatherMessage.h"
#include "assets/weather/WeatherIconSet.h"
#include "sound/AppMedia.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <memory>
#include <optional>

class StampImageProvider;
class StampPool;

// The talk scene's store of what talk lines point to: the clips and pictures that ship with the
// app, and the picture pool of the catalogue's stamps and images, downloaded when the catalogue
// is in. The talk screen follows it through its signals: it replays its log as soon as the scene
// is complete, without waiting for the catalogue, and its stamp and picture bubbles fill in as the
// pool and its pictures come.
class AssetsPool : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Talk backgrounds by background id.
    Q_PROPERTY(QList<QUrl> BackgroundSprite READ backgroundSprite CONSTANT)
    // The window pictures: sunny, snowy, rainy, cloudy.
    Q_PROPERTY(QList<QUrl> WindowSprite READ windowSprite CONSTANT)
    // Positions in the picture pool (stamps first).
    Q_PROPERTY(int stampCount READ stampCount NOTIFY stampsRebuilt)

public:
    explicit AssetsPool(QObject *parent = nullptr);
    ~AssetsPool() override;

    // The pool of the open talk scene.
    static AssetsPool *instance();

    void classBegin() override {}
    void componentComplete() override;

    // Takes the picture pool this run already built, or builds it from the catalogue once that
    // is in; with neither it does nothing (the character calls again when the catalogue comes).
    Q_INVOKABLE void getStampNew();
    // Builds the run's picture pool before any talk scene needs it, once the catalogue is in, so
    // that the pictures come while the title shows.
    static void fillSharedPool();
    // Starts the download of one picture into the pool.
    static void _downloadImageNew(const std::shared_ptr<StampPool> &pool, int position,
                                  const QString &address);

    // The address QML shows a pool picture by; empty until the picture has arrived.
    Q_INVOKABLE QUrl stampSource(int position) const;

    QList<QUrl> backgroundSprite() const { return media.BackgroundSprite; }
    QList<QUrl> windowSprite() const { return media.WindowSprite; }
    int stampCount() const;

    // The weather look-ups of the talk. The picture of the weather icon that fits name (empty
    // until every icon has loaded).
    QUrl WeatherSpriteSearch(const QString &name) const { return WeatherIcons.search(name); }
    // The band of a now line at this hour: "morning", "lunch" or "night".
    QString getTime() const;
    // A now line for the icon, this month and band; nothing when the table has none.
    std::optional<QString> getWeatherMessageNow(const QString &icon) const;
    // A future line for the icon and band, in this month (tomorrow's for "morning").
    std::optional<QString> getWeatherMessageFuture(const QString &icon, const QString &time) const;

    // The server's weather lines, reloaded with every talk scene.
    QList<TWeatherMessage> WeatherTalkNow;
    QList<TWeatherMessage> WeatherTalkFuture;
    // The weather icons and their loaded pictures.
    WeatherIconSet WeatherIcons;

    // The clips and pictures that ship with the app; VoiceSearch and CallSearch find clips in it.
    AppMedia media;
    std::shared_ptr<StampPool> Stamp;

signals:
    // The pool has been (re)built: the stamp picker draws itself again and the stamp and picture
    // bubbles find their positions in it.
    void stampsRebuilt();
    // A picture arrived: the stamp picker and the talk's stamp and picture bubbles take it.
    void pictureArrived(int position);
    // Once per scene, when it is complete: the talk screen replays its log.
    void poolReady();

private:
    void open();
    void usePool(std::shared_ptr<StampPool> pool);
    // A new pool over the catalogue with all its downloads started; none before the catalogue.
    static std::shared_ptr<StampPool> fillPool();

    // Owned by the QML engine, which outlives every scene.
    StampImageProvider *m_provider = nullptr;
    static inline QPointer<AssetsPool> s_instance;
};
