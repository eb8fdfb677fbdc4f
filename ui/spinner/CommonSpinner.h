#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// A wheel of equal rows: the row at rest under the centre marker is the value; the up and down
// buttons step it by one. The base keeps the rows, the centred row and its highlight; a kind says
// how many rows there are, what each reads and what the centred row means. After every move the
// value is taken from the centred row and the rows are relabelled around it, so the wheel turns
// for ever in both directions.
class CommonSpinner : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a kind of wheel")
    // The centred row; at rest the middle row.
    Q_PROPERTY(int currentTime_value READ offset NOTIFY offsetChanged)
    // The row the wheel rests on after each move.
    Q_PROPERTY(int restingRow READ restingRow CONSTANT)
    // The centred row's text, what a screen reader reads as the wheel's value.
    Q_PROPERTY(QString valueText READ valueText NOTIFY offsetChanged)
    // The wheel is turning.
    Q_PROPERTY(bool isScrolling READ isScrolling NOTIFY scrollingChanged)
public:
    enum Role
    {
        TextRole = Qt::UserRole + 1,
        CentredRole
    };
    // A row's height in the wheel's units, and the highlight of the centred row and the others.
    static constexpr double kRowHeight = 150;
    static constexpr double kCentredFontSize = 101;
    static constexpr double kOtherFontSize = 74;

    explicit CommonSpinner(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int offset() const { return m_offset < 0 ? restingRow() : m_offset; }
    int restingRow() const { return rows() / 2; }
    QString valueText() const { return label(offset()); }
    bool isScrolling() const { return m_scrolling; }

    // The row that lies less than half a row from the marker when the wheel's content is at
    // the given position (0: the first row on the marker), within the rows.
    int rowAt(double position, double rowHeight) const;

    // The row under the marker while the wheel turns.
    Q_INVOKABLE void centreOn(int row);
    Q_INVOKABLE void Up();
    Q_INVOKABLE void Down();
    // Takes the value from the centred row, relabels every row around it and rests again.
    Q_INVOKABLE void UpdateChild();
    Q_INVOKABLE void setScrolling(bool scrolling);
    // Stops the wheel where it is.
    Q_INVOKABLE void StopScroll();

signals:
    void offsetChanged();
    void scrollingChanged();
    // The value the wheel stands for changed.
    void valueChanged();
    // The drawing stops its motion at once.
    void stopRequested();

protected:
    virtual int rows() const = 0;
    // What row i reads with the value as it is.
    virtual QString label(int row) const = 0;
    // The value becomes what the centred row stands for (steps rows from the middle).
    virtual void takeValue(int steps) = 0;
    // The value changed from outside: relabel.
    void relabel();

    // A non-negative remainder.
    static int wrap(int value, int modulus);

private:
    // The centred row while away from rest; -1 at rest.
    int m_offset = -1;
    bool m_scrolling = false;
};
