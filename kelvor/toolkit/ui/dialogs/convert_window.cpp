/*
 * Offers the conversions of the toolkit's current file as rows of buttons and runs the one that is
 * clicked. The constructor builds the controls once, and each exec fits them to the extension of
 * the file at that moment. A click leads through NewConversionButton to one of the conversion
 * methods, which joins the name from OutputFile with the palette settings and the row's own fields
 * and calls the converter. Its result decides whether the window closes.
 */
#include "kelvor/toolkit/ui/dialogs/convert_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QShortcut>

#include "common/base/files.h"
#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/help.h"
#include "common/desktop/hints.h"
#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/ui/controls/parts.h"
#include "kelvor/toolkit/ui/controls/point_edit.h"
#include "kelvor/toolkit/ui/dialogs/palette_options.h"
#include "kelvor/toolkit/viewer/renderers.h"

namespace df::kelvor {

TConvertWindow::TConvertWindow(const ToolkitState& state, TTktPalette& palette, QWidget* owner)
    : QDialog(owner), state_(state), palette_(palette) {
    setWindowTitle("TOOLKIT Convert");
    ConvertName = Named<QLineEdit>("ConvertName");
    SetHint(ConvertName, "Output File Name|A default extension will be added, unless you encode one");
    // The source is looked up at the click, not captured here, so the button follows a later
    // change of the file.
    ConvertPaletteOptions = OnClick(NewButton("ConvertPaletteOptions", "P&alette Options"), this,
                                    [this] { palette_.Edit(state_.ToolkitFile, SourceIs(".bmp")); });
    auto* chose_name = Named<QToolButton>("BNChoseName");
    chose_name->setText("...");
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(ConvertName, 1);
    name_row->addWidget(chose_name);

    auto* grid = new QGridLayout;
    AddFormatRows(*grid);

    const auto help = [this] { ShowHelp(this, "klvtkt_help_convertdialog"); };
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, Command(this, help));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ConvertPaletteOptions);
    buttons->addStretch();
    buttons->addWidget(OnClick(NewButton("BNCancel", "&Cancel"), this, &QDialog::reject));
    buttons->addWidget(OnClick(NewButton("BNHelp", "&Help"), this, help));

    QLabel* status_line = NewPanel("PanelText");
    ShowHintsIn(this, status_line);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewLabel("Base &Output Name", ConvertName));
    layout->addLayout(name_row);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(status_line);
}

// The member pointer is kept in the click handler and called on this window, with the wait cursor
// shown meanwhile. When the conversion returns false, the window stays open with its entries
// intact.
QWidget* TConvertWindow::NewConversionButton(const QString& name, const QString& caption, Conversion conversion) {
    return OnClick(NewButton(name, caption), this, [this, conversion] {
        const WaitCursor cursor;
        if ((this->*conversion)()) accept();
    });
}

void TConvertWindow::AddFormatRows(QGridLayout& grid) {
    ConvertBMTransparent = Named<QCheckBox>("ConvertBMTransparent", "Transparent");
    delt_offsets_ = new PointEdit("ConvertDELTOffset%1", PointEdit::Width::k16Bits, "Offset", kConvertCaption);
    fme_insertion_ = new PointEdit("ConvertFMEInsert%1", PointEdit::Width::k32Bits, "Insertion Point", kConvertCaption);
    ConvertFMECompressed = Named<QCheckBox>("ConvertFMECompressed", "Compress");
    // Set here and not in exec, so the user's choice lasts from one exec to the next.
    ConvertFMECompressed->setChecked(true);
    ConvertFMEFlip = Named<QCheckBox>("ConvertFMEFlip", "Flip");
    ConvertBMP = NewConversionButton("ConvertBMP", "B&MP", &TConvertWindow::ToBMP);
    ConvertPAL = NewConversionButton("ConvertPAL", "&PAL", &TConvertWindow::ToPAL);
    ConvertPLTT = NewConversionButton("ConvertPLTT", "P&LTT", &TConvertWindow::ToPLTT);

    // One entry for each row of the grid, its controls filling the columns from the left. The
    // controls of rows marked from_bitmap are also gathered in bitmap_controls_, for exec to
    // switch together; the buttons of the other rows are members because each has a condition of
    // its own.
    const struct {
        QWidgetList controls;
        bool from_bitmap;
    } rows[] = {
        {{NewConversionButton("ConvertBM", "&BM", &TConvertWindow::ToBM), ConvertBMTransparent}, true},
        {{ConvertBMP}, false},
        {{NewConversionButton("ConvertDELT", "&DELT", &TConvertWindow::ToDELT),
          Named<QLabel>("LabelDELTOffset", "Offsets"), delt_offsets_},
         true},
        {{NewConversionButton("ConvertFME", "&FME", &TConvertWindow::ToFME),
          Named<QLabel>("LabelFMEInsertion", "Insertion Point"), fme_insertion_, ConvertFMECompressed, ConvertFMEFlip},
         true},
        {{ConvertPAL}, false},
        {{ConvertPLTT}, false},
    };
    for (int row = 0; row < std::ssize(rows); ++row) {
        const auto& [controls, from_bitmap] = rows[row];
        for (int column = 0; column < controls.size(); ++column) grid.addWidget(controls[column], row, column);
        if (from_bitmap) bitmap_controls_ += controls;
    }
}

