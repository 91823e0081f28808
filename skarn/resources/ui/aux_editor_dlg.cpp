/*
 * Shows an item file or a folder of bitmaps as a tree, with the selected picture beside it, and
 * converts between the two forms. Opening and importing both end in ShowTree, which replaces
 * items_ and selects the first leaf. The rows and m_pCurItem point into items_, so they have to be
 * let go before it changes. OnSelChangedTree decides from the selected row and the kind of tree
 * which buttons are enabled, and the button handlers rely on that instead of checking again.
 */
#include "skarn/resources/ui/aux_editor_dlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

#include "common/base/error.h"
#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/programs.h"
#include "common/desktop/qt_text.h"
#include "skarn/preview/ui/preview_widget.h"
#include "skarn/resources/items/item_files.h"
#include "skarn/resources/items/schema_map.h"

namespace df::skarn {
namespace {

constexpr const char* kItemFilter = "WAX Files (*.wax)|*.wax|BM Files (*.bm)|*.bm|FME Files (*.fme)|*.fme||";
constexpr const char* kBitmapFilter = "256 Color Bitmaps (*.bmp)|*.bmp||";
constexpr const char* kMapFilter = "MAP Files (*.map)|*.map||";

// The rows of an item and of all below it.
class ItemRow : public QTreeWidgetItem {
public:
    // Builds the rows below by recursion. Each parent row owns its children, so clearing the tree
    // widget frees them too.
    explicit ItemRow(const CAuxTreeItem& item) : QTreeWidgetItem({FromPath(item.label)}), item_(item) {
        for (const CAuxTreeItem& child : item.children) addChild(new ItemRow(child));
    }

