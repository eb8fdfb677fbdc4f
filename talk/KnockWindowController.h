#pragma once

#include "platform/Routine.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The talk screen's window. Two knocks at most a second apart (from the first) bring her to
// the window: the window stops taking taps for 3.5 s, and half a second after the knock she
// tells the weather, from the cached forecast while it is fresh, else from a new one at the
// device's position. The telling posts the window picture, the weather card and the future
// lines one second apart, each stored and shown; the location and weather popups tell what
// went wrong. A first knock that stays alone says once, for a few seconds, what a second one does.
class KnockWindowController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The window takes knocks (not while she comes to it).
    Q_PROPERTY(bool clickable READ clickable NOTIFY clickableChanged)
    // Knocks counted in the current series.
    Q_PROPERTY(int tapCount READ tapCount NOTIFY tapCountChanged)
    // The hint beside the window, or "" while it shows none.
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)
public:
    static constexpr double kHintSeconds = 4.0;
    static const QString kHint;

    using QObject::QObject;

    bool clickable() const { return m_clickable; }
    int tapCount() const { return m_tapCount; }
    QString hint() const { return m_hint; }

    // A knock on the window.
    Q_INVOKABLE void editorCheck();
    // The talk's forecast request for the position; a forecast that arrives is told.
    void getWeather(float lat, float lon);

signals:
    void clickableChanged();
    void tapCountChanged();
    void hintChanged();

private:
    Routine WindowKnock();
    Routine checkLocation();
    Routine sendWeatherMessage();
    Routine hintAfterALoneKnock();
    void setHint(const QString &hint);
    void setClickable(bool clickable);
    void setTapCount(int count);

    int m_tapCount = 0;
    QDateTime touchTime;
    bool m_clickable = true;
    QString m_hint;
    RoutineHandle m_hinting;
};
