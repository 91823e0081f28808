/*
 * Dialog that picks a resource by name from the project's files or from a pick list, and shows or
 * plays what is selected. Switching the source refills the list through FillList, and picking a
 * line leads to Preview, which clears the old preview before it builds the new one. The shelf
 * supplies the names, the location and the rendering, and whether it holds sounds decides which
 * controls are visible. PickerItem keeps the previewed name in upper case, under which saved
 * pictures and sounds are looked up and stored.
 */
#include "kelvor/toolkit/ui/resource_picker.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/captioned.h"
#include "kelvor/toolkit/ui/controls/name_list.h"
#include "kelvor/toolkit/ui/controls/parts.h"
#include "kelvor/toolkit/ui/controls/picture_view.h"
#include "kelvor/toolkit/ui/picker/sound_preview.h"

namespace df::kelvor {
namespace {

void LayOutInThreeColumns(QListWidget& list) {
    list.setFont(FixedFont());
    // A cell holds an 8.3 name and two blanks, 14 characters. At 7 pixels a character it is 98
    // wide, and with a frame of 1 pixel the list becomes 3 * 98 + 2 + 2 = 298 wide.
    const QSize cell(list.fontMetrics().horizontalAdvance("FILENAME.EXT  "), list.fontMetrics().height() + 2);
    list.setWrapping(true);
    list.setResizeMode(QListView::Adjust);
    list.setUniformItemSizes(false);
    list.setGridSize(cell);
    list.setFixedWidth(3 * cell.width() + 2 * list.frameWidth() + 2);
}

}  // namespace

QString PickResource(QWidget* owner, Workspace& workspace, const QString& name, ResourceKind kind) {
    TResourcePicker picker(workspace, kind, ToLatin1(name), owner);
    // Committing without a selected line counts like a rollback: the caller gets its own name back
    // unchanged.
    if (picker.exec() != QDialog::Accepted || picker.PickedName().empty()) return name;
    return FromLatin1(picker.PickedName());
}

TResourcePicker::TResourcePicker(Workspace& workspace, ResourceKind kind, std::string_view preset, QWidget* owner)
    : ToolWindow("KELVOR Resource Picker", workspace.settings, {"Resource Pickr", {0, 0, 640, 480}}, owner),
      shelf_(workspace, kind) {
    PanelSelected = NewPanel("PanelSelected");
    PanelSelected->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(NewToolBar());
    layout->addLayout(columns, 1);
    layout->addWidget(PanelSelected);
    columns->addLayout(NewListColumn());
    columns->addLayout(NewPreviewColumn(), 1);

    // Shortcuts of the whole window, so they commit whichever control has the focus. Return and
    // the Enter of the keypad are different keys to Qt.
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QDialog::accept);
    }
    if (!shelf_.HoldsSounds()) AddZoomMenu();
    // Fills the list, and with it clears the preview, so the controls of all three builders must
    // exist by now.
    Preset(preset);
    LBResources->setFocus();
    TakeStoredPlacement();
}

QLayout* TResourcePicker::NewToolBar() {
    PanelPercent = NewPanel("PanelPercent", "Zoom (right click)");
    PanelPercent->setAlignment(Qt::AlignCenter);
    PanelPercent->setText("N/A");
    QSpinBox* contrast = NewContrastEdit(settings_, "PAL Contrast");
    connect(contrast, &QSpinBox::valueChanged, this, Command(this, &TResourcePicker::Preview));
    RPPlayer = Named<SoundButtons>("RPPlayer");
    BNSaveWAV = OnClick(NewButton("BNSaveWAV", "Save WAV"), this, &TResourcePicker::BNSaveWAVClick);

    auto* bar = new QHBoxLayout;
    bar->addWidget(OnClick(NewToolButton("SpeedButtonCommit", "commit", "Commit"), this, &QDialog::accept));
    bar->addWidget(OnClick(NewToolButton("SpeedButtonRollback", "rollback", "Rollback"), this, &QDialog::reject));
    bar->addWidget(OnClick(NewToolButton("SBHelp", "help", "Help"), this, &TResourcePicker::SpeedButtonHelpClick));
    bar->addStretch();
    for (QWidget* control : QWidgetList{PanelPercent, contrast, RPPlayer, BNSaveWAV}) bar->addWidget(control);
    // Both sets of controls are built for either kind and the unneeded one is hidden, because
    // ClearPreview and done use the player and the save button without asking for the kind.
    const QWidgetList unused =
        shelf_.HoldsSounds() ? QWidgetList{PanelPercent, contrast} : QWidgetList{RPPlayer, BNSaveWAV};
    for (QWidget* control : unused) control->hide();
    return bar;
}

