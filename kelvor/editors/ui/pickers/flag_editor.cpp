/*
 * Shows a 32-bit value as a list in which row n stands for bit n. The constructor selects the rows
 * whose bits are set, and FlagPickValue builds a new value from the selected rows.
 */
#include "kelvor/editors/ui/pickers/flag_editor.h"

#include <QLabel>
#include <QListWidget>

#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editors/ui/button_bar.h"
#include "kelvor/workspace/ui/placement.h"

namespace df::kelvor {
namespace {

constexpr Placement kPlacement{"Flag Editor", QRect(72, 72, 0, 0)};

// The mask keeps the shift within 0 to 31. Shifting an unsigned 1 lets row 31 reach the top bit,
// which makes the result negative.
std::int32_t BitOfLine(int line) {
    return static_cast<std::int32_t>(1u << (line & 31));
}

bool IsBitSet(std::int32_t value, int line) {
    // Compared with zero for inequality, since the top bit alone is a negative number.
    return (value & BitOfLine(line)) != 0;
}

}  // namespace

TFlagEditor::TFlagEditor(QWidget* owner, const Settings& settings, const QString& title, const Lines& bit_names,
                         std::int32_t value)
    : PickerDialog(owner, "Flag Editor"), LBFlags(Named<QListWidget>("LBFlags", this)) {
    AddCommitAndRollback();
    bar_->addStretch();
    bar_->addWidget(Named<QLabel>("Title", title, this));
    AddHelp();

    LBFlags->setFont(FixedFont());
    LBFlags->setSelectionMode(QAbstractItemView::MultiSelection);
    LBFlags->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    LBFlags->addItems(FromLatin1(bit_names));
    // Needs the multiple selection mode set above, or each selected row would replace the one
    // before.
    for (int line = 0; line < LBFlags->count(); ++line) LBFlags->item(line)->setSelected(IsBitSet(value, line));
    body_->addWidget(LBFlags);

    RestorePlacement(*this, settings, kPlacement);
    connect(this, &QDialog::finished, this, [this, &settings] { StorePlacement(*this, settings, kPlacement); });
}

// Rows 0, 3 and 5 give 1 + 8 + 32 = 41. No selection gives 0.
std::int32_t TFlagEditor::FlagPickValue() const {
    std::int32_t value = 0;
    for (const QListWidgetItem* line : LBFlags->selectedItems()) value |= BitOfLine(LBFlags->row(line));
    return value;
}

}  // namespace df::kelvor
