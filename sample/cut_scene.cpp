/*
 * Paints a still of a planet and a six-frame animation of a moon, then packs both into one LFD.
 * Their pixels are palette indices, so the sample palette goes in beside them.
 */
#include "common/formats/delt.h"
#include "common/formats/lfd.h"
#include "sample/content.h"
#include "sample/painting.h"

namespace df::sample {
namespace {

Bytes Planet() {
    Picture picture(320, 200);
    // Noise ends at 255, so 5 / 4 spreads the stars up to x 318; a star with y 200 or more is
    // dropped.
    for (int i = 0; i < 200; ++i)
        Fill(picture, {Noise(i, 7) * 5 / 4, Noise(i, 8), 1, 1}, Shade(Hue::kGrey, 12 + i % 20));
    Ball(picture, {90, 30, 140, 140}, Hue::kTeal, 15);
    return WriteDelt({.picture = std::move(picture)});
}

Bytes PassingMoon() {
    std::vector<Bytes> frames;
    for (int step = 0; step < 6; ++step) {
        Picture picture(160, 60);
        // From step 0 to 5 the ball goes from x 0 to 120 and from y 24 up to 4, so it stays whole
        // within the 160 by 60 picture.
        Ball(picture, {step * 24, 24 - step * 4, 32, 32}, Hue::kSand, 20);
        frames.push_back(WriteDelt({.picture = std::move(picture)}));
    }
    return WriteAnim(frames);
}

}  // namespace

Bytes CutScene() {
    const Bytes palette = WritePltt({.colors = Widened(SamplePalette())});
    const Bytes still = Planet();
    const Bytes animation = PassingMoon();
    return WriteLfd(
        {.resources = {{"PLTT", "orbit", palette}, {"DELT", "planet", still}, {"ANIM", "moon", animation}}});
}

}  // namespace df::sample
