/*
 * Picks a colour for each sector of the current layer from its flags, light or second altitude,
 * and spreads it over the canvas from pixels just beside its walls. The canvas itself serves as
 * the map of borders, so the walls have to be drawn before. One Flood serves the whole pass, and
 * its record of filled pixels is what keeps later floods out of areas already taken.
 */
#include "kelvor/mapper/drawing/colourings.h"

#include <optional>
#include <ranges>

namespace df::kelvor {
namespace {

// Bits of a sector's Flag1.
constexpr std::int32_t kSkyFlag = 1 << 0;
constexpr std::int32_t kPitFlag = 1 << 7;
constexpr std::int32_t kLowDamageFlag = 1 << 11;
constexpr std::int32_t kHighDamageFlag = 1 << 12;

// Gives nothing for a sector that the map type does not mark; it then starts no flood.
std::optional<Colour> FillColour(const TSECTOR& sector, Colouring type, const Settings& settings) {
    const auto has = [&](std::int32_t flags) { return (sector.Flag1 & flags) == flags; };
    switch (type) {
        case Colouring::kNormal: break;
        // The grey level goes into all three channels: ambient 31 gives 31 * 6 + 32 = 218, or
        // 0xDADADA.
        case Colouring::kLights: return static_cast<std::uint8_t>(sector.Ambient * 6u + 32) * 0x010101;
        case Colouring::kDamage:
            // Both bits together are a case of their own, so they must be tested before the single
            // ones, which would match too.
            if (has(kLowDamageFlag | kHighDamageFlag)) return settings.ColDmGas;
            if (has(kHighDamageFlag)) return settings.ColDmHigh;
            if (has(kLowDamageFlag)) return settings.ColDmLow;
            break;
        case Colouring::kSecondAltitudes:
            if (sector.SecondAlt < 0) return settings.Col2aWater;
            if (sector.SecondAlt > 0) return settings.Col2aCatwlk;
            break;
        case Colouring::kSkiesAndPits:
            if (has(kPitFlag)) return settings.ColSpPit;
            if (has(kSkyFlag)) return settings.ColSpSky;
            break;
    }
    return std::nullopt;
}

// One pixel from the middle of the wall, on the side of its sector.
Pixel SeedOf(const WallLine& line, const EditState& view) {
    const auto sign = [](double value) { return (value > 0) - (value < 0); };
    const Pixel middle = PixelOf(view, {(line.x1 + line.x2) / 2, (line.z1 + line.z2) / 2});
    // This is the right-hand side when going from the first end to the second. The y offset takes
    // the sign of x because y runs downwards: a wall towards larger x gets its seed below it, one
    // towards larger z to its right.
    return middle + Pixel{sign(line.z2 - line.z1), sign(line.x2 - line.x1)};
}

// Fills the areas between the pixels of a border colour, each at most once.
class Flood {
public:
    Flood(Canvas& canvas, Colour border) : canvas_(canvas), border_(ToArgb(border)), filled_(canvas.Pixels().size()) {}

    void Fill(Pixel seed, Colour colour) {
        if (canvas_.Contains(seed)) pending_.push_back(seed);
        while (!pending_.empty()) {
            const Pixel at = pending_.back();
            pending_.pop_back();
            // Checked again here, since a flood around an obstacle can reach a noted pixel before
            // its turn comes.
            if (IsOpen(at)) FillRun(at, colour);
        }
    }

private:
    // Does not check bounds; callers pass only pixels on the canvas.
    bool IsOpen(Pixel at) const { return filled_[canvas_.IndexOf(at)] == 0 && canvas_.At(at) != border_; }

    void FillRun(Pixel at, Colour colour) {
        int left = at.x;
        int right = at.x + 1;
        while (left > 0 && IsOpen({left - 1, at.y})) --left;
        while (right < canvas_.Width() && IsOpen({right, at.y})) ++right;
        canvas_.Fill({left, at.y, right, at.y + 1}, colour);
        std::fill_n(&filled_[canvas_.IndexOf({left, at.y})], right - left, 1);
        if (at.y > 0) NoteRuns(at.y - 1, left, right);
        if (at.y + 1 < canvas_.Height()) NoteRuns(at.y + 1, left, right);
    }

    void NoteRuns(int y, int left, int right) {
        for (int x = left; x < right; ++x) {
            if (!IsOpen({x, y})) continue;
            // One pixel for each open run is enough, as FillRun widens it to both sides, even past
            // the columns looked at here.
            pending_.push_back({x, y});
            while (x + 1 < right && IsOpen({x + 1, y})) ++x;
        }
    }

    Canvas& canvas_;
    Argb border_;
    std::vector<std::uint8_t> filled_;
    std::vector<Pixel> pending_;
};

}  // namespace

// Where the floods of two sectors meet, the later sector's colour shows. Going backwards and never filling a pixel
// twice gives that picture at the cost of one pass over it, however many floods leak into the open.
void ColourSectors(Canvas& canvas, const Workspace& workspace) {
    const auto& [level, edit, settings] = workspace;
    Flood flood(canvas, settings.ColWallA);
    for (const TSECTOR& sector : std::views::reverse(level.SectorList)) {
        const std::optional<Colour> colour = FillColour(sector, edit.MapType, settings);
        if (!colour || sector.Layer != edit.CurrentLayer || sector.Walls.empty()) continue;
        const auto fill_from = [&](const TWALL& wall) {
            if (const auto line = LineOf(sector, wall)) flood.Fill(SeedOf(*line, workspace.edit), *colour);
        };
        fill_from(sector.Walls.front());
        // A second start, from the wall halfway through the list, reaches parts that the first
        // flood was cut off from. With a single wall both seeds are the same and the second adds
        // nothing.
        if (edit.MapType != Colouring::kLights) fill_from(sector.Walls[sector.Walls.size() / 2]);
    }
}

}  // namespace df::kelvor
