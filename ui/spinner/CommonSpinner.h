#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// A wheel of rows, one of which stands for the value; the drawn wheel turns the rows under its
// centre marker and the row it comes to rest on becomes the value; the up and down buttons step it
// by one. The base keeps the row being turned and takes the value at rest; a kind says what each
// row reads, which row the value stands on and what a row means.
class CommonSpinner : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a kind of wheel")
    // The row under the marker: while turning the one passing, at rest the value's row.
    Q_PROPERTY(int currentTime_value READ currentTime_value NOTIFY currentChanged)
    // The text of the row under the marker, what a screen reader reads as the wheel's value.
    Q_PROPERTY(QString valueText READ valueText NOTIFY currentChanged)
    // The wheel is turning.
    Q_PROPERTY(bool isScrolling READ isScrolling NOTIFY scrollingChanged)
    // The rows form a ring: past the last comes the first.
    Q_PROPERTY(bool wraps READ wraps CONSTANT)
public:
    enum Role
    {
        TextRole = Qt::UserRole + 1
    };

    explicit CommonSpinner(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int currentTime_value() const { return m_current < 0 ? valueRow() : m_current; }
    QString valueText() const { return label(currentTime_value()); }
    bool isScrolling() const { return m_scrolling; }
    virtual bool wraps() const { return true; }

    // The row passing under the marker while the wheel turns.
    Q_INVOKABLE void turnTo(int row);
    // One row on or back, taken at once.
    Q_INVOKABLE void Up();
    Q_INVOKABLE void Down();
    // Takes the value from the row under the marker; the wheel rests on the value's row.
    Q_INVOKABLE void UpdateChild();
    Q_INVOKABLE void setScrolling(bool scrolling);
    // Stops the wheel on the row under the marker and takes it.
    Q_INVOKABLE void StopScroll();

signals:
    // The row under the marker changed, or the wheel is to rest on it again.
    void currentChanged();
    void scrollingChanged();
    // The value the wheel stands for changed.
    void valueChanged();
    // The drawing stops its motion at once, on the row under the marker.
    void stopRequested();

protected:
    virtual int rows() const = 0;
    // What row i reads with the value as it is.
    virtual QString label(int row) const = 0;
    // The row that stands for the value.
    virtual int valueRow() const = 0;
    // The value becomes what the row stands for; whether it changed.
    virtual bool takeValue(int row) = 0;
    // The value changed from outside: the wheel rests on its row.
    void rest();

    // A non-negative remainder.
    static int wrap(int value, int modulus);

private:
    void settle(int row);

    // The row under the marker while away from rest; -1 at rest.
    int m_current = -1;
    bool m_scrolling = false;
};
