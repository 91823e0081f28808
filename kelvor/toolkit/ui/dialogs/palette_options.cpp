/*
 * Keeps the palette and the remap limits that conversions use, with the widgets themselves as the
 * store. Edit shows the dialog for one source; PaletteFile and Options read the widgets when a
 * conversion asks, whether or not the dialog was ever shown. EnableControls keeps the dependent
 * controls in step with the box that turns palette conversion off.
 */
#include "kelvor/toolkit/ui/dialogs/palette_options.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

#include "common/base/error.h"
#include "common/desktop/controls.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/ui/controls/parts.h"
#include "kelvor/toolkit/viewer/file_kinds.h"

namespace df::kelvor {

// The kind just preselects a filter: index 0 is PAL and 1 is PLTT, in the order of the filter
// string.
std::optional<Path> ChoosePalette(QWidget* owner, PaletteKind kind, const Path& start,
                                  const std::vector<Path>& history) {
    return ChooseFileToOpen(owner, {.title = "Chose Palette (PAL or PLTT)",
                                    .filter = "PAL Palettes|*.PAL|PLTT Palettes|*.PLT",
                                    .start = start,
                                    .default_extension = "PAL",
                                    .filter_index = kind == PaletteKind::kPal ? 0 : 1,
                                    .history = history});
}

TTktPalette::TTktPalette(QWidget* owner)
    : QDialog(owner),
      ConvertPalette(Named<QLineEdit>("ConvertPalette")),
      BNChosePalette(OnClick(NewToolButton("BNChosePalette", "open", "Choose a palette"), this,
                             &TTktPalette::BNChosePaletteClick)),
      ConvertNoPal(Named<QCheckBox>("ConvertNoPal", "&No Palette Conversion")),
      ConvertKeepZero(Named<QCheckBox>("ConvertKeepZero", "Don't convert Color 0")),
      ConvertNot0(Named<QCheckBox>("ConvertNot0", "Don't map to 0")),
      ConvertNot131(Named<QCheckBox>("ConvertNot131", "Don't map to 1-31")) {
    setWindowTitle("Toolkit Palette Options");
    ConvertPalette->setMinimumWidth(fontMetrics().averageCharWidth() * 45);
    connect(ConvertNoPal, &QCheckBox::toggled, this, &TTktPalette::EnableControls);
    QPushButton* ok = OnClick(NewButton("BNOk", "OK"), this, &QDialog::accept);

    auto* file_row = new QHBoxLayout;
    file_row->addWidget(NewLabel("P&alette", ConvertPalette));
    file_row->addWidget(ConvertPalette, 1);
    file_row->addWidget(BNChosePalette);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(file_row);
    for (QCheckBox* box : {ConvertNoPal, ConvertKeepZero, ConvertNot0, ConvertNot131}) layout->addWidget(box);
    layout->addWidget(ok, 0, Qt::AlignRight);
    ok->setDefault(true);
}

void TTktPalette::SetPaletteFile(const Path& file) {
    ConvertPalette->setText(FromPath(file));
}

// ConvertNoPal has to be switched before EnableControls, which reads its enabled state. The result
// of exec is ignored: there is no way back to the former settings, and changes stay however the
// dialog is closed.
void TTktPalette::Edit(const Path& source, bool from_bitmap) {
    source_ = source;
    ConvertNoPal->setEnabled(from_bitmap);
    EnableControls();
    exec();
}

Path TTktPalette::PaletteFile() const {
    // Tests just for an empty field; whether the file exists is not checked here.
    if (ConvertPalette->text().isEmpty()) throw Error("You must select a palette !", kConvertCaption);
    return ToPath(ConvertPalette->text());
}

PaletteOptions TTktPalette::Options() const {
    // Returns before PaletteFile is called, so an empty field does not throw when nothing is
    // remapped.
    if (ConvertNoPal->isChecked()) return {.remap = false};
    return {.file = PaletteFile(),
            .limits = {.not_0 = ConvertNot0->isChecked(),
                       .not_1_to_31 = ConvertNot131->isChecked(),
                       .keep_zero = ConvertKeepZero->isChecked()}};
}

void TTktPalette::BNChosePaletteClick() {
    const FileKind* kind = KindOfFile(source_);
    // Starts in the source's folder until a palette is named, then at that palette. PaletteFile
    // cannot throw here, as the field has text.
    const Path start = ConvertPalette->text().isEmpty() ? source_.parent_path() : PaletteFile();
    // Falls back to PAL both for an unknown kind of file and for a kind without a palette of its
    // own.
    const PaletteKind likely = kind != nullptr ? kind->palette.value_or(PaletteKind::kPal) : PaletteKind::kPal;
    if (const std::optional<Path> file = ChoosePalette(this, likely, start)) SetPaletteFile(*file);
}

void TTktPalette::EnableControls() {
    const bool remaps = !ConvertNoPal->isChecked();
    for (QCheckBox* limit : {ConvertKeepZero, ConvertNot0, ConvertNot131}) limit->setEnabled(remaps);
    // A box left checked from a .bmp is disabled for an .fme, yet its check remains. The limits
    // are then off, but the palette field must stay usable, because a conversion to a bitmap needs
    // a palette.
    ConvertPalette->setEnabled(remaps || !ConvertNoPal->isEnabled());
    BNChosePalette->setEnabled(ConvertPalette->isEnabled());
}

}  // namespace df::kelvor
