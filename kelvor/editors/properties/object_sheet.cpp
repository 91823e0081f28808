/*
 * Describes the fields of an object as rows for the property sheet and adds what is special to
 * objects. The base class reads, tests and stores the rows through this table, calling CheckRow
 * before anything is stored and RowApplied after each stored row. The colour is not the user's to
 * type in a commit: it follows from the object's name, and a different one has to be forced.
 */
#include "kelvor/editors/properties/object_sheet.h"

#include <utility>

#include "kelvor/editors/object_data.h"
#include "kelvor/level/o_file.h"

namespace df::kelvor {
namespace {

using enum RowKind;

// A class is tested against the list of classes, and not for its length.
constexpr std::size_t kAnyLength = std::string::npos;

// The order is fixed by the row constants in the header: the sector is row 9, the colour row 10,
// the generator row 12. A row put in between shifts them. The upper end of a range is excluded, so
// {-3, 4} admits -3 to 3.
constexpr Row<TOB> kRows[] = {
    {Field<&TOB::ObClass>,
     {.label = "+Class",
      .kind = kName,
      .subject = "Class",
      .longest_name = kAnyLength,
      .picker = RowPicker::kObjectClass}},
    {Field<&TOB::DataName>, {.label = "+Name", .kind = kName, .subject = "Name", .picker = RowPicker::kObjectResource}},
    {Field<&TOB::X>, {"X", kMeasure, "X"}},
    {Field<&TOB::Y>, {"Y", kMeasure, "Y"}},
    {Field<&TOB::Z>, {"Z", kMeasure, "Z"}},
    {Field<&TOB::Yaw>, {"Yaw", kMeasure, "Yaw", {0, 360, " must be >= 0 and < 360"}}},
    {Field<&TOB::Pitch>, {"Pitch", kMeasure, "Pitch"}},
    {Field<&TOB::Roll>, {"Roll", kMeasure, "Roll"}},
    {Field<&TOB::Diff>,
     {.label = "+Difficulty",
      .kind = kNumber,
      .subject = "Diff",
      .range = {-3, 4, " must be between -3 and 3"},
      .picker = RowPicker::kDifficulty}},
    {Field<&TOB::Sec>, {"Sector", kNumber, "Sec"}},
    {Field<&TOB::Col>, {"(Color)", kColour, "*Color"}},
    {Field<&TOB::OType>, {"(Type)", kNumber, "*Type"}},
    {Field<&TOB::Generator>, {"(Generator)", kNumber, "*Generator", {0, 2, " must be 0 or 1"}}},
    {Field<&TOB::Seq>, {"", kLines}},
};

}  // namespace

ObjectSheet::ObjectSheet(Workspace& workspace) : ItemSheet(workspace, {"Object", "Objects"}, kRows) {}

std::string ObjectSheet::Caption() const {
    return "OB " + Decimal(workspace_.edit.CurOB);
}

// Needs a current object. One whose sector number matches no sector has no facts.
Lines ObjectSheet::Facts() const {
    const TSECTOR* sector = ItemAt(workspace_.level.SectorList, Current()->Sec);
    if (sector == nullptr) return {};
    return {sector->Name, FloorAndCeiling(*sector), Decimal(sector->Layer)};
}

bool ObjectSheet::Commit(Lines texts, Prompter& prompter) {
    // Replaces whatever the colour row held with the colour of the name as typed, before the base
    // class compares the texts with the stored values.
    texts[kColourRow] = ObjectColourText(workspace_.settings, texts[kNameRow]);
    return PropertySheet::Commit(std::move(texts), prompter);
}

TOB* ObjectSheet::Current() const {
    return ItemAt(workspace_.level.ObjectList, workspace_.edit.CurOB);
}

std::vector<TOB*> ObjectSheet::Selected() const {
    return Existing(workspace_.edit.OBMultis, [&](int key) { return ItemAt(workspace_.level.ObjectList, key); });
}

void ObjectSheet::CheckRow(int row, const Changes& changes) const {
    // A row without a change is not tested, so an object that already has an odd class or sector
    // can still be edited elsewhere.
    if (!changes[row]) return;
    if (row == kClassRow && FindObjectClass(std::get<std::string>(*changes[row])) == nullptr)
        Refuse("Wrong value for Class");
    if (row == kSectorRow) {
        const int sector = std::get<int>(*changes[row]);
        // -1 stands for no sector and passes without a look at the list.
        if (sector != kNone && !HasIndex(workspace_.level.SectorList, sector))
            Refuse("Sec must be an existing sector or -1");
    }
}

// Only a forced colour is meant for objects of other names.
void ObjectSheet::RowApplied(int row, Update update) {
    // In an ordinary commit ApplyRow has just given the current object's colour to the whole
    // selection, and the loop below puts each object back to the colour of its own name. A forced
    // colour returns here and stays. A new name goes on to the loop in both cases, as it may call
    // for another colour.
    if (row != kNameRow && (row != kColourRow || update == Update::kForced)) return;
    // Loaded once for the whole selection and not for each object.
    const ObjectColours colours = LoadObjectColours(workspace_.settings.ProgramDir);
    for (TOB* object : CurrentAndSelected()) object->Col = colours.Of(object->DataName);
}

std::string ObjectColourText(const Settings& settings, std::string_view data_name) {
    return Decimal(LoadObjectColours(settings.ProgramDir).Of(data_name));
}

}  // namespace df::kelvor
