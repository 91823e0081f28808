/*
 * Offers the values from -3 to 3 as seven rows and converts between row and value by the offset
 * kLowestDiff. The text of a row is only for display and is never parsed.
 */
#include "kelvor/editors/ui/pickers/difficulty_picker.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"

namespace df::kelvor {
namespace {

constexpr int kLowestDiff = -3;
constexpr int kHighestDiff = 3;

// clang-format off
constexpr const char* kHeading =
    "      Easy  Med   Hard ";
// Must hold one line for each value from kLowestDiff to kHighestDiff, in rising order.
constexpr const char* kEntries[] = {
    " -3     X     X     X",
    " -2     X     X",
    " -1     X",
    "  0     X     X     X",
    "  1     X     X     X",
    "  2           X     X",
    "  3                 X",
};
// clang-format on

}  // namespace

TDIFFEditor::TDIFFEditor(QWidget* owner, std::optional<int> diff)
    : PickerDialog(owner, "DIFF Editor"), RGDiff(Named<QListWidget>("RGDiff", this)) {
    AddCommitAndRollback();
    AddHelp();

    auto* heading = new QLabel(kHeading, this);
    heading->setFont(FixedFont());
    heading->setIndent(8);
    body_->addWidget(heading);

    RGDiff->setFont(FixedFont());
    RGDiff->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (const char* entry : kEntries) RGDiff->addItem(entry);
    // A value of -1 selects row 2. A missing or out-of-range value selects nothing.
    if (diff && *diff >= kLowestDiff && *diff <= kHighestDiff) RGDiff->setCurrentRow(*diff - kLowestDiff);
    body_->addWidget(RGDiff);
}

std::optional<int> TDIFFEditor::PickedDiff() const {
    // The selection is asked because a list can have a current row that is not selected, for
    // instance after it takes the focus.
    if (RGDiff->selectedItems().isEmpty()) return std::nullopt;
    return RGDiff->currentRow() + kLowestDiff;
}

}  // namespace df::kelvor
