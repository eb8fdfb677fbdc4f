#pragma once

#include <QObject>

// The application's lifecycle as the app sees it: background, foreground and focus.
class Lifecycle final : public QObject
{
    Q_OBJECT
public:
    explicit Lifecycle(QObject *parent = nullptr);

    // Follows Qt's application state; off in tests, which call the setters themselves.
    void followApplicationState();

    bool isInBackground() const { return m_background; }
    bool hasFocus() const { return m_focus; }

    void setInBackground(bool background);
    void setFocus(bool focus);

signals:
    void background();
    void foreground();
    void focusChanged(bool hasFocus);

private:
    bool m_background = false;
    bool m_focus = true;
};
