#pragma once

#include <QAudioDevice>

// The sound output the players write to. A machine without a sound card has none, and the
// players stay silent instead of failing.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    virtual bool hasDevice() const = 0;
    virtual QAudioDevice device() const = 0;
};
