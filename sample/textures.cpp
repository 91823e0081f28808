/*
 * Paints the sample textures and returns them as BM files under their names. Each drawing function
 * starts from a tiled or plain picture and paints over it, so the order of the calls decides what
 * stays visible. Simple and Multiple turn finished pictures into file bytes, and Textures gathers
 * the results.
 */
#include "common/formats/bm.h"
#include "sample/content.h"
#include "sample/painting.h"

namespace df::sample {
namespace {

Picture FloorPlates() {
    Picture picture = Tiled(64, 64, {0, 0, 32, 32}, Hue::kGrey, 13);
    // Each 32-pixel tile gets a dot 3 pixels in from every edge: one at 3, one at 27 that ends at
    // 29. Adding 32 gives 35 and 59 for the next tile.
    for (const int y : {3, 27, 35, 59}) {
        for (const int x : {3, 27, 35, 59}) Fill(picture, {x, y, 2, 2}, Shade(Hue::kGrey, 22));
    }
    return picture;
}

Picture CeilingLamp() {
    Picture picture = Tiled(64, 64, {0, 0, 64, 64}, Hue::kGrey, 9);
    Plate(picture, {14, 14, 36, 36}, Hue::kSteel, 20);
    // Strips at 18, 28 and 38, each 8 high; the last ends at 46, 4 short of the plate's edge at
    // 50.
    for (int y = 18; y < 46; y += 10) Fill(picture, {18, y, 28, 8}, kWhiteLamp);
    return picture;
}

Picture PanelledWall() {
    Picture picture = Tiled(64, 128, {0, 0, 32, 56}, Hue::kSteel, 17);
    Plate(picture, {0, 50, 64, 10}, Hue::kRust, 22);
    Plate(picture, {0, 112, 64, 16}, Hue::kGrey, 8);
    return picture;
}

Picture ComputerWall() {
    Picture picture = Tiled(64, 128, {0, 0, 64, 64}, Hue::kGrey, 11);
    Plate(picture, {8, 18, 48, 36}, Hue::kGrey, 2);
    // The remainder adds at most 29, so a bar ends by 12 + 39 = 51, inside the plate that ends at
    // 56.
    for (int line = 0; line < 7; ++line) Fill(picture, {12, 22 + 4 * line, 10 + Noise(line, 1) % 30, 2}, kGreenLamp);
    // Three rows of six: key 8 falls in column 2 of row 1, at x 26 and y 82.
    for (int key = 0; key < 18; ++key) {
        Fill(picture, {10 + key % 6 * 8, 74 + key / 6 * 8, 4, 4}, kRedLamp + Noise(key, 2) % 4);
    }
    return picture;
}

Picture Door() {
    Picture picture = Tiled(128, 128, {0, 0, 64, 128}, Hue::kRust, 16);
    for (const int x : {12, 76}) Plate(picture, {x, 44, 40, 56}, Hue::kRust, 11);
    // The lamp fills the gap between the plates, from 12 + 40 = 52 to 76.
    Fill(picture, {52, 34, 24, 5}, kRedLamp);
    WarningStripes(picture, {0, 112, 128, 16});
    return picture;
}

Picture Hazard() {
    Picture picture(64, 64);
    WarningStripes(picture, {0, 0, 64, 64});
    return picture;
}

Picture Water() {
    Picture picture(64, 64, Shade(Hue::kTeal, 12));
    // A streak starts at 57 at the latest, so its 6 pixels end within the 64.
    for (int i = 0; i < 70; ++i)
        Fill(picture, {Noise(i, 3) % 58, Noise(i, 4) % 64, 6, 1}, Shade(Hue::kTeal, 15 + i % 8));
    return picture;
}

Picture NightSky() {
    Picture picture(256, 256, Shade(Hue::kSteel, 1));
    // No remainder is taken here, so this relies on Noise staying within 0 to 255.
    for (int i = 0; i < 300; ++i) picture.At(Noise(i, 5), Noise(i, 6)) = Shade(Hue::kGrey, 12 + i % 20);
    Ball(picture, {150, 60, 48, 48}, Hue::kSand, 18);
    return picture;
}

Picture Switch(bool on) {
    Picture picture = Tiled(32, 32, {0, 0, 32, 32}, Hue::kGrey, 20);
    Plate(picture, {6, 5, 10, 22}, Hue::kGrey, 4);
    Plate(picture, {4, on ? 6 : 20, 14, 6}, Hue::kRust, 26);
    Fill(picture, {21, 13, 6, 6}, on ? kGreenLamp : kRedLamp);
    return picture;
}

Picture RunningLight(int step) {
    Picture picture = Tiled(32, 32, {0, 0, 16, 16}, Hue::kGrey, 8);
    // Steps 0 to 3 light (3, 3), (19, 3), (19, 19) and (3, 19), one tile after the other round the
    // square.
    Fill(picture, {step == 1 || step == 2 ? 19 : 3, step < 2 ? 3 : 19, 10, 10}, kYellowLamp);
    return picture;
}

Bytes Simple(Picture picture) {
    return WriteBm(MakeBmImage(std::move(picture), kBmOpaque));
}

Bytes Multiple(std::uint8_t frame_rate, const std::vector<Picture>& pictures) {
    Bm bm{.frame_rate = frame_rate};
    for (const Picture& picture : pictures) bm.images.push_back(MakeBmImage(picture, kBmOpaque));
    // The file's header takes its height from the first image, so the list must not be empty.
    bm.header.log_size_y = bm.images.front().header.log_size_y;
    return WriteMultipleBm(bm);
}

}  // namespace

Resources Textures() {
    return {
        {"BRICKS.BM", Simple(Tiled(64, 64, {8, 0, 16, 8}, Hue::kRust, 15))},
        {"DEFAULT.BM", Simple(Tiled(64, 64, {0, 0, 16, 16}, Hue::kGrey, 18))},
        {"HAZARD.BM", Simple(Hazard())},
        {"IESTARS.BM", Simple(NightSky())},
        {"IF3.BM", Simple(FloorPlates())},
        {"IPBIGLT.BM", Simple(CeilingLamp())},
        {"IWCOMWAL.BM", Simple(ComputerWall())},
        {"GREENTIL.BM", Simple(Tiled(64, 64, {8, 0, 16, 16}, Hue::kGreen, 11))},
        {"SLABS.BM", Simple(Tiled(64, 64, {16, 0, 32, 32}, Hue::kSand, 16))},
        {"RWRWALL1.BM", Simple(PanelledWall())},
        {"WATER.BM", Simple(Water())},
        {"ZASPIN.BM", Multiple(6, {RunningLight(0), RunningLight(1), RunningLight(2), RunningLight(3)})},
        {"ZASWITCH.BM", Multiple(0, {Switch(false), Switch(true)})},
        {"ZDREBL1.BM", Simple(Door())},
    };
}

}  // namespace df::sample
