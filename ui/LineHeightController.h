#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A hairline divider: exactly 2 physical pixels high on any screen; its width is left alone.
class LineHeightController : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LineHeightController(QQuickItem *parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;

private:
    void fit();
};
