#pragma once

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

// Checks the screen tests share: a drawn colour, and the keyboard as a screen reader hears it.

// Whether the colours are within a few steps of each other on every channel.
inline bool nearColour(QColor a, QColor b, int steps = 12)
{
    return qAbs(a.red() - b.red()) <= steps && qAbs(a.green() - b.green()) <= steps &&
           qAbs(a.blue() - b.blue()) <= steps;
}

// What a screen reader says of the control that has the keyboard.
inline QString focusedName(QQuickWindow *window)
{
    QAccessibleInterface *focused = window->activeFocusItem()
                                        ? QAccessible::queryAccessibleInterface(window->activeFocusItem())
                                        : nullptr;
    return focused ? focused->text(QAccessible::Name) : QString();
}

// Types the text into the window's focused control, one key event a character.
inline void typeKeys(QQuickWindow *window, const QString &text)
{
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
    }
}

// Presses the key until the control with the name has the keyboard, at most `most` times.
inline bool keyTo(QQuickWindow *window, Qt::Key key, const QString &name, int most = 40)
{
    for (int step = 0; step < most && focusedName(window) != name; ++step)
        QTest::keyClick(window, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    return focusedName(window) == name;
}
