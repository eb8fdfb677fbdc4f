#pragma once

#include "app/AppLauncher.h"
#include "platform/ManualAnimationDriver.h"
#include "platform/ManualClock.h"
#include "tests/support/FakeDevices.h"

#include <functional>
#include <memory>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>

class LocalServer;
class LumoTalkController;

// The app started the way its executable starts it (AppLauncher, the composition root, the
// long-lived services made by its scenes once) against a local server, in a window of the given
// size, for a user who has talked before or for a fresh install. Device services are the test fakes, except
// the screen, which is the window as on the desktop.
class StartedApp
{
public:
    // Returning: has talked before and seen the talk's notice of the memo screen; Updated: the
    // same user in a new version of the app, the notice not yet seen; New: a fresh install.
    enum class User
    {
        Returning,
        Updated,
        New
    };
    // dataFolder: where the data are kept, by default a folder of its own; a caller that keeps
    // one can start the same installation again on what an earlier start left. A folder that
    // already holds preferences is taken as it is.
    StartedApp(const LocalServer &server, QSize windowSize = QSize(390, 844), User user = User::Returning,
               const QString &dataFolder = QString());
    ~StartedApp();

    // Splash, title, then the talk; true once the talk has its catalogue, its stamps, its link
    // and no loading cover.
    bool reachTalk();
    // A returning user started and on the talk, the once-per-version notice behind them; null
    // when the talk is not reached.
    static std::unique_ptr<StartedApp> onTheTalk(const LocalServer &server,
                                                 QSize windowSize = QSize(390, 844),
                                                 const QString &dataFolder = QString());

    // Lets the server's answers and pushes come in with the app's clock still, a frame after each
    // burst of events, until done or the timeout.
    bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 15000);
    // Moves the app's clock frame by frame until done or maxSeconds: for what the app times
    // itself (animations, fades, timed steps).
    bool advanceUntil(const std::function<bool()> &done, double maxSeconds = 5.0);
    // Moves the app's clock (animations, splash), letting events run in between.
    void advance(double seconds);

    QQuickWindow *window() const { return m_launcher->window(); }
    AppLauncher &launcher() { return *m_launcher; }
    FakeDevices &devices() { return m_devices; }
    ManualClock &clock() { return *m_clock; }
    // The scenes in the order they were loaded.
    QStringList scenesSeen() const { return m_scenes; }
    LumoTalkController *talk() const;
    // The talk scene's item by object name.
    QQuickItem *item(const char *objectName) const;
    // The item by object name anywhere in the window.
    QQuickItem *find(const QString &objectName) const;
    // A visible item of the window (or under `under`) that draws the text, or null.
    QQuickItem *drawing(const QString &text, QQuickItem *under = nullptr) const;
    // A tap on the middle of the item, the way a finger gives it.
    bool tap(QQuickItem *item);
    // Opens the talk's menu and taps its entry with the label, as a finger does.
    bool tapMenuEntry(const QString &label);
    // The data folder.
    QString dataFolder() const { return m_folder; }

    // Every Image of the window (or under the item), visible or not.
    QList<QQuickItem *> images(QQuickItem *under = nullptr) const;
    // Those that are still loading.
    int imagesLoading() const;

    QImage grab() const { return window()->grabWindow(); }
    // The item's rectangle in the window's pixels.
    QRect pixelRect(const QQuickItem *item) const;

    static void saveArtifact(const QImage &image, const QString &name);

private:
    QTemporaryDir m_dir;
    QString m_folder;
    FakeDevices m_devices;
    // Installed before the window and kept until it is gone: its animations run on the app's clock.
    ManualAnimationDriver m_animations;
    ManualClock *m_clock = nullptr;
    std::unique_ptr<AppLauncher> m_launcher;
    QStringList m_scenes;
};