// Must run anew for each source, as the title, the proposed name and the enabled buttons are
// worked out here. A .bmp opens the BM, DELT and FME rows, a .pal just PLTT, a .plt just PAL, and
// another file just BMP. A name typed earlier is overwritten.
int TConvertWindow::exec() {
    setWindowTitle("TOOLKIT Convert - " + FromPath(state_.ToolkitFile));
    ConvertName->setText(FromPath(WithExtension(state_.ToolkitFile, "")));
    const bool is_palette = SourceIs(".pal") || SourceIs(".plt");
    for (QWidget* control : bitmap_controls_) control->setEnabled(SourceIs(".bmp"));
    ConvertBMP->setEnabled(!is_palette && !SourceIs(".bmp"));
    ConvertPAL->setEnabled(SourceIs(".plt"));
    ConvertPLTT->setEnabled(SourceIs(".pal"));
    // Palette files are converted without the palette options; conversions to and from a bitmap
    // both use them.
    ConvertPaletteOptions->setEnabled(!is_palette);
    ConvertName->setFocus();
    return QDialog::exec();
}

bool TConvertWindow::SourceIs(std::string_view extension) const {
    return HasExtension(state_.ToolkitFile, extension);
}

// A name without a folder lies beside the source. A dot within the source's own base name is no typed extension.
Path TConvertWindow::OutputFile(std::string_view extension) const {
    // Joining paths drops the left side when the typed one is absolute, so a full path is taken as
    // it stands.
    Path file = state_.ToolkitFile.parent_path() / ToPath(ConvertName->text());
    // An empty entry leaves just the folder: "gfx" joined with "" gives "gfx/", which has no file
    // name.
    if (!file.has_filename()) throw EFCreateError(file);
    // For the source "ship.v2.bmp" the proposal "ship.v2" seems to have the extension ".v2", but
    // it equals the source without its own, so ".dlt" is appended and gives "ship.v2.dlt". A typed
    // "ship.raw" is kept. Appending matters, as replacing the extension would lose ".v2".
    if (!file.has_extension() || file == WithExtension(state_.ToolkitFile, "")) file += extension;
    return file;
}

bool TConvertWindow::ToBM() {
    return BMP2BM(state_.ToolkitFile, OutputFile(".bm"), palette_.Options(), ConvertBMTransparent->isChecked(), boxes_);
}

bool TConvertWindow::ToBMP() {
    // Fetched first, so a missing palette is reported before a bad output name.
    const Path palette = palette_.PaletteFile();
    const Path bitmap = OutputFile(".bmp");
    if (SourceIs(".bm")) return BM2BMP(state_.ToolkitFile, palette, bitmap, boxes_);
    if (SourceIs(".fme")) return FME2BMP(state_.ToolkitFile, palette, bitmap, boxes_);
    // Whatever is neither .bm nor .fme is handled as an ANIM or a DELT. An .anm exports the frame
    // held in the state; for others kSingleDelt takes the frame's place.
    return ANIMDELT2BMP(state_.ToolkitFile, palette, bitmap, SourceIs(".anm") ? state_.ANIMFrame : kSingleDelt, boxes_);
}

bool TConvertWindow::ToDELT() {
    // Fetched ahead of the call because C++ leaves the order of evaluating arguments open; a
    // missing palette is thus reported before a bad name or offset.
    const PaletteOptions options = palette_.Options();
    return BMP2DELT(state_.ToolkitFile, OutputFile(".dlt"), options, delt_offsets_->Value(), boxes_);
}

bool TConvertWindow::ToFME() {
    const PaletteOptions options = palette_.Options();
    FramePlacement placement{.mirror = ConvertFMEFlip->isChecked()};
    // With both fields empty the insertion keeps the default of FramePlacement, so leaving them
    // blank is no error.
    if (!fme_insertion_->IsEmpty()) placement.insertion = fme_insertion_->Value();
    const auto convert = ConvertFMECompressed->isChecked() ? BMP2FMECompressed : BMP2FMEUncompressed;
    return convert(state_.ToolkitFile, OutputFile(".fme"), options, placement, boxes_);
}

bool TConvertWindow::ToPAL() {
    return PLTT2PAL(state_.ToolkitFile, OutputFile(".pal"), boxes_);
}

bool TConvertWindow::ToPLTT() {
    return PAL2PLTT(state_.ToolkitFile, OutputFile(".plt"), boxes_);
}

}  // namespace df::kelvor