QLayout* TResourcePicker::NewListColumn() {
    auto* source = Named<QGroupBox>("RGSource", " Source ");
    RBProjectDir = Named<QRadioButton>("RBProjectDir", "Project Dir");
    RBUserList = Named<QRadioButton>("RBUserList", "User List");
    // Checked before the signal is connected; otherwise FillList would run while the list and the
    // preview controls are still null.
    RBUserList->setChecked(true);
    auto* sources = new QHBoxLayout(source);
    sources->addWidget(RBProjectDir);
    sources->addWidget(RBUserList);
    // The two buttons exclude each other, so this one toggles on a switch in either direction and
    // one connection is enough.
    connect(RBUserList, &QRadioButton::toggled, this, Command(this, &TResourcePicker::FillList));

    CBPickLists = Named<QComboBox>("CBPickLists");
    CBPickLists->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Adding the first item selects it and emits currentIndexChanged, so this too has to come
    // before the connection.
    CBPickLists->addItems(FromLatin1(shelf_.PickListCaptions()));
    connect(CBPickLists, &QComboBox::currentIndexChanged, this, Command(this, [this] {
                // While the project's files are shown, a change of pick list has no effect on
                // them. The new choice is read when the source is switched back.
                if (Source() == ResourceSource::kUserList) FillList();
            }));

    LBResources = Named<NameList>("LBResources");
    LayOutInThreeColumns(*LBResources);
    connect(LBResources, &NameList::Picked, this, Command(this, &TResourcePicker::Preview));

    auto* column = new QVBoxLayout;
    column->addWidget(source);
    column->addWidget(NewLabel("Available Pick Lists", CBPickLists));
    column->addWidget(CBPickLists);
    column->addWidget(LBResources, 1);
    return column;
}

QLayout* TResourcePicker::NewPreviewColumn() {
    Image = Named<PictureView>("Image");
    QWidget* box = Image->InScrollBox();
    MemoRP = NewMemo("MemoRP");
    MemoRP->setMinimumWidth(MemoRP->fontMetrics().horizontalAdvance('0') * 32);

    auto* column = new QVBoxLayout;
    column->addWidget(box, 3);
    column->addWidget(MemoRP, 2);
    if (shelf_.HoldsSounds()) box->hide();
    return column;
}

void TResourcePicker::AddZoomMenu() {
    auto* menu = Named<QMenu>("PopupMenu1", this);
    // Zoom counts in tenths of the natural size: 50 is shown as 500 %, 5 as 50 %.
    for (const int zoom : {50, 40, 30, 20, 10, 7, 5}) {
        menu->addAction(QString(zoom < 10 ? "  %1 %" : "%1 %").arg(zoom * 10), this, [this, zoom] { SetZoom(zoom); });
    }
    menu->addSeparator();
    menu->addAction("Save", this, Command(this, &TResourcePicker::SaveBitmapClick));
    // The parent of the picture is included so that the menu also opens beside a picture smaller
    // than its box.
    for (QWidget* control : QWidgetList{Image, Image->parentWidget(), PanelPercent}) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, menu,
                [menu, control](QPoint position) { menu->popup(control->mapToGlobal(position)); });
    }
    SetZoom(PictureView::kNaturalZoom);
}

std::string TResourcePicker::PickedName() const {
    return ToUpper(LBResources->SelectedName());
}

// The first preview may have something to report, which needs the window on the screen.
void TResourcePicker::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored, and
    // must not start the preview again.
    if (event->spontaneous()) return;
    QTimer::singleShot(0, this, Command(this, [this] {
                           LBResources->scrollToItem(LBResources->currentItem());
                           Preview();
                       }));
}

// Commit, rollback and closing the window all end here, so no sound plays on after the dialog.
void TResourcePicker::done(int result) {
    RPPlayer->Close();
    ToolWindow::done(result);
}

