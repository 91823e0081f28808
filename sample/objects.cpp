/*
 * Draws the level's characters, barrel, kit and keys from plates and balls and encodes them as WAX
 * and FME files; the one 3D model is kept as text. Sprite calls a drawing function for each view
 * and step, while Standing wraps a single picture. Both set the insertion point at the middle of
 * the picture's lower edge, so that things stand on the floor.
 */
#include <cmath>
#include <numbers>

#include "common/base/text.h"
#include "common/formats/wax.h"
#include "sample/content.h"
#include "sample/painting.h"

namespace df::sample {
namespace {

// A robot on two legs, turned by an angle from facing the viewer. Its lamp is in front and its pack behind.
Picture Robot(Hue hue, double angle, int step) {
    Picture picture(40, 64);
    // Gives the column of a point that circles the body's axis at x 20. The lamp, with radius 5
    // and turn 0, is at 20 from the front and at 25 after a quarter turn.
    const auto around = [&](double radius, double turn) {
        return 20 + static_cast<int>(radius * std::sin(angle + turn));
    };
    // In the two side views the cosine is zero but for a rounding error of either sign. The margin
    // makes both count as facing the viewer.
    const bool faces_viewer = std::cos(angle) > -0.1;
    const Box pack{around(9, std::numbers::pi) - 6, 20, 12, 17};

    // Later strokes cover earlier ones, so the pack is painted before the body when seen from the
    // front and after it when seen from behind.
    if (faces_viewer) Plate(picture, pack, Hue::kRust, 16);
    for (const int side : {-1, 1}) {
        // 2 * step - 1 is -1 at step 0 and 1 at step 1, so the legs take turns. The leg on that
        // side is 4 shorter and the arm hangs 4 lower.
        const int lift = side == 2 * step - 1 ? 4 : 0;
        Plate(picture, {around(6, side * std::numbers::pi / 2) - 3, 40, 6, 24 - lift}, Hue::kGrey, 13);
        Plate(picture, {around(14, side * std::numbers::pi / 2) - 2, 20 + lift, 5, 18}, Hue::kGrey, 13);
    }
    Ball(picture, {8, 15, 24, 30}, hue, 22);
    Ball(picture, {12, 1, 16, 16}, hue, 24);
    if (faces_viewer) Fill(picture, {around(5, 0) - 3, 7, 6, 3}, kRedLamp);
    if (!faces_viewer) Plate(picture, pack, Hue::kRust, 16);
    return picture;
}

Picture Barrel() {
    Picture picture(24, 32);
    Plate(picture, {0, 2, 24, 30}, Hue::kGreen, 16);
    Ball(picture, {0, 0, 24, 6}, Hue::kGreen, 22);
    WarningStripes(picture, {0, 14, 24, 7});
    return picture;
}

Picture MedicalKit() {
    Picture picture(24, 18);
    Plate(picture, {8, 0, 8, 4}, Hue::kGrey, 12);
    Plate(picture, {0, 3, 24, 15}, Hue::kGrey, 27);
    Fill(picture, {10, 5, 4, 10}, Shade(Hue::kGreen, 22));
    Fill(picture, {7, 8, 10, 4}, Shade(Hue::kGreen, 22));
    return picture;
}

Picture Key(Hue hue) {
    Picture picture(24, 12);
    Plate(picture, {8, 4, 16, 3}, hue, 26);
    Plate(picture, {18, 6, 4, 5}, hue, 26);
    Ball(picture, {0, 0, 11, 11}, hue, 24);
    return picture;
}

// A key of 24 by 12 gets the offsets -12 and -12.
Bytes Standing(const Picture& picture) {
    return WriteFme({.insert_x = -picture.Width() / 2, .insert_y = -picture.Height()}, EncodeCompressedCell(picture));
}

// One action; the function draws a view at a step of its animation.
template <typename Draw>
Bytes Sprite(int views, int steps, Draw draw) {
    WaxPlan plan{.actions = {{.frame_rate = 4}}, .sequences = std::vector<WaxPlan::Slots>(views)};
    // Spreads the views evenly over the slots; with a single view the division gives 0 for every
    // slot.
    for (int angle = 0; angle < kWaxSlots; ++angle) plan.actions[0].sequences[angle] = angle * views / kWaxSlots;
    // Number counts through the steps of one view before the next: with 2 steps, number 5 is view
    // 2, step 1. Frame and cell share the number, so each pass has to append exactly one of both.
    for (int number = 0; number < views * steps; ++number) {
        const Picture picture = draw(number / steps, number % steps);
        plan.sequences[number / steps][number % steps] = number;
        plan.frames.push_back({.insert_x = -picture.Width() / 2, .insert_y = -picture.Height(), .cell = number});
        plan.cells.push_back(EncodeCompressedCell(picture));
    }
    return WriteWax(plan);
}

Bytes WalkingRobot(Hue hue) {
    return Sprite(8, 2, [&](int view, int step) { return Robot(hue, view * std::numbers::pi / 4, step); });
}

// A textured crate under a coloured lid. Y grows downwards.
constexpr std::string_view kCrate = R"(3DO 1.2
3DONAME CARGO
OBJECTS 2
VERTICES 13
POLYGONS 8
PALETTE SECBASE.PAL
TEXTURES 1
  TEXTURE: HAZARD.BM

OBJECT "sides"
TEXTURE 0
VERTICES 8
  0: -4.0 0.0 -4.0
  1: -4.0 0.0 4.0
  2: 4.0 0.0 4.0
  3: 4.0 0.0 -4.0
  4: -4.0 -6.0 -4.0
  5: -4.0 -6.0 4.0
  6: 4.0 -6.0 4.0
  7: 4.0 -6.0 -4.0
QUADS 4
  0: 1 5 4 0 50 TEXTURE
  1: 2 6 5 1 50 TEXTURE
  2: 3 7 6 2 50 TEXTURE
  3: 0 4 7 3 50 TEXTURE
TEXTURE VERTICES 4
  0: 0.0 0.0
  1: 0.0 1.0
  2: 1.0 1.0
  3: 1.0 0.0
TEXTURE QUADS 4
  0: 0 1 2 3
  1: 0 1 2 3
  2: 0 1 2 3
  3: 0 1 2 3

OBJECT "lid"
TEXTURE -1
VERTICES 5
  0: -4.0 -6.0 -4.0
  1: -4.0 -6.0 4.0
  2: 4.0 -6.0 4.0
  3: 4.0 -6.0 -4.0
  4: 0.0 -9.0 0.0
TRIANGLES 4
  0: 0 1 4 220 FLAT
  1: 1 2 4 216 FLAT
  2: 2 3 4 212 FLAT
  3: 3 0 4 216 FLAT
)";

}  // namespace

// Sprites and frames that the level's Objects name have to be listed here under the same names.
Resources SpritesAndFrames() {
    return {
        {"BARREL.WAX", Sprite(1, 1, [](int, int) { return Barrel(); })},
        {"DEFAULT.WAX", WalkingRobot(Hue::kTeal)},
        {"OFFCFIN.WAX", WalkingRobot(Hue::kSand)},
        {"STORMFIN.WAX", WalkingRobot(Hue::kSteel)},
        {"IKEYB.FME", Standing(Key(Hue::kSteel))},
        {"IKEYR.FME", Standing(Key(Hue::kRed))},
        {"IKEYY.FME", Standing(Key(Hue::kSand))},
        {"IMEDKIT.FME", Standing(MedicalKit())},
    };
}

Resources Models() {
    return {{"CARGO.3DO", ToBytes(JoinLines(SplitLines(kCrate)))}};
}

}  // namespace df::sample
