/*
 * Synthesises three short sounds as 8-bit samples and wraps them as VOC files.
 */
#include <cmath>
#include <numbers>

#include "common/formats/voc.h"
#include "sample/content.h"

namespace df::sample {
namespace {

// A tone that glides between two pitches while it dies away.
Bytes Glide(double from_hertz, double to_hertz, double seconds) {
    Sound sound;
    const int count = static_cast<int>(seconds * sound.SampleRate());
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double elapsed = static_cast<double>(i) / count;
        // Adding up the phase step by step keeps the wave unbroken while the pitch changes.
        phase += 2 * std::numbers::pi * std::lerp(from_hertz, to_hertz, elapsed) / sound.SampleRate();
        // 128 is silence, and a swing of at most 90 keeps the samples between 38 and 218.
        sound.samples.push_back(static_cast<std::uint8_t>(128 + 90 * (1 - elapsed) * std::sin(phase)));
    }
    return WriteVoc(sound);
}

}  // namespace

Resources Sounds() {
    return {{"BEEP.VOC", Glide(880, 880, 0.25)}, {"DOOR.VOC", Glide(320, 90, 0.8)}, {"PUMP.VOC", Glide(70, 110, 1.2)}};
}

}  // namespace df::sample
