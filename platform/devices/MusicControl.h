#pragma once

// The device's control of the sounds its notifications play, apart from the app's own players:
// on a phone the app's native music control, on the desktop the app itself.
class MusicControl
{
public:
    virtual ~MusicControl() = default;
    // Stops any sound a notification started; with none playing nothing happens.
    virtual void stopMusic() = 0;
};
