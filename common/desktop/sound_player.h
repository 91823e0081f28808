#pragma once

#include <memory>

#include "common/base/paths.h"

namespace df {

// Plays one WAV file at a time, and stays silent on a machine without a sound device.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();

    // The file is read at once. Throws unless it holds plain samples of 8 or 16 bits.
    void Play(const Path& wav);
    void Stop();

    void Pause();
    // False when no sound was paused.
    bool Resume();

private:
    struct Playback;
    std::unique_ptr<Playback> playback_;
};

}  // namespace df
