#pragma once

#include "platform/Routine.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class MemoListModel;

// Re-ordering by the sort handle: a hold longer than kHoldSeconds lifts the row; a floating
// copy follows the finger, the row moves to the place under it, and the list scrolls while the
// finger is held past the list's top or bottom edge. Lifting the finger drops the row there.
class SortPannelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MemoController")
    // A row is being dragged.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    // The floating copy: where it is (in the list's coordinates) and what it shows.
    Q_PROPERTY(double floatingY READ floatingY NOTIFY floatingChanged)
    Q_PROPERTY(QString title READ title NOTIFY activeChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY activeChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY activeChanged)
    Q_PROPERTY(QUrl listImage READ listImage NOTIFY activeChanged)
public:
    static constexpr double kHoldSeconds = 0.25;
    // Rows a second the list scrolls by while the finger is past an edge.
    static constexpr double kScrollRowsPerSecond = 4.0;

    SortPannelController(MemoListModel *model, QObject *parent);

    bool active() const { return m_row >= 0; }
    double floatingY() const { return m_fingerY - m_rowHeight / 2; }
    QString title() const { return m_title; }
    bool locked() const { return m_locked; }
    QColor textColor() const { return m_color; }
    QUrl listImage() const { return m_image; }
    int row() const { return m_row; }

    // The finger went down on a row's handle (y in the list's view); the hold starts. The rows
    // are rowHeight apart; contentY is the list's scroll and viewHeight its height.
    Q_INVOKABLE void press(int row, double y, double rowHeight, double contentY, double viewHeight,
                           double contentHeight);
    Q_INVOKABLE void moveTo(double y);
    Q_INVOKABLE void release();
    // The list's scroll as the view has it.
    Q_INVOKABLE void setContentY(double contentY) { m_contentY = contentY; }

    // Lifts the row at once (the hold was long enough).
    void begin();
    void setLook(const QString &title, bool locked, const QColor &color, const QUrl &image);

signals:
    void activeChanged();
    void floatingChanged();
    // The hold was long enough: the row is lifted.
    void started(int row);
    // The list scrolls to the position.
    void scrollWanted(double contentY);
    // The row was dropped in its new place.
    void finished();

private:
    Routine hold();
    Routine edgeScroll();
    void follow();

    MemoListModel *m_model;
    int m_pressedRow = -1;
    int m_row = -1;
    double m_fingerY = 0;
    double m_rowHeight = 1;
    double m_contentY = 0;
    double m_viewHeight = 0;
    double m_contentHeight = 0;
    QString m_title;
    bool m_locked = false;
    QColor m_color;
    QUrl m_image;
    RoutineHandle m_hold;
    RoutineHandle m_scroll;
};
