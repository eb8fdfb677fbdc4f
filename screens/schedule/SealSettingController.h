#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// The editor's seal chooser: ten seals, at most one on. While one is on the others are dimmed.
class SealSettingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The seal names in the chooser's order.
    Q_PROPERTY(QStringList names READ names CONSTANT)
    // What a screen reader calls each seal.
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(QList<QUrl> pictures READ pictures CONSTANT)
    // The seal switched on, -1 for none.
    Q_PROPERTY(int chosen READ chosen NOTIFY chosenChanged)
    // Each seal's alpha.
    Q_PROPERTY(QList<qreal> alphas READ alphas NOTIFY chosenChanged)
public:
    using QObject::QObject;

    static const QStringList &names();
    static const QStringList &labels();
    QList<QUrl> pictures() const;
    int chosen() const { return m_chosen; }
    QList<qreal> alphas() const;

    // The first seal switched on, or "default".
    Q_INVOKABLE QString GetSeal() const;
    Q_INVOKABLE void setOn(int index, bool on);
    // Switches on the seal of the name; any other name leaves all off.
    void select(const QString &name);
    // All off at full alpha, as each time the chooser is shown.
    void reset();

signals:
    void chosenChanged();

private:
    void choose(int index);

    int m_chosen = -1;
};
