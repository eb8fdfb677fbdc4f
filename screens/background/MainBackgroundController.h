#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// A picture of the talk background the user has chosen, read once when its screen starts.
class MainBackgroundController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The talk's picture of the stored background; empty where the app's pictures are missing.
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
public:
    using QObject::QObject;

    void classBegin() override {}
    void componentComplete() override;

    QUrl source() const { return m_source; }

signals:
    void sourceChanged();

private:
    QUrl m_source;
};
