/*
 * Signals only a real change, so bindings then read picture again.
 */
#include "ui/CheckController.h"

void CheckController::setOn(bool on)
{
    if (on != m_on) {
        m_on = on;
        emit pictureChanged();
    }
}
