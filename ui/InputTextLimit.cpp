/*
 * Reads and writes the field through its "text" property, and only when the cut changed something.
 * Nine two-byte characters make 18 bytes, so eight stay.
 */
#include "ui/InputTextLimit.h"

#include "platform/text/StringExtensions.h"

#include <QVariant>

void InputTextLimit::setField(QObject *field)
{
    if (field != m_field) {
        m_field = field;
        emit fieldChanged();
    }
}

void InputTextLimit::OnSubmit()
{
    // The QPointer turns null when the field is destroyed.
    if (!m_field)
        return;
    const QString text = m_field->property("text").toString();
    const QString cut = StringExtensions::SafeSubstringInByte(text, kMaxBytes);
    if (cut != text)
        m_field->setProperty("text", cut);
}
