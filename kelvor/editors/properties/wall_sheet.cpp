/*
 * Binds the rows of the wall grid to members of TWALL and its four textures, and derives facts
 * such as height and length for the information panel. Current and selected walls are found by
 * sector and wall number together, so a selection can span sectors. The one rule that needs the
 * level is that an adjoin must name an existing sector. Nothing follows from a written row here,
 * so texture names keep the case in which they were typed.
 */
#include "kelvor/editors/properties/wall_sheet.h"

#include <cmath>

namespace df::kelvor {
namespace {

using enum RowKind;

// Must stay the index of the Adjoin row in kRows, since CheckRow knows the row by it alone.
constexpr int kAdjoinRow = 0;

constexpr auto kMid = &TWALL::MidTx;
constexpr auto kTop = &TWALL::TopTx;
constexpr auto kBot = &TWALL::BotTx;
constexpr auto kSign = &TWALL::SignTx;

// The lowest value is kNone, so -1 can be typed to remove a link, while -2 is refused.
constexpr RowFormat LinkRow(std::string_view label) {
    return {.label = label,
            .kind = kNumber,
            .subject = label,
            .range = {.lowest = kNone, .demand = " must be >= -1"},
            .current_only = true};
}

// Mid, Top and Bot take four rows each, from 7, 11 and 15; Sign has three from 19, without a
// number. Light has no range of its own, so -20 is accepted.
constexpr Row<TWALL> kRows[] = {
    {Field<&TWALL::Adjoin>, LinkRow("Adjoin")},
    {Field<&TWALL::Mirror>, LinkRow("Mirror")},
    {Field<&TWALL::Walk>, LinkRow("Walk")},
    {Field<&TWALL::Light>, {"Light", kNumber, "Light"}},
    {Field<&TWALL::Flag1>, FlagsRow("+Flag 1", "Flag1", "wl_flag1.klv")},
    {Field<&TWALL::Flag2>, FlagsRow("+Flag 2", "Flag2", "wl_flag2.klv", "+WAD Flags")},
    {Field<&TWALL::Flag3>, FlagsRow("+Flag 3", "Flag3", "wl_flag3.klv")},
    {Field<kMid, &TTEXTURE::Name>, {"+Mid Tx Nam", kTexture, "Mid Name"}},
    {Field<kMid, &TTEXTURE::OffsX>, {"Mid Tx X Off", kMeasure, "Mid Tx X Offset"}},
    {Field<kMid, &TTEXTURE::OffsY>, {"Mid Tx Y Off", kMeasure, "Mid Tx Y Offset"}},
    {Field<kMid, &TTEXTURE::Number>, DoomRow("Mid Tx #", "Mid Tx #", "WAD TAG")},
    {Field<kTop, &TTEXTURE::Name>, {"+Top Tx Nam", kTexture, "Top Name"}},
    {Field<kTop, &TTEXTURE::OffsX>, {"Top Tx X Off", kMeasure, "Top Tx X Offset"}},
    {Field<kTop, &TTEXTURE::OffsY>, {"Top Tx Y Off", kMeasure, "Top Tx Y Offset"}},
    {Field<kTop, &TTEXTURE::Number>, DoomRow("Top Tx #", "Top Tx #", "WAD ACTION", RowPicker::kDoomLinedefAction)},
    {Field<kBot, &TTEXTURE::Name>, {"+Bot Tx Nam", kTexture, "Bot Name"}},
    {Field<kBot, &TTEXTURE::OffsX>, {"Bot Tx X Off", kMeasure, "Bot Tx X Offset"}},
    {Field<kBot, &TTEXTURE::OffsY>, {"Bot Tx Y Off", kMeasure, "Bot Tx Y Offset"}},
    {Field<kBot, &TTEXTURE::Number>, DoomRow("Bot Tx #", "Bot Tx #", "WAD SIDE")},
    {Field<kSign, &TTEXTURE::Name>, {"+Sgn Tx Nam", kTexture, "Sign Name"}},
    {Field<kSign, &TTEXTURE::OffsX>, {"Sgn Tx X Off", kMeasure, "Sgn Tx X Offset"}},
    {Field<kSign, &TTEXTURE::OffsY>, {"Sgn Tx Y Off", kMeasure, "Sgn Tx Y Offset"}},
};

}  // namespace

WallSheet::WallSheet(Workspace& workspace) : ItemSheet(workspace, {"Wall", "Walls"}, kRows) {}

std::string WallSheet::Caption() const {
    const EditState& edit = workspace_.edit;
    // The wall number counts from 0 but this is a total, so the last of four walls reads "WL 3 of
    // 4".
    const int walls = CountOf(workspace_.level.SectorList[edit.CurSC].Walls);
    return "WL " + Decimal(edit.CurWL) + " of " + Decimal(walls) + ", SC " + Decimal(edit.CurSC);
}

Lines WallSheet::Facts() const {
    const TSECTOR& sector = workspace_.level.SectorList[workspace_.edit.CurSC];
    const TWALL& wall = *Current();
    // Without a line the length becomes an empty text, which keeps the vertex numbers in fifth
    // place. Ends 3 apart in X and 4 in Z give "5.00".
    const std::optional<WallLine> line = LineOf(sector, wall);
    return {sector.Name, FloorAndCeiling(sector), Fixed(sector.CeilingAlt - sector.FloorAlt, 2),
            line ? Fixed(std::hypot(line->x2 - line->x1, line->z2 - line->z1), 2) : "",
            Decimal(wall.LeftVx) + " & " + Decimal(wall.RightVx)};
}

TWALL* WallSheet::Current() const {
    return WallAt(workspace_.level, {workspace_.edit.CurSC, workspace_.edit.CurWL});
}

std::vector<TWALL*> WallSheet::Selected() const {
    return Existing(workspace_.edit.WLMultis, [&](SectorItem key) { return WallAt(workspace_.level, key); });
}

void WallSheet::CheckRow(int row, const Changes& changes) const {
    // An unchanged row holds no value, so its presence is tested before it is read. Sectors count
    // from 0: with three of them 2 is accepted and 3 refused, and -1 passes as no link.
    if (row == kAdjoinRow && changes[row] && std::get<int>(*changes[row]) >= CountOf(workspace_.level.SectorList))
        Refuse("Adjoin must be an existing sector");
}

}  // namespace df::kelvor
