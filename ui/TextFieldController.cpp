/*
 * Follows one field item through its signals: text changes reach mirrorText() and focus changes
 * reach onFocusChanged(). Both return early while disabled or without a field, so the last value
 * stays.
 */
#include "ui/TextFieldController.h"

#include "platform/text/TextExtension.h"

#include <QMetaProperty>

TextFieldController::TextFieldController(QObject *parent) : QObject(parent) {}

void TextFieldController::setField(QQuickItem *field)
{
    if (field == m_field)
        return;
    // Without this the previous field would go on driving the watcher.
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    m_field = field;
    if (m_field) {
        connect(m_field, &QQuickItem::activeFocusChanged, this, &TextFieldController::onFocusChanged);
        // QQuickItem itself has no text property, so it is looked up by name; an item without one
        // gets no connection. Connecting by QMetaMethod needs mirrorText() to be a declared slot.
        const QMetaProperty text =
            m_field->metaObject()->property(m_field->metaObject()->indexOfProperty("text"));
        if (text.hasNotifySignal())
            connect(m_field, text.notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot("mirrorText()")));
    }
    mirrorText();
    emit fieldChanged();
}

void TextFieldController::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_closedOnce = false;
    // Text changes made while disabled were skipped, so the value catches up here.
    mirrorText();
    emit enabledChanged();
}

void TextFieldController::mirrorText()
{
    if (!m_enabled || !m_field)
        return;
    const QString shown = TextExtension::withEllipsis(m_field->property("text").toString());
    if (shown != m_value) {
        m_value = shown;
        emit valueChanged();
    }
}

void TextFieldController::onFocusChanged()
{
    if (!m_enabled || !m_field)
        return;
    if (!m_field->hasActiveFocus()) {
        m_closedOnce = false;
        return;
    }
    if (m_closedOnce)
        return;
    m_closedOnce = true;
    emit focusTaken();
}
