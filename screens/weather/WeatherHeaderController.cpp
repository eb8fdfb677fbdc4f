/*
 * Keeps the state of the weather screen's bars and of its closing. The bar colour is copied from
 * the panel when it is attached and after each of its fills, while scrolling only switches the
 * expanded flag. Closing takes two steps: CloseButton() sets the state, and CloseAnimationEnded()
 * then closes the scene.
 */
#include "screens/weather/WeatherHeaderController.h"

#include "screens/weather/WeatherPanelController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "ui/AnimationController.h"

// The empty class gives the fallback colour, which is also that of a panel not yet filled.
WeatherHeaderController::WeatherHeaderController(QObject *parent)
    : QObject(parent), m_color(WeatherPanelController::classColor(QString())),
      m_scene(new AnimationController(this))
{
}

void WeatherHeaderController::setPanel(WeatherPanelController *panel)
{
    if (panel == m_panel)
        return;
    // Without this, fills of the former panel would go on calling followPanel().
    if (m_panel)
        disconnect(m_panel, nullptr, this, nullptr);
    m_panel = panel;
    if (m_panel)
        connect(m_panel, &WeatherPanelController::filled, this, &WeatherHeaderController::followPanel);
    // The panel may have been filled before it was attached, so its colour is taken now and not at
    // the next signal.
    followPanel();
    emit panelChanged();
}

void WeatherHeaderController::followPanel()
{
    if (m_panel && m_panel->backgroundColor() != m_color) {
        m_color = m_panel->backgroundColor();
        emit barColorChanged();
    }
}

void WeatherHeaderController::scrolled(double contentY)
{
    // The comparison is strict: 100 stays collapsed, 100.5 expands.
    const bool expand = contentY > kExpandAfter;
    if (expand != m_expand) {
        m_expand = expand;
        emit isExpandChanged();
    }
}

void WeatherHeaderController::CloseButton()
{
    // A second press while closing neither signals nor plays the sound again.
    if (m_state == -1)
        return;
    m_state = -1;
    emit stateChanged();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
}

void WeatherHeaderController::CloseAnimationEnded()
{
    m_scene->CloseCurrentScene();
}
