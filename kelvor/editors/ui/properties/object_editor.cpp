/*
 * Adds to the property window what objects need: a memo for the logic text, pickers for class,
 * name and difficulty, and three commands. The pickers and commands write into the grid and the
 * memo alone, so their results reach the sheet with the next commit. The name row drives the rest:
 * the colour and the default logic are both looked up by it, so a method that changes the name
 * fetches what depends on it afterwards.
 */
#include "kelvor/editors/ui/properties/object_editor.h"

#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "kelvor/editors/object_data.h"
#include "kelvor/editors/properties/object_sheet.h"
#include "kelvor/editors/ui/field_pickers.h"
#include "kelvor/editors/ui/memo_text.h"
#include "kelvor/editors/ui/pickers/object_selector.h"
#include "kelvor/editors/ui/pickers/sequence_picker.h"
#include "kelvor/editors/ui/properties/property_grid.h"

namespace df::kelvor {
namespace {

constexpr int kClassRow = ObjectSheet::kClassRow;
constexpr int kNameRow = ObjectSheet::kNameRow;

constexpr FactPanel kFacts[] = {
    {"Sector Name", "PanelSCName"}, {"Floor & Ceiling", "PanelFloorAlt"}, {"Layer", "PanelLayer"}};
constexpr EditorForm kForm{
    .caption = "OB ooo",
    .grid_name = "OBEd",
    .help_context = "kelvor_help_OBeditor",
    .placement = {"Object Editor", QRect(0, 72, 186, 470)},
    .facts = kFacts,
};

}  // namespace

TObjectEditor::TObjectEditor(Workspace& workspace, QWidget* owner)
    : PropertyEditor(workspace, std::make_unique<ObjectSheet>(workspace), kForm, owner),
      OBSeq(Named<QPlainTextEdit>("OBSeq", this)) {
    OBSeq->setFont(FixedFont());
    OBSeq->setFrameShape(QFrame::NoFrame);
    OBSeq->setLineWrapMode(QPlainTextEdit::NoWrap);
    AddBelowGrid(OBSeq);
    AddCommands({
        {"SBSel", "&Sel", "Select Object by Category", "SelectObject", "Select Object...",
         [this] { SelectObjectByCategory(); }},
        {"SBLogic", "&Log", "Retrieve Default Logic", "FillLogic", "Retrieve Default Logic",
         [this] { RetrieveDefaultLogic(); }},
        {"SBGen", "&Gen", "Create Generator", "CreateGenerator", "Create Generator", [this] { BuildGeneratorLogic(); }},
    });
}

// The memo's text goes in as one joined string after the grid's rows. ShowTexts takes it back from
// the same last place, so the two must change together.
Lines TObjectEditor::TypedTexts() const {
    Lines texts = PropertyEditor::TypedTexts();
    texts.push_back(JoinLines(TypedLines(*OBSeq)));
    return texts;
}

void TObjectEditor::ShowTexts(const Lines& texts) {
    PropertyEditor::ShowTexts(texts);
    // Needs at least one text. Fill keeps to this without an object too, by sending one empty text
    // for each row of the sheet.
    SetMemoLines(*OBSeq, SplitLines(texts.back()));
    OBSeq->setEnabled(sheet_->HasCurrent());
}

bool TObjectEditor::RunPicker(int row) {
    switch (sheet_->Format(row).picker) {
        case RowPicker::kObjectClass: PickClass(); return true;
        case RowPicker::kObjectResource: PickName(); return true;
        case RowPicker::kDifficulty: PickObjectDifficulty(row); return true;
        // The base version is not asked, so other rows count as having no picker here, and a
        // double click on them opens the cell.
        default: return false;
    }
}

void TObjectEditor::PickClass() {
    const ObjectClass* picked = ChooseObjectClass(this, workspace_.settings, grid_->Text(kClassRow));
    if (picked == nullptr) return;
    const QString name = FromLatin1(picked->name);
    // Compared before the row is overwritten, since afterwards the old class is gone.
    const bool changed = name != grid_->Text(kClassRow);
    grid_->SetText(kClassRow, name);
    // A class without a resource carries its own name in the name row. One with a resource asks
    // for a file only if the class has changed; picking the same class again keeps the name.
    if (!picked->resource) {
        grid_->SetText(kNameRow, name);
    } else if (changed) {
        grid_->SetText(kNameRow, PickResource(this, workspace_, {}, *picked->resource));
    }
    FetchObjectColor();
    RetrieveDefaultLogic();
}

void TObjectEditor::PickName() {
    const ObjectClass* typed = FindObjectClass(ToLatin1(grid_->Text(kClassRow)));
    // With an unknown class, or one that has no resource, there is nothing to pick and the typed
    // name stands; the colour is still fetched for it.
    if (typed != nullptr && typed->resource)
        grid_->SetText(kNameRow, PickResource(this, workspace_, grid_->Text(kNameRow), *typed->resource));
    FetchObjectColor();
}

void TObjectEditor::PickObjectDifficulty(int row) {
    sheet_->ValidateRow(row, ToLatin1(grid_->Text(row)));
    grid_->SetText(row, PickDifficulty(this, grid_->Text(row)));
}

void TObjectEditor::SelectObjectByCategory() {
    TOBSelector selector(this, workspace_.settings);
    // A cancelled dialog and an accepted one without a file both end as an empty name, and nothing
    // is changed.
    const std::string file = selector.exec() == QDialog::Accepted ? selector.PickedObjectFile() : "";
    if (file.empty()) return;
    if (const ObjectClass* file_class = ClassOfObjectFile(file)) {
        grid_->SetText(kClassRow, FromLatin1(file_class->name));
        grid_->SetText(kNameRow, FromLatin1(file));
    }
    grid_->SetText(ObjectSheet::kGeneratorRow, "0");
    FetchObjectColor();
    RetrieveDefaultLogic();
}

void TObjectEditor::RetrieveDefaultLogic() {
    const LogicSequences sequences(workspace_.settings, workspace_.level.DOOMLevel);
    const std::string name = ToLatin1(grid_->Text(kNameRow));
    // Sequences are numbered from 1. The picker calls this with the number to load, and the
    // captured locals stay alive because exec returns only when the dialog is closed.
    const auto load_sequence = [&](int number) { SetMemoLines(*OBSeq, sequences.Sequence(name, number)); };
    if (const int count = sequences.Count(name); count > 1) {
        TOBSeqPicker(this, count, load_sequence).exec();
    } else if (count == 1) {
        load_sequence(1);
    } else {
        // A name without default logic empties the memo, so the logic of the previous object class
        // does not stay behind.
        OBSeq->clear();
    }
}

void TObjectEditor::BuildGeneratorLogic() {
    // Works on the text in the memo as it stands, typed changes included, and puts the result in
    // its place.
    SetMemoLines(*OBSeq, GeneratorLogic(workspace_.settings, TypedLines(*OBSeq)));
    grid_->SetText(ObjectSheet::kGeneratorRow, "1");
}

void TObjectEditor::FetchObjectColor() {
    const std::string colour = ObjectColourText(workspace_.settings, ToLatin1(grid_->Text(kNameRow)));
    grid_->SetText(ObjectSheet::kColourRow, FromLatin1(colour));
}

}  // namespace df::kelvor