    const CAuxTreeItem& Item() const { return item_; }

private:
    // Refers into the dialog's items_, so the rows must be gone before that tree is replaced or
    // destroyed.
    const CAuxTreeItem& item_;
};

}  // namespace

CAuxEditorDlg::CAuxEditorDlg(CSkarnDoc& document, QWidget* parent)
    : ResourceDialog("Auxiliary Item Editor", "item_editor", parent),
      m_pDoc(document),
      palettes_(PalettesOf(document.m_pProject)),
      m_tree(Named<QTreeWidget>("m_tree", this)),
      m_paletteCombo(Named<QComboBox>("m_paletteCombo", this)),
      m_pPreview(Named<PreviewWidget>("m_pPreview", document.m_pProject, document.App(), this)) {
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    m_paletteCombo->addItems(FromLatin1(palettes_.PaletteChoices()));
    // Sorting moves the current entry along with its row, so the first entry in sorted order has
    // to be selected afterwards.
    m_paletteCombo->model()->sort(0);
    m_paletteCombo->setCurrentIndex(0);

    auto* palette_row = new QHBoxLayout;
    palette_row->addWidget(new QLabel("Palette:", this));
    palette_row->addWidget(m_paletteCombo, 1);
    auto* picture_column = new QVBoxLayout;
    picture_column->addLayout(palette_row);
    picture_column->addWidget(m_pPreview, 1);
    Contents().addWidget(m_tree, 1);
    Contents().addLayout(picture_column, 1);

    AddButton("Open", "&Open", &CAuxEditorDlg::OnOpen);
    save_ = AddButton("Save", "&Save", &CAuxEditorDlg::OnSave);
    export_ = AddButton("Export", "E&xport", &CAuxEditorDlg::OnExport);
    AddButton("Import", "&Import", &CAuxEditorDlg::OnImport);
    edit_ = AddButton("Edit", "&Edit", &CAuxEditorDlg::OnEdit);
    resize(sizeHint().expandedTo({720, 380}));

    // Connected after the combo is filled, so the handlers don't run for half-built contents. The
    // two direct calls below then set the first palette and the state of the buttons.
    connect(m_paletteCombo, &QComboBox::currentIndexChanged, this, Command(this, &CAuxEditorDlg::OnSelChangePalette));
    connect(m_tree, &QTreeWidget::currentItemChanged, this, Command(this, &CAuxEditorDlg::OnSelChangedTree));
    OnSelChangePalette();
    OnSelChangedTree();
}

void CAuxEditorDlg::OnOpen() {
    const std::optional<Path> path = ChooseSource({.filter = kItemFilter, .extension = "wax"}, "Open");
    if (!path) return;
    const WaitCursor hourglass;
    // The file is read before ShowTree begins, so an error while reading leaves the present tree
    // as it was.
    ShowTree(OpenItemFile(*path));
}

void CAuxEditorDlg::OnSave() {
    const Path& folder = items_.root.m_strPath;
    // Save is enabled just for a bitmap folder, so the root's path is that folder. The proposed
    // file lies beside it: a folder "guard" gives "guard.wax".
    const std::optional<Path> output = ChooseFileToSave(
        this,
        {.title = "Save As", .filter = kItemFilter, .start = folder.string() + ".wax", .default_extension = "wax"});
    if (!output) return;
    // An empty path means that no map is needed, and no value means that the user cancelled the
    // choice of one. Starting from an empty path lets outputs without a map pass the check below.
    std::optional<Path> map = Path();
    if (NeedsSchemaMap(*output)) {
        map = ChooseFileToOpen(
            this,
            {.title = "Open", .filter = kMapFilter, .start = folder / kSchemaMapName, .default_extension = "map"});
    }
    if (!map) return;
    const WaitCursor hourglass;
    SaveItemFile(items_, *output, *map);
}

void CAuxEditorDlg::OnExport() {
    const Path proposed = items_.root.m_strPath.parent_path() / WithExtension(items_.root.label, kBitmapExt);
    const std::optional<Path> chosen = ChooseFileToSave(
        this, {.title = "Export", .filter = kBitmapFilter, .start = proposed, .default_extension = "bmp"});
    if (!chosen) return;
    const WaitCursor hourglass;
    const Lines missing = ExportItems(items_, m_pPalette, *chosen);
    if (missing.empty()) return;
    // Thrown after the export has run, so it reports what was left out and does not undo the
    // pictures that were written.
    throw Error("Not all pictures were exported, since some are damaged or empty.\nThe first that is missing is " +
                missing.front() + ".");
}

void CAuxEditorDlg::OnImport() {
    const std::optional<Path> chosen = ChooseSource({.filter = kBitmapFilter, .extension = "bmp"}, "Import");
    if (!chosen) return;
    const WaitCursor hourglass;
    ShowTree(BuildBmpFolderTree(*chosen));
}

void CAuxEditorDlg::OnEdit() {
    // There is no check for null, because Edit is enabled just while a picture of a bitmap folder
    // is selected.
    OpenWithDesktop(this, m_pCurItem->m_strPath);
}

void CAuxEditorDlg::OnSelChangePalette() {
    // Sets the palette that OnExport uses, and ShowPicture too unless the tree is a bitmap folder.
    // The constructor calls this once so that it is filled before either needs it.
    m_pPalette = ReadPal(palettes_.GetPaletteByName(ToLatin1(m_paletteCombo->currentText()), m_pDoc.App().m_strDFPath));
}

void CAuxEditorDlg::OnSelChangedTree() {
    // The cast holds because ShowTree adds nothing but ItemRow objects to the tree.
    const auto* row = static_cast<const ItemRow*>(m_tree->currentItem());
    m_pCurItem = row != nullptr ? &row->Item() : nullptr;
    const bool picture = m_pCurItem != nullptr && m_pCurItem->IsPicture();
    const bool branch = m_pCurItem != nullptr && !picture;
    // A picture can be edited if it comes from a bitmap folder. A branch can be saved from a
    // bitmap folder or exported from an item file. With no current row all three buttons are off.
    edit_->setEnabled(picture && items_.IsBitmapFolder());
    save_->setEnabled(branch && items_.IsBitmapFolder());
    export_->setEnabled(branch && !items_.IsBitmapFolder());
    if (picture) ShowPicture(*m_pCurItem);
}

void CAuxEditorDlg::ShowTree(ItemTree tree) {
    // Dropping the current row first runs OnSelChangedTree, which sets m_pCurItem to null while
    // the old items still exist. Replacing items_ before the rows are cleared would leave them
    // with dangling references.
    m_tree->setCurrentItem(nullptr);
    m_tree->clear();
    m_pPreview->Clear();
    items_ = std::move(tree);

    // Built from the member and not from the parameter, since the rows keep references to the
    // items.
    QTreeWidgetItem* row = new ItemRow(items_.root);
    m_tree->addTopLevelItem(row);
    // Follows the first child down to a leaf and expands the rows on the way. The root has to be
    // in the tree widget already, as a row can't be expanded outside a view.
    for (; row->childCount() > 0; row = row->child(0)) row->setExpanded(true);
    m_tree->setCurrentItem(row);
    m_tree->scrollToTop();
    m_tree->setFocus();
}

// A bitmap is shown as the game will show it, whatever its own colours are.
void CAuxEditorDlg::ShowPicture(const CAuxTreeItem& item) {
    CResourcePreview& preview = m_pPreview->Preview();
    preview.Reset(items_.IsBitmapFolder() ? LevelPalette(palettes_, m_pDoc.App()) : m_pPalette, items_.m_strExt);
    try {
        preview.AddCellFrame(LoadItem(items_, item));
    } catch (const Error& error) {
        // A damaged picture becomes a message in the preview, so the user can still move on to
        // other rows.
        preview.m_strError = error.what();
    }
    m_pPreview->ShowPreview();
}

}  // namespace df::skarn
