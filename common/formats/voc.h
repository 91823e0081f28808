#pragma once

#include <cstdint>
#include <optional>

#include "common/base/bytes.h"

// The game's sounds: Creative Voice files, and the RIFF WAVE that a sound system can play.
namespace df {

// One channel of unsigned 8-bit samples, 128 being silence.
struct Sound {
    // The sample rate as a VOC holds it. The game's usual 165 stands for 10,989 samples a second.
    std::uint8_t time_constant = 165;
    Bytes samples;

    int SampleRate() const { return 1'000'000 / (256 - time_constant); }
};

// The samples of all sound blocks, one after another, at the rate of the first. A file that is cut short gives what
// it holds; one without a sound block gives nothing.
std::optional<Sound> ReadVoc(ByteView file);

Bytes WriteVoc(const Sound& sound);
Bytes WriteWav(const Sound& sound);

}  // namespace df
