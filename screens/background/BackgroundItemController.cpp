/*
 * Holds one cell's fixed data and toggle.
 */
#include "screens/background/BackgroundItemController.h"

BackgroundItemController::BackgroundItemController(int index, const QString &name, const QString &label,
                                                   const QUrl &picture, QObject *parent)
    : QObject(parent), m_index(index), m_name(name), m_label(label), m_picture(picture)
{
}

void BackgroundItemController::setOn(bool on)
{
    // The cell's own state stays unchanged here; the chooser answers the signal by calling show.
    emit turned(on);
}

void BackgroundItemController::show(bool on)
{
    if (on != m_on) {
        m_on = on;
        emit isOnChanged();
    }
}