ResourceSource TResourcePicker::Source() const {
    return RBUserList->isChecked() ? ResourceSource::kUserList : ResourceSource::kProjectDir;
}

void TResourcePicker::FillList() {
    ClearPreview();
    LBResources->SetNames(Source() == ResourceSource::kUserList ? shelf_.PickList(CBPickLists->currentIndex())
                                                                : shelf_.ProjectFiles());
}

// A file of the project hides the game's resource of the same name.
void TResourcePicker::Preset(std::string_view name) {
    // The user list was checked when the column was built, so this is a real change that fills the
    // list with the project's files before Choose searches it. Switching back below fills it with
    // the pick list in the same way. A name found in neither leaves the user list on show.
    RBProjectDir->setChecked(true);
    if (LBResources->Choose(name)) return;
    RBUserList->setChecked(true);
    LBResources->Choose(name);
}

void TResourcePicker::ClearPreview() {
    PickerItem.clear();
    PanelSelected->clear();
    MemoRP->clear();
    Image->SetImage({});
    // Has to happen before ConvertToWav runs again, since that removes and rewrites the temporary
    // WAV that may be playing.
    RPPlayer->Close();
    BNSaveWAV->setEnabled(false);
}

void TResourcePicker::Preview() {
    ClearPreview();
    PickerItem = PickedName();
    if (PickerItem.empty()) return;
    const WaitCursor cursor;
    // The shelf gets the name as the list spells it, while PickerItem is its upper case form.
    const ResourceName resource = shelf_.Locate(Source(), LBResources->SelectedName());
    PanelSelected->setText(FromMessage(resource.Text()));
    if (shelf_.HoldsSounds()) return PreviewSound(resource);
    Captioned("Graphic Viewer Error", [&] { PreviewGraphic(resource); });
}

void TResourcePicker::PreviewGraphic(const ResourceName& resource) {
    // A saved picture is loaded as it is, without palette or rendering, so a change of contrast
    // does not alter it.
    if (const std::optional<Path> saved = shelf_.SavedPreview(Source(), PickerItem)) {
        Image->SetImage(LoadBitmap(*saved));
        ShowLines(*MemoRP, {"QuickShow... " + saved->string(), " ", InfoLine("Size X", Image->Image().width()),
                            InfoLine("Size Y", Image->Image().height()), " ", "[No additional info from BMP file]"});
        return;
    }
    const Rendering rendering = shelf_.Render(resource);
    Image->SetImage(ToImage(rendering));
    ShowLines(*MemoRP, rendering.info);
}

void TResourcePicker::PreviewSound(const ResourceName& resource) {
    // A saved WAV needs no conversion, and the save button stays disabled, as ClearPreview left
    // it.
    if (const std::optional<Path> saved = shelf_.SavedPreview(Source(), PickerItem)) {
        ShowLines(*MemoRP, {"[Played from WAV file in KLVSOUND]"});
        return RPPlayer->Open(*saved);
    }
    const Bytes voc = resource.Read();
    ShowLines(*MemoRP, {resource.Text(), "", "VOC length : " + Decimal(std::ssize(voc))});
    // Without a converter just the text remains. Saving is enabled only for a fresh conversion,
    // whose file the next one overwrites.
    if (const std::optional<Path> wav = ConvertToWav(settings_, voc)) {
        BNSaveWAV->setEnabled(true);
        RPPlayer->Open(*wav);
    }
}

void TResourcePicker::SetZoom(int zoom) {
    Image->SetZoom(zoom);
    PanelPercent->setText(QString::number(zoom * 10) + "%");
}

void TResourcePicker::SaveBitmapClick() {
    QBuffer bitmap;
    // Encoded in memory first, so an empty picture or a failed encoding leaves an earlier saved
    // file untouched.
    if (Image->Image().isNull() || !Image->Image().save(&bitmap, "BMP")) return;
    CreateFolder(GraphicsCache(settings_));
    ReplaceFile(shelf_.CacheFile(PickerItem), std::string_view(bitmap.data().data(), bitmap.data().size()));
}

void TResourcePicker::BNSaveWAVClick() {
    // The button works only while a converted WAV is open, so the open file and PickerItem belong
    // to the same sound.
    CopyDataFile(RPPlayer->OpenFile(), shelf_.CacheFile(PickerItem));
}

}  // namespace df::kelvor
