#pragma once

#include <memory>

#include "common/base/paths.h"

class QSoundEffect;

namespace df {

// Plays one WAV file at a time, and stays silent on a machine without a sound device.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();

    void Play(const Path& wav);
    void Stop();

private:
    std::unique_ptr<QSoundEffect> effect_;  // made on first use: the sound system is slow to start
};

}  // namespace df
