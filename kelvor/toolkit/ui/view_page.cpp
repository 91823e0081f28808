/*
 * Viewer page: a browser of drive, directory, filter and file list beside the picture of the
 * selected file. Picking a file leads through DisplayFile, which settles the frame and the
 * palette, to Draw, which loads or renders the picture and keeps its description for the info
 * window. The current file and animation frame live in the shared toolkit state, so other windows
 * see them as well. Changing the contrast or the frame draws the same file again by the same path.
 */
#include "kelvor/toolkit/ui/view_page.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusTipEvent>

#include <algorithm>
#include <utility>

#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/captioned.h"
#include "kelvor/toolkit/history.h"
#include "kelvor/toolkit/ui/controls/file_controls.h"
#include "kelvor/toolkit/ui/controls/parts.h"
#include "kelvor/toolkit/ui/controls/picture_view.h"
#include "kelvor/toolkit/ui/dialogs/info_window.h"
#include "kelvor/toolkit/ui/dialogs/palette_options.h"
#include "kelvor/toolkit/viewer/file_kinds.h"
#include "kelvor/toolkit/viewer/readouts.h"

namespace df::kelvor {
namespace {

// The masks are compared as text: SelectFile searches for the upper case extension, and other
// methods test for "*.ANM" and "*.DLT". A new entry needs a single mask in upper case.
constexpr char kFilter[] =
    "3DO  Objects|*.3DO|ANIM Animations|*.ANM|BM   Textures|*.BM|BMP  Windows BMPs|*.BMP|CMP  Color Maps|*.CMP|"
    "DELT Delta Images|*.DLT|FME  Frames|*.FME|PAL  Palettes|*.PAL|PLTT Palettes|*.PLT|WAX  Sprites|*.WAX";

// Asks for the last frame without knowing its number. ShowFrame takes the value back if it is
// still there after the drawing.
constexpr int kBeyondLastFrame = 30'000;

}  // namespace

ViewPage::ViewPage(Settings& settings, ToolkitState& state, const Path& directory)
    : settings_(settings), state_(state) {
    // Created before the browser, whose drive box and file list are tied to it.
    ViewerDirectory = Named<DirectoryListBox>("ViewerDirectory", directory);
    Image = Named<PictureView>("Image");
    connect(Image, &PictureView::Pointed, this, &ViewPage::ShowReadout);

    auto* layout = new QGridLayout(this);
    layout->addLayout(NewPaletteRow(), 0, 0, 1, 2);
    layout->addLayout(NewBrowser(), 1, 0, 2, 1);
    layout->addWidget(Image->InScrollBox(), 1, 1);
    layout->addWidget(frame_bar_ = NewFrameBar(), 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    // The filter starts on its first entry, which is not the animations. ViewerFilterChange shows
    // the bar later.
    frame_bar_->hide();
}

QLayout* ViewPage::NewPaletteRow() {
    ViewerPalette = Named<QLineEdit>("ViewerPalette");
    QSpinBox* contrast = NewContrastEdit(settings_, "PAL Contrast|PAL contrast (VGA palette RGB multiplier)");
    connect(contrast, &QSpinBox::valueChanged, this, Command(this, &ViewPage::DisplayFile));
    BNInfo = OnClick(NewButton("BNInfo", "&Info..."), this,
                     [this] { TTktInfoWindow(state_.ToolkitFile, info_, this).exec(); });
    BNConvert = OnClick(NewButton("BNConvert", "&Convert..."), this, [this] { emit ConvertRequested(); });
    BNInfo->setEnabled(false);
    BNConvert->setEnabled(false);

    auto* row = new QHBoxLayout;
    row->addWidget(NewLabel("&Palette", ViewerPalette));
    row->addWidget(ViewerPalette, 1);
    row->addWidget(OnClick(NewToolButton("ViewerPaletteSelect", "open", "Choose a palette"), this,
                           &ViewPage::ViewerPaletteSelectClick));
    for (QWidget* control : QWidgetList{contrast, BNInfo, BNConvert}) row->addWidget(control);
    return row;
}

QLayout* ViewPage::NewBrowser() {
    ViewerFile = Named<FileListBox>("ViewerFile");
    ViewerDrive = Named<DriveComboBox>("ViewerDrive", *ViewerDirectory);
    ViewerFilter = Named<FilterComboBox>("ViewerFilter", kFilter);
    ViewerFile->Follow(*ViewerFilter);
    ViewerFile->Follow(*ViewerDirectory);
    connect(ViewerFilter, &QComboBox::currentIndexChanged, this, &ViewPage::ViewerFilterChange);
    connect(ViewerFile, &NameList::Picked, this, Command(this, &ViewPage::DisplayFile));
    // The picture would otherwise stay beside a list that no longer holds its file.
    connect(ViewerFile, &FileListBox::Refilled, this, [this] { Image->SetImage({}); });
    // Without a selection there is nothing to convert, but the info window still has the file of
    // the toolkit state to show.
    connect(ViewerFile, &FileListBox::Changed, this, [this] {
        if (HasSelection()) return;
        BNInfo->setEnabled(true);
        BNConvert->setEnabled(false);
    });

    auto* grid = new QGridLayout;
    // A control takes two rows, its caption above it, which is why the second pair starts at row 2
    // and the button stands in row 4.
    const auto add = [&](const QString& caption, QWidget* control, int row, int column) {
        control->setFixedWidth(fontMetrics().horizontalAdvance("BMP  Windows BMPs") + 40);
        grid->addWidget(NewLabel(caption, control), row, column);
        grid->addWidget(control, row + 1, column);
    };
    add("&File", ViewerFile, 0, 0);
    add("Director&y", ViewerDirectory, 0, 1);
    add("&Filter", ViewerFilter, 2, 0);
    add("&Drive", ViewerDrive, 2, 1);
    grid->addWidget(OnClick(NewButton("BNViewRefresh", "&Refresh..."), this, &ViewPage::BNViewRefreshClick), 4, 1);
    return grid;
}

QWidget* ViewPage::NewFrameBar() {
    EDFrameNum = Named<QLineEdit>("EDFrameNum");
    EDFrameNum->setFrame(false);
    EDFrameNum->setReadOnly(true);
    EDFrameNum->setAlignment(Qt::AlignCenter);
    EDFrameNum->setMaximumWidth(fontMetrics().horizontalAdvance("0000000"));

    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins({});
    // The step is worked out at the click, from the frame then shown. Previous at frame 0 gives
    // max(-1, 0) = 0, while Next sets no upper limit of its own: ShowFrame displays the number
    // that the state holds after the drawing.
    const auto add = [&](const QString& name, const QString& icon, const QString& hint, int (*step)(int)) {
        row->addWidget(
            OnClick(NewToolButton(name, icon, hint), this, [this, step] { ShowFrame(step(state_.ANIMFrame)); }));
    };
    add("SBFirstFrame", "frame_first", "First frame", [](int) { return 0; });
    add("SBPrevFrame", "frame_previous", "Previous frame", [](int frame) { return std::max(frame - 1, 0); });
    row->addWidget(EDFrameNum);
    add("SBNextFrame", "frame_next", "Next frame", [](int frame) { return frame + 1; });
    add("SBLastFrame", "frame_last", "Last frame", [](int) { return kBeyondLastFrame; });
    row->addStretch();
    return bar;
}

bool ViewPage::HasSelection() const {
    return ViewerFile->selectionModel()->hasSelection();
}

std::optional<Path> ViewPage::SelectedFile(std::string_view extension) const {
    // Nothing is returned for a file of another kind, so a lab is never given one it does not
    // handle.
    if (!HasSelection() || !HasExtension(ViewerFile->SelectedName(), extension)) return std::nullopt;
    return ViewerFile->Directory() / ViewerFile->SelectedName();
}

void ViewPage::SelectFile(const Path& file) {
    // A file NEW.bm gives "*.BM", the data of the entry for textures. Filter and directory are set
    // before Choose, since the list must hold the name before it can be selected.
    ViewerFilter->setCurrentIndex(ViewerFilter->findData(FromPath("*" + ToUpper(file.extension().native()))));
    ViewerDirectory->SetDirectory(file.parent_path());
    ViewerFile->Choose(file.filename().native());
    state_.ToolkitFile = file;
    // The former picture and its info belong to another file. The new one is not drawn here.
    ClearDisplay();
}

const Path& ViewPage::Directory() const {
    return ViewerDirectory->Directory();
}

void ViewPage::RefreshDirectories() {
    ViewerDirectory->Refresh();
}

void ViewPage::DisplayFile() {
    if (!HasSelection()) return;
    state_.ToolkitFile = ViewerFile->Directory() / ViewerFile->SelectedName();
    // Only another file starts at frame 0. Stepping through an animation or changing the contrast
    // comes here with the same file and must keep the frame.
    if (state_.ToolkitFile != previous_file_) {
        previous_file_ = state_.ToolkitFile;
        state_.ANIMFrame = 0;
        EDFrameNum->setText("0");
    }
    const FileKind* kind = KindOfFile(state_.ToolkitFile);
    BNInfo->setEnabled(true);
    BNConvert->setEnabled(kind != nullptr && kind->convertible);
    if (kind == nullptr) return;

    info_.clear();
    // A palette that is viewed also becomes the one in use. It goes into the field first, because
    // the check below and Draw read the path from there.
    if (kind->IsPalette()) ViewerPalette->setText(FromPath(state_.ToolkitFile));
    if (kind->palette) RequirePaletteKind(ToPath(ViewerPalette->text()), *kind->palette);
    Captioned("Graphic Viewer Error", [&] { Draw(*kind); });
}

void ViewPage::Draw(const FileKind& kind) {
    const WaitCursor cursor;
    // Cleared before the work, so that a failure leaves an empty view and not the picture of the
    // file before.
    ClearDisplay();
    // A kind without a renderer is loaded directly as a Windows bitmap and needs no palette.
    if (kind.render == nullptr) {
        Image->SetImage(LoadBitmap(state_.ToolkitFile));
        info_ = BmpInfo(state_.ToolkitFile, Image->Image().width(), Image->Image().height());
        return;
    }
    const Path palette = ToPath(ViewerPalette->text());
    // The contrast multiplier goes into PAL palettes only. A kind that needs no palette matches
    // neither line, and nothing is loaded for it.
    if (kind.palette == PaletteKind::kPal) palettes_.LoadPALPalette(palette, settings_.VGAMultiplier);
    if (kind.palette == PaletteKind::kPltt) palettes_.LoadPLTTPalette(palette);
    Rendering rendering = kind.render(state_.ToolkitFile, palettes_, state_.ANIMFrame);
    Image->SetImage(ToImage(rendering));
    // Moved out only after ToImage has read the rendering.
    info_ = std::move(rendering.info);
}

void ViewPage::ClearDisplay() {
    Image->SetImage({});
    info_.clear();
}

void ViewPage::ShowFrame(int frame) {
    if (!HasSelection()) return;
    // On frame 4, the button for the last frame sets 30000 and keeps 4 in before. If the drawing
    // fails early and 30000 is still there, the state goes back to 4.
    const int before = std::exchange(state_.ANIMFrame, frame);
    ReportErrors(this, [this] { DisplayFile(); });
    // The renderer did not get as far as to count the frames.
    if (state_.ANIMFrame == kBeyondLastFrame) state_.ANIMFrame = before;
    EDFrameNum->setText(QString::number(state_.ANIMFrame));
}

void ViewPage::ShowReadout(QPoint position) {
    const std::string text = HasSelection() ? Readout(ViewerFilter->Mask(), {position.x(), position.y()}) : "";
    Image->setStatusTip(FromLatin1(text));
    // Qt shows a status tip by itself when the pointer enters the widget. Sending the event makes
    // the text follow the pointer within the picture.
    QStatusTipEvent hint(Image->statusTip());
    QCoreApplication::sendEvent(Image, &hint);
}

void ViewPage::ViewerFilterChange() {
    const bool animations = ViewerFilter->Mask() == "*.ANM";
    frame_bar_->setVisible(animations);
    EDFrameNum->setText(animations ? "0" : "");
    // The shared frame number is reset together with the field, so that the two agree before a
    // file is picked.
    if (animations) state_.ANIMFrame = 0;
    Image->SetImage({});
}

void ViewPage::ViewerPaletteSelectClick() {
    const auto history = [this](bool pltt) -> auto& {
        return pltt ? settings_.PLTHistory : settings_.PALHistory;
    };
    // ANIMs and DELTs are drawn with a PLTT, so the filter decides which kind of palette and which
    // history the dialog offers.
    const bool wants_pltt = ViewerFilter->Mask() == "*.ANM" || ViewerFilter->Mask() == "*.DLT";
    const std::optional<Path> file = ChoosePalette(this, wants_pltt ? PaletteKind::kPltt : PaletteKind::kPal,
                                                   ViewerFile->Directory(), history(wants_pltt));
    if (!file) return;
    chosen_palette_ = *file;
    ViewerPalette->setText(FromPath(*file));
    // Filed by the extension of the chosen file and not by the filter: a .plt picked while
    // textures are listed still goes into the PLTT history.
    MoveToTop(history(HasExtension(*file, ".plt")), *file);
}

void ViewPage::BNViewRefreshClick() {
    // From the outside in: drives, then directories, then the files of the directory.
    ViewerDrive->Refresh();
    ViewerDirectory->Refresh();
    ViewerFile->Refresh();
}

}  // namespace df::kelvor
