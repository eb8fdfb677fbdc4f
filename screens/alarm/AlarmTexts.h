#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The voice lines cut to the box they are drawn in, with "…" where some do not fit.
class AlarmTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString fitted(const QString &text, const QFont &font, qreal width, qreal height) const;
};
