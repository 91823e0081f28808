/*
 * Shared machinery of the labs that take a picture file apart into a folder, convert the parts to
 * and from bitmaps and build the file again, with one subclass for ANIMs and one for BMs. A
 * SplitKind supplies the splitting, the grouping and the paths that tie a file to its folder,
 * while the subclasses supply the texts and the two converters. Prepare looks on the disk for the
 * folder of File() and keeps it in folder_, and the state of the controls follows from whether
 * that path is empty. Grouping takes its names from the parts list, so the list has to show the
 * parts as they are on the disk before the file is written.
 */
#include "kelvor/toolkit/ui/labs/split_labs.h"

#include <QBoxLayout>
#include <QSpinBox>

#include <algorithm>

#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/qt_text.h"
#include "common/formats/bm.h"
#include "kelvor/toolkit/convert/header_patches.h"
#include "kelvor/toolkit/ui/controls/file_controls.h"
#include "kelvor/toolkit/ui/controls/parts.h"
#include "kelvor/toolkit/ui/dialogs/palette_options.h"
#include "kelvor/toolkit/viewer/renderers.h"

namespace df::kelvor {
namespace {

// The lowest value of the frame rate field, and also the fallback for a folder without a stored
// rate. GroupClick writes nothing while the field holds it.
constexpr int kNoFrameRate = -1;
constexpr int kHighestFrameRate = 99;

}  // namespace

SplitLab::SplitLab(const Subject& subject, const SplitKind& kind, const Wording& wording, TTktPalette& palette)
    : Lab(subject), palette_(palette), kind_(kind), wording_(wording), commands_(new QVBoxLayout) {
    const QString lab = FromLatin1(kind.name) + "Lab";
    const QString part = FromLatin1(kind.part_extension);
    const auto add_button = [&](const QString& name, const QString& caption, auto handler) {
        QPushButton* button = OnClick(NewButton(lab + name, caption), this, handler);
        commands_->addWidget(button);
        return button;
    };
    add_button(wording.new_button_name, "&New " + FromLatin1(kind.name), &SplitLab::NewClick);
    split_button_ = add_button("Split", "   &Split", &SplitLab::SplitClick);
    // GroupClick is virtual, so for a BM this pointer reaches BmLab::GroupClick, which sees to the
    // frame rate first.
    group_button_ = add_button("Group", "&Group", &SplitLab::GroupClick);

    folder_label_ = NewPanel(lab + "SplitDirName");
    // The width of the text is ignored, so a long folder path cannot widen the window.
    folder_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    parts_ = Named<FileListBox>(lab + "SplitDir");
    parts_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // GroupClick and ConvertClick rely on this order: index 0 lists the parts, index 1 the
    // bitmaps.
    filter_ = Named<FilterComboBox>(lab + "SplitFilter", QString("*%1|*%1|*.bmp|*.bmp").arg(part));
    parts_->Follow(*filter_);
    const auto edit_options = [this] { palette_.Edit(File(), true); };
    shown_when_split_ = {parts_, filter_, add_button("PalOpt", "P&al. Options", edit_options),
                         add_button("Convert", part + " <=> .bmp", &SplitLab::ConvertClick)};

    auto* files = new QVBoxLayout;
    files->addWidget(new QLabel("Split Directory"));
    files->addWidget(folder_label_);
    files->addWidget(parts_, 1);
    files->addWidget(filter_);
    files->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(commands_);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(files, 1);
    Column().addLayout(columns, 1);
}

// Three states result. Without a file both Split and Group are disabled, with a file but no folder
// only Split is enabled, and with a folder only Group is. A split file therefore cannot be split
// again over its edited parts while the folder exists.
void SplitLab::Prepare() {
    folder_ = File().empty() ? Path() : FindFolder(kind_.FolderOf(File())).value_or(Path());
    const bool is_split = !folder_.empty();
    split_button_->setEnabled(!File().empty() && !is_split);
    group_button_->setEnabled(is_split);
    folder_label_->setText(is_split ? FromPath(folder_) : "Not split !");
    parts_->SetDirectory(folder_);
    for (QWidget* control : shown_when_split_) control->setVisible(is_split);
}

void SplitLab::NewClick() {
    // The chosen part merely tells the folder. The path of the whole comes from that folder, and
    // the grouping takes the parts listed there.
    const std::optional<Path> first_part =
        ChooseFileToOpen(this, {.title = wording_.first_part_title,
                                .filter = wording_.first_part_filter,
                                .start = File().parent_path(),
                                .default_extension = FromLatin1(ToUpper(kind_.part_extension.substr(1)))});
    if (!first_part) return;
    const Path whole = kind_.WholeOf(first_part->parent_path());
    if (FindFile(whole) && !boxes_.Confirm("KELVOR Toolkit", "Overwrite " + whole.string())) return;
    // GroupClick works on File() and folder_, so the new file has to be entered before it is
    // grouped.
    Enter(whole);
    GroupClick();
    emit FileCreated(whole);
}

void SplitLab::SplitClick() {
    const WaitCursor cursor;
    kind_.split(File(), kind_.FolderOf(File()));
    // Finds the folder just written, which disables Split, enables Group and shows the parts.
    Prepare();
    emit DirectoryCreated();
}

void SplitLab::GroupClick() {
    const WaitCursor cursor;
    // Names() returns what the list shows. With the bitmap filter still on, the .bmp files would
    // be grouped instead of the parts, and without the refresh, files added or deleted since would
    // be missed.
    filter_->setCurrentIndex(0);
    parts_->Refresh();
    kind_.group(File(), folder_, parts_->Names());
}

void SplitLab::ConvertClick() {
    const Lines selected = parts_->SelectedNames();
    if (selected.empty()) return;
    // Fetched before the wait cursor is set, because the BM lab asks a question here, and after
    // the check for an empty selection, so that nothing is asked in vain.
    const Converter convert = filter_->currentIndex() == 0 ? ToBitmap() : FromBitmap();
    const WaitCursor cursor;
    // Wrapped file by file, so an error belongs to one name and the loop goes on with the next.
    for (const std::string& name : selected) ReportErrors(this, [&] { convert(folder_ / name); });
    parts_->Refresh();
}

AnimLab::AnimLab(TTktPalette& palette)
    : SplitLab({kAnimSplit.extension, "klvtkt_help_labanim", "ANIMLabAnimName", "Current ANIM",
                "Select an ANIM in View/Convert OR Create a new ANIM !"},
               kAnimSplit, {"NewAnim", "Chose New ANIM first Frame", "First Frame|000.DLT"}, palette) {}

SplitLab::Converter AnimLab::ToBitmap() {
    // Read and checked once, then copied into the converter, so the whole selection is converted
    // with the same palette. Each bitmap lands beside its part: 000.dlt gives 000.bmp.
    const Path pltt = palette_.PaletteFile();
    RequirePaletteKind(pltt, PaletteKind::kPltt);
    return
        [this, pltt](const Path& delt) { ANIMDELT2BMP(delt, pltt, WithExtension(delt, ".bmp"), kSingleDelt, boxes_); };
}

SplitLab::Converter AnimLab::FromBitmap() {
    return [this, options = palette_.Options()](const Path& bitmap) {
        BMP2DELT(bitmap, WithExtension(bitmap, ".dlt"), options, {}, boxes_);
    };
}

BmLab::BmLab(TTktPalette& palette)
    : SplitLab({kBmSplit.extension, "klvtkt_help_labbm", "BMLabBMName", "Current BM",
                "Select a BM in View/Convert OR Create a new multiple BM !"},
               kBmSplit, {"NewBM", "Chose New BM first Sub BM", "First Sub BM|000.BM"}, palette),
      BMLabSpeed(Named<QSpinBox>("BMLabSpeed")),
      BMLabSpeedLabel(NewLabel("&Frame Rate", BMLabSpeed)) {
    BMLabSpeed->setRange(kNoFrameRate, kHighestFrameRate);
    BMLabSpeedLabel->setObjectName("BMLabSpeedLabel");
    Commands().addWidget(BMLabSpeedLabel);
    Commands().addWidget(BMLabSpeed);

    const auto button = [this](const QString& name, std::uint8_t kind) -> QWidget* {
        return OnClick(NewButton("BMLab" + name, "&" + name), this, [this, kind] { BMSetTransparent(File(), kind); });
    };
    transparency_group_ =
        NewGroup("Set Transparent",
                 {button("Opaque", kBmOpaque), button("Transparent", kBmTransparent), button("Weapon", kBmWeapon)});
    Column().addWidget(transparency_group_);
}

void BmLab::Prepare() {
    // The base class sets Folder(), which the lines below read.
    SplitLab::Prepare();
    const bool is_split = !Folder().empty();
    BMLabSpeed->setValue(is_split ? StoredFrameRate(Folder(), kNoFrameRate) : kNoFrameRate);
    BMLabSpeed->setVisible(is_split);
    BMLabSpeedLabel->setVisible(is_split);
    transparency_group_->setEnabled(!File().empty());
}

void BmLab::GroupClick() {
    // A stored rate that is too high for the field stays as it is, unless the user has chosen another.
    const int shown_for_stored = std::min(StoredFrameRate(Folder(), kNoFrameRate), kHighestFrameRate);
    // With a stored rate of 120 the field shows 99 and shown_for_stored is 99 too, so an untouched
    // field leaves the 120 alone. Entering 30 differs from 99 and is stored, before the base class
    // groups the folder.
    const int rate = BMLabSpeed->value();
    if (rate != kNoFrameRate && rate != shown_for_stored) StoreFrameRate(Folder(), rate);
    SplitLab::GroupClick();
}

SplitLab::Converter BmLab::ToBitmap() {
    const Path pal = palette_.PaletteFile();
    RequirePaletteKind(pal, PaletteKind::kPal);
    return [this, pal](const Path& bm) { BM2BMP(bm, pal, WithExtension(bm, ".bmp"), boxes_); };
}

SplitLab::Converter BmLab::FromBitmap() {
    const PaletteOptions options = palette_.Options();
    // The palette file matters only when colours are remapped, so without remapping its kind is
    // not checked.
    if (options.remap) RequirePaletteKind(options.file, PaletteKind::kPal);
    const bool transparent = boxes_.Confirm(kConvertCaption, "Transparent ?");
    return
        [=, this](const Path& bitmap) { BMP2BM(bitmap, WithExtension(bitmap, ".bm"), options, transparent, boxes_); };
}

}  // namespace df::kelvor
