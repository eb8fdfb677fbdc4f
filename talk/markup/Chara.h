#pragma once

#include "LongLived.h"
#include "TDataClass.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class CharaAPI;

// The character: holds her content catalogue for the rest of the run. The first one fetches it
// when it is created, then hands the pictures to the open talk scene's asset pool; it lives
// across scenes, and a later copy removes itself.
class Chara : public QObject, public QQmlParserStatus, public LongLived<Chara>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The catalogue has arrived.
    Q_PROPERTY(bool isSetData READ isSetData NOTIFY dataSet)

public:
    explicit Chara(QObject *parent = nullptr);
    ~Chara() override;

    void classBegin() override {}
    void componentComplete() override;

    bool isSetData() const { return m_isSetData; }
    // Asks the asset pool to build the picture pool from Items.
    void setAssets();

    TDataClass Items;

signals:
    void dataSet();

private:
    CharaAPI *m_api = nullptr;
    bool m_isSetData = false;
    bool m_assetsAsked = false;
};
