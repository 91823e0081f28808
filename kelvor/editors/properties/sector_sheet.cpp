/*
 * Binds the rows of the sector grid to members of TSECTOR and adds the rules that reach beyond one
 * field. CheckRow compares floor and ceiling before anything is written. RowApplied runs after a
 * row was written and carries the first flag word into INF classes and marks, puts floor and
 * ceiling texture names in upper case, and widens the level's layer bounds. Both tell rows apart
 * by index, so the row constants and the table must agree.
 */
#include "kelvor/editors/properties/sector_sheet.h"

#include <algorithm>

#include "kelvor/level/inf_file.h"

namespace df::kelvor {
namespace {

using enum RowKind;

// Indexes into kRows, counted from 0. A row inserted in the table shifts those after it, and these
// constants must shift along.
constexpr int kFlag1Row = 2;
constexpr int kFloorRow = 5;
constexpr int kFloorTextureRow = 6;
constexpr int kCeilingRow = 10;
constexpr int kCeilingTextureRow = 11;
constexpr int kLayerRow = 16;

constexpr auto kFloor = &TSECTOR::FloorTx;
constexpr auto kCeiling = &TSECTOR::CeilingTx;

constexpr Row<TSECTOR> kRows[] = {
    {Field<&TSECTOR::Name>, {.label = "Name", .kind = kName, .subject = "Name", .longest_name = kSectorNameLength - 1}},
    {Field<&TSECTOR::Ambient>, {"Ambient Light", kNumber, "Ambient", kNotNegative}},
    {Field<&TSECTOR::Flag1>, FlagsRow("+Flag 1", "Flag1", "sc_flag1.klv")},
    {Field<&TSECTOR::Flag2>, FlagsRow("+Flag 2", "Flag2", "sc_flag2.klv")},
    {Field<&TSECTOR::Flag3>, FlagsRow("+Flag 3", "Flag3", "sc_flag3.klv")},
    {Field<&TSECTOR::FloorAlt>, {"Floor Alt", kMeasure, "Floor Altitude"}},
    {Field<kFloor, &TTEXTURE::Name>, {"+Floor Tx Nam", kTexture, "Floor Name"}},
    {Field<kFloor, &TTEXTURE::OffsX>, {"Floor Tx X Off", kMeasure, "Floor X Offset"}},
    {Field<kFloor, &TTEXTURE::OffsY>, {"Floor Tx Z Off", kMeasure, "Floor Z Offset"}},
    {Field<kFloor, &TTEXTURE::Number>, DoomRow("Floor Tx #", "Floor # (unused integer)", "WAD TAG")},
    {Field<&TSECTOR::CeilingAlt>, {"Ceil. Alt", kMeasure, "Ceiling Altitude"}},
    {Field<kCeiling, &TTEXTURE::Name>, {"+Ceil. Tx Nam", kTexture, "Ceiling Name"}},
    {Field<kCeiling, &TTEXTURE::OffsX>, {"Ceil. Tx X Off", kMeasure, "Ceiling X Offset"}},
    {Field<kCeiling, &TTEXTURE::OffsY>, {"Ceil. Tx Z Off", kMeasure, "Ceiling Z Offset"}},
    {Field<kCeiling, &TTEXTURE::Number>,
     DoomRow("Ceili Tx #", "Ceiling # (unused integer)", "WAD TYPE", RowPicker::kDoomSectorType)},
    {Field<&TSECTOR::SecondAlt>, {"Second Alt", kMeasure, "Second Altitude"}},
    {Field<&TSECTOR::Layer>, {"Layer", kNumber, "Layer", {-9, 10, " must be between -9 and +9"}}},
};

// Brings one flag's class into line with Flag1, finding it by its From value. A set flag adds the
// class only when it is absent, so a repeated call adds no duplicate.
void FollowFlag(TSECTOR& sector, std::int32_t flag, const TInfClass& flag_class) {
    const auto present = std::ranges::find(sector.InfClasses, flag_class.From, &TInfClass::From);
    if ((sector.Flag1 & flag) != 0) {
        sector.Elevator = true;
        if (present == sector.InfClasses.end()) sector.InfClasses.push_back(flag_class);
    } else if (present != sector.InfClasses.end()) {
        sector.InfClasses.erase(present);
        // Recomputed from the classes that remain, so a sector with another elevator class stays
        // marked. If there was no class to remove, the mark is left as it was.
        sector.Elevator = std::ranges::any_of(sector.InfClasses, &TInfClass::IsElevator);
    }
}

void FollowFlag1(TSECTOR& sector) {
    FollowFlag(sector, kDoorFlag, DoorFlagClass());
    FollowFlag(sector, kExplodingFlag, ExplodingFlagClass());
    sector.Secret = (sector.Flag1 & kSecretFlag) != 0;
}

}  // namespace

SectorSheet::SectorSheet(Workspace& workspace) : ItemSheet(workspace, {"Sector", "Sectors"}, kRows) {}

std::string SectorSheet::Caption() const {
    return "SC " + Decimal(workspace_.edit.CurSC) + "  " + Current()->Name;
}

Lines SectorSheet::Facts() const {
    return {Decimal(CountOf(Current()->Vertices)), Decimal(CountOf(Current()->Walls))};
}

TSECTOR* SectorSheet::Current() const {
    return ItemAt(workspace_.level.SectorList, workspace_.edit.CurSC);
}

std::vector<TSECTOR*> SectorSheet::Selected() const {
    return Existing(workspace_.edit.SCMultis, [&](int key) { return ItemAt(workspace_.level.SectorList, key); });
}

void SectorSheet::CheckRow(int row, const Changes& changes) const {
    // Testing the pair only when one side is to be written lets other rows be committed although
    // the stored floor and ceiling break the rule.
    if (row != kCeilingRow || (!changes[kFloorRow] && !changes[kCeilingRow])) return;
    // A side without a new value falls back to the stored one: a floor of 16 under a stored
    // ceiling of 16 is refused, while floor 20 and ceiling 30 typed together are compared with
    // each other.
    const double floor = std::get<Real48>(changes[kFloorRow].value_or(Current()->FloorAlt));
    const double ceiling = std::get<Real48>(changes[kCeilingRow].value_or(Current()->CeilingAlt));
    if (ceiling <= floor) Refuse("Ceiling must be higher than Floor");
}

void SectorSheet::RowApplied(int row, Update) {
    Level& level = workspace_.level;
    if (row == kFlag1Row) {
        // Each sector follows its own Flag1, because a commit gives the selected ones only the
        // changed bits and their words may differ.
        for (TSECTOR* sector : CurrentAndSelected()) FollowFlag1(*sector);
    } else if (row == kFloorTextureRow || row == kCeilingTextureRow) {
        const auto texture = row == kFloorTextureRow ? kFloor : kCeiling;
        const std::string name = ToUpper((Current()->*texture).Name);
        for (TSECTOR* sector : CurrentAndSelected()) (sector->*texture).Name = name;
    } else if (row == kLayerRow) {
        // The bounds only widen here: a layer taken from 5 back to 0 leaves LayerMax at 5. The
        // current sector is enough, as the selected ones receive the same layer.
        level.LayerMin = std::min(level.LayerMin, Current()->Layer);
        level.LayerMax = std::max(level.LayerMax, Current()->Layer);
    }
}

}  // namespace df::kelvor
