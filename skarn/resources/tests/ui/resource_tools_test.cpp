/*
 * Drives the resource dialogs as a user would, through clicks, file choosers and message boxes,
 * and compares the rows, the preview, the files written and the project. Answers to modal dialogs
 * are queued before the click that brings them up. Offsets in the expected rows show how the
 * containers are laid out. The last tests cover a desktop that cannot open a bitmap and saves that
 * fail.
 */
#include <gmock/gmock.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

#include "common/desktop/qt_text.h"
#include "skarn/inf/ui/text_editor.h"
#include "skarn/resources/items/item_files.h"
#include "skarn/resources/ui/aux_editor_dlg.h"
#include "skarn/resources/ui/container_managers.h"
#include "skarn/resources/ui/edit_palette_dlg.h"
#include "skarn/resources/ui/entry_list.h"
#include "skarn/resources/ui/files_dlg.h"
#include "tests/support/hostile_system.h"
#include "tests/support/skarn/levels.h"
#include "tests/support/skarn/resources.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;

// The members depend on their order: the game and the document are built on the app, and the
// project is a reference into the document. The folder comes first and so outlives the rest.
class ResourceTools : public testing::Test {
protected:
    ResourceTools() { project = GridProject(1, 1); }

    Path File(const Path& name, ByteView content) {
        ReplaceFile(folder / name, content, Flush::kNo);
        return folder / name;
    }

    void Choose(QWidget& dialog, const QString& button, const Path& path, const QString& refusal = {}) {
        // Queued before the click and in the order in which the dialogs come up: the chooser, then
        // the message that has to contain the refusal.
        user.ChooseFile(path);
        if (!refusal.isEmpty()) user.Answer(refusal);
        Click(dialog, button);
    }

    static QStringList Rows(QWidget& dialog) {
        QStringList rows;
        // Goes depth first, so an item's children follow it as rows of their own.
        for (QTreeWidgetItemIterator row(&Child<QTreeWidget>(dialog)); *row != nullptr; ++row) {
            QStringList cells;
            for (int column = 0; column < (*row)->columnCount(); ++column) cells << (*row)->text(column);
            rows << cells.join(' ');
        }
        return rows;
    }

    // Beyond the last row lies empty space.
    static void ClickRow(QWidget& dialog, int row, Qt::KeyboardModifiers keys = {}) {
        auto& list = Child<QTreeWidget>(dialog);
        // The place is worked out from the first row's height, so the list needs at least one row,
        // rows of equal height and no scrolling.
        const int height = list.visualItemRect(list.topLevelItem(0)).height();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, {70, row * height + height / 2});
    }

    // One pixel within the picture is enough, since the test pictures are of a single colour.
    static QRgb Shown(QWidget& dialog) { return Child(dialog, "m_pPreview").grab().toImage().pixel(6, 6); }

    TemporaryFolder folder;
    AppState app;
    TestGame game{app};
    CSkarnDoc document{app};
    CDataProject& project = document.m_pProject;
    ModalScript user;
};

TEST_F(ResourceTools, GobManagerSavesTheSelectedEntryOrTheWhole) {
    CGobManagerDlg manager(nullptr);
    ShowAndActivate(manager);
    const GobItem items[] = {{"OLD.O", AsBytes("old")}, {"../UP.BM", AsBytes("up")}};
    Choose(manager, "Open", File("in.gob", WriteGob(items)));
    Choose(manager, "Open", File("bad.gob", AsBytes("no container")), "damaged");
    Choose(manager, "Add", File("much_too_long.lev", {}), "12 characters");
    // Selects OLD.O before the next file is added. The later Delete removes it, so adding must not
    // move the selection.
    ClickRow(manager, 0);
    Choose(manager, "Add", File("test.lev", AsBytes("level")));
    Click(manager, "Delete");
    // The refused container and the refused name left no trace. The first entry follows the header
    // at 8 and has 2 bytes, so the second lies at 10.
    EXPECT_THAT(Rows(manager), ElementsAre("../UP.BM 8 2", "TEST.LEV 10 5"));

    ClickRow(manager, 0);
    // Accepts the proposed name as it stands. The entry is called "../UP.BM", yet the file has to
    // land in the folder itself. The cast is needed because accept is protected in QFileDialog but
    // public in QDialog.
    user.Expect<QFileDialog>([](QFileDialog& chooser) { static_cast<QDialog&>(chooser).accept(); });
    Click(manager, "SaveAs");
    EXPECT_EQ(ReadTextFile(folder / "UP.BM"), "up");

    // A click below the two rows selects none, and then SaveAs writes the whole container and the
    // title takes its name. The entry keeps its "../" inside the container.
    ClickRow(manager, 5);
    Choose(manager, "SaveAs", folder / "out.gob");
    EXPECT_EQ(ReadFile(folder / "out.gob"), WriteGob({{items[1], {"TEST.LEV", AsBytes("level")}}}));
    EXPECT_EQ(manager.windowTitle(), "GOB Manager - out.gob");
}

TEST_F(ResourceTools, LfdManagerAddsFilesAndMergesContainers) {
    CLfdManagerDlg manager(nullptr);
    ShowAndActivate(manager);
    Choose(manager, "Add", File("Introduction.ANM", AsBytes("anim")));
    Choose(manager, "Add", File("readme.txt", {}), "no type");
    Lfd other{.map_name = "other", .resources = {{"PLTT", "colors", AsBytes("rgb")}}};
    Choose(manager, "Add", File("other.lfd", WriteLfd(other)));
    Choose(manager, "Open", File("bad.lfd", AsBytes("this is no container")), "damaged");
    // The file's name is cut to eight characters and put in lower case. Data of 4 bytes at 64 and
    // the next at 84 leave 16 bytes between them for a header.
    EXPECT_THAT(Rows(manager), ElementsAre("ANIM introduc 64 4", "PLTT colors 84 3"));

    // The way to select none in a list that has no empty space.
    ClickRow(manager, 1);
    ClickRow(manager, 1, Qt::ControlModifier);
    Choose(manager, "SaveAs", folder / "out.lfd");
    // The saved container has the name "other" from the merged one, not that of its own file, and
    // the resources in the order in which they were added.
    other.resources.insert(other.resources.begin(), {"ANIM", "introduc", AsBytes("anim")});
    EXPECT_EQ(ReadFile(folder / "out.lfd"), WriteLfd(other));
}

TEST_F(ResourceTools, FilesActOnTheSelectedOneOfTwoNamesakes) {
    // Two entries are not listed, a palette that is not the level's and the GOL, so rows and
    // places in the project differ. Two entries named A.VUE tell whether a dialog goes by place or
    // by name.
    project.m_pEntries = {{"SECBASE.PAL", WritePal(TestPalette())},
                          {"OTHER.PAL"},
                          {"SECBASE.GOL"},
                          {"A.BM", BmOf({8, 8, kRed})},
                          {"A.VUE", {'1'}},
                          {"A.VUE", {'2'}}};
    CFilesDlg files(document, nullptr);
    ShowAndActivate(files);
    Choose(files, "Add", File("short.pal", AsBytes("rgb")), "768");
    Choose(files, "Add", File("a.bm", BmOf({8, 8, kGreen})));
    EXPECT_TRUE(document.IsModified());

    // Row 3 is the second A.VUE, at place 5 of the project; going by name would change the one at
    // place 4.
    ClickRow(files, 3);
    Click(files, "Edit");
    Child<QPlainTextEdit>(*document.m_pTextEditor).insertPlainText("new ");
    Click(*document.m_pTextEditor, "IDOK");
    EXPECT_EQ(AsText(project.m_pEntries[5].m_pData), "new 2");
    // The edited text grew from 1 to 5 bytes, which moves the added A.BM to 873 + 5 = 878.
    EXPECT_THAT(Rows(files),
                ElementsAre("SECBASE.PAL 8 768", "A.BM 776 96", "A.VUE 872 1", "A.VUE 873 5", "A.BM 878 96"));

    ClickRow(files, 4);
    EXPECT_EQ(Shown(files), OnScreen(kGreen));
    Choose(files, "SaveAs", folder / "out.bm");
    EXPECT_EQ(ReadFile(folder / "out.bm"), BmOf({8, 8, kGreen}));
    Click(files, "Delete");
    // The green texture was the selected one, so its red namesake has to be left.
    ASSERT_EQ(project.BmEntries().size(), 1);
    EXPECT_EQ(project.BmEntries()[0]->m_pData, BmOf({8, 8, kRed}));
}

TEST_F(ResourceTools, APaletteChangesOnlyOnOkAndLeavesAnOpenEditorAlone) {
    project.WriteEntryBytes("SECBASE.PAL", WritePal(TestPalette()));
    CTextEditorDlg::Open(document, TextMode::kInf, nullptr);
    CFilesDlg files(document, nullptr);
    ShowAndActivate(files);
    ClickRow(files, 0);
    EXPECT_EQ(Shown(files), OnScreen(kMagenta));

    // Cancel comes first: the check at the start of the second round shows that it wrote nothing.
    for (const QString button : {"IDCANCEL", "IDOK"}) {
        EXPECT_EQ(ReadPal(project.ReadEntryBytes("SECBASE.PAL")), TestPalette());
        user.Expect<CEditPaletteDlg>([button](CEditPaletteDlg& dialog) {
            QWidget& grid = Child(dialog, "Grid");
            // The right end of the top row is colour 15. The click opens the colour chooser, whose
            // answer is queued below, and the button is clicked once that is closed.
            QTest::mouseClick(&grid, Qt::LeftButton, {}, {grid.width() - 1, 1});
            Click(dialog, button);
        });
        user.Expect<QColorDialog>([](QColorDialog& chooser) {
            chooser.setCurrentColor({255, 128, 3});
            chooser.accept();
        });
        Click(files, "Edit");
    }
    Palette expected = TestPalette();
    // The chosen 255, 128 and 3 are brought from 8 bits to the palette's 6 by dropping a quarter's
    // rest: 63, 32 and 0.
    expected[15] = {63, 32, 0};
    EXPECT_EQ(ReadPal(project.ReadEntryBytes("SECBASE.PAL")), expected);
    EXPECT_TRUE(document.m_pTextEditor);

    // A palette of the wrong size has to be refused before any palette dialog opens.
    project.WriteEntryBytes("SECBASE.PAL", Bytes(1000));
    user.Answer("768");
    Click(files, "Edit");
}

TEST_F(ResourceTools, ItemEditorTakesASpriteApartAndBackWithoutTouchingTheProject) {
    // The project has no palette, so the editor has to use the game's. The last check of this test
    // shows that it did not end up among the project's entries.
    game.PutGob("DARK.GOB", {{"SECBASE.PAL", WritePal(TestPalette())}});
    CAuxEditorDlg editor(document, nullptr);
    ShowAndActivate(editor);
    // Each side gets its own colour, so every side has a cell of its own and a mix-up would show.
    Bytes wax = WaxOf(1, 1, [](int, int side, int) { return Picture(8, 8, kRed + side); });
    Choose(editor, "Open", File("Guard.wax", wax));
    wax.resize(400);
    // Cut to 400 bytes, the file's records reach past its end. The sprite opened before stays in
    // the editor, as the rows show.
    Choose(editor, "Open", File("cut.wax", wax), "damaged");
    EXPECT_THAT(Rows(editor).mid(0, 5),
                ElementsAre("guard.wax", "Scene 1", "Sequence 1", "Frame 1 - Cell 1", "Sequence 2"));
    EXPECT_EQ(Shown(editor), OnScreen(kRed));
    // Export is off here and works once the top row is selected.
    EXPECT_FALSE(Child(editor, "Export").isEnabled());

    ClickRow(editor, 0);
    // The chosen name stands for the folder "guard" beside it, where the bitmaps and schema.map go
    // and where Import finds them.
    Choose(editor, "Export", folder / "guard.bmp");
    Choose(editor, "Import", folder / "guard.bmp");
    EXPECT_TRUE(Child(editor, "Edit").isEnabled());
    ClickRow(editor, 2);
    EXPECT_EQ(Shown(editor), OnScreen(kGreen));

    ClickRow(editor, 0);
    // Saving a sprite brings up two choosers, one for the new file and one for the schema; this
    // answers one and Choose the other.
    user.ChooseFile(folder / "new.wax");
    Choose(editor, "Save", folder / "guard/schema.map");
    // One cell for each of the eight sides, so none was lost or doubled on the way out and back.
    EXPECT_EQ(ReadWaxHeader(ReadFile(folder / "new.wax")).cell_count, 8);
    EXPECT_TRUE(project.m_pEntries.empty());
}

TEST_F(ResourceTools, EditHandsTheSelectedBitmapToTheDesktopAsOneArgument) {
    const DesktopOpener desktop(folder.Location(), 0);
    // The space, the semicolon and the quotes would split or end the argument if the name went
    // through a shell unquoted.
    const Path chosen = folder / "my art; 'new'.bmp";
    ExportItems(OpenItemFile(File("a.fme", FmeOf({8, 8, kRed}))), TestPalette(), chosen);

    CAuxEditorDlg editor(document, nullptr);
    ShowAndActivate(editor);
    Choose(editor, "Import", chosen);
    Click(editor, "Edit");
    // The opener runs on its own after the click, so the test waits up to a minute for its record.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FindFile(desktop.Record()).has_value(); }, 60'000));
    const QUrl bitmap = QUrl::fromLocalFile(FromPath(folder / "my art; 'new'/frame.bmp"));
    // The leading 1 is the number of arguments that the opener got.
    EXPECT_EQ(ReadTextFile(desktop.Record()), "1 " + bitmap.toEncoded().toStdString() + "\n");
}

TEST_F(ResourceTools, EditNamesABitmapThatTheDesktopHasNoProgramFor) {
    const DesktopOpener desktop(folder.Location(), 3);
    ExportItems(OpenItemFile(File("a.fme", FmeOf({8, 8, kRed}))), TestPalette(), folder / "art.bmp");

    CAuxEditorDlg editor(document, nullptr);
    ShowAndActivate(editor);
    Choose(editor, "Import", folder / "art.bmp");
    // Set from within the message box, which may come up only after the click has returned. The
    // wait below also keeps the variable alive until then.
    bool told = false;
    user.Expect<QMessageBox>([&](QMessageBox& box) {
        EXPECT_THAT(box.text().toStdString(), testing::HasSubstr((folder / "art/frame.bmp").string()));
        told = true;
        box.accept();
    });
    Click(editor, "Edit");
    EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, 60'000));
}

TEST_F(ResourceTools, AFailedSaveIsReportedAndLeavesTheOldFileAndTheWork) {
    const Path texture = File("a.bm", BmOf({8, 8, kRed}));
    const Path sound = File("a.voc", AsBytes("sound"));
    const Path bitmaps = File("a.bmp", {});
    ExportItems(OpenItemFile(texture), TestPalette(), bitmaps);
    project.m_pEntries = {{"A.VUE", {'1'}}};

    CGobManagerDlg gob(nullptr);
    CLfdManagerDlg lfd(nullptr);
    CFilesDlg files(document, nullptr);
    CAuxEditorDlg editor(document, nullptr);
    // Beyond the last row in each dialog here, so nothing is selected and the whole container is
    // saved.
    constexpr int kNoRow = 5;
    const struct {
        QDialog& dialog;
        const char* fill;
        Path source;
        int row;
        const char* save;
        const char* target;
    } cases[] = {
        {gob, "Add", texture, kNoRow, "SaveAs", "whole.gob"}, {gob, "Add", texture, 0, "SaveAs", "entry.bm"},
        {lfd, "Add", sound, kNoRow, "SaveAs", "whole.lfd"},   {files, "Add", texture, 0, "SaveAs", "entry.vue"},
        {editor, "Open", texture, 0, "Export", "art.bmp"},    {editor, "Import", bitmaps, 0, "Save", "built.bm"},
    };
    for (const auto& [dialog, fill, source, row, save, target] : cases) {
        SCOPED_TRACE(target);
        ShowAndActivate(dialog);
        Choose(dialog, fill, source);
        ClickRow(dialog, row);
        // The target exists already, so a save that empties or replaces it before failing would
        // show.
        const Path old = File(target, AsBytes("old"));
        const QStringList rows = Rows(dialog);
        const QString title = dialog.windowTitle();
        const auto fail = [&, &window = dialog, button = save] {
            user.Expect<QFileDialog>([&](QFileDialog& chooser) {
                // Without this the chooser would ask about the existing file first.
                chooser.setOption(QFileDialog::DontConfirmOverwrite);
                // QFileDialog prefers files selected in its list to the name typed, so the
                // selection has to go.
                Child<QAbstractItemView>(chooser, "listView").clearSelection();
                Child<QLineEdit>(chooser, "fileNameEdit").setText(FromPath(old));
                static_cast<QDialog&>(chooser).accept();
            });
            user.Answer(FromPath(old.stem()));
            Click(window, button);
            EXPECT_EQ(ReadTextFile(old), "old");
            EXPECT_EQ(Rows(window), rows);
            EXPECT_EQ(window.windowTitle(), title);
        };
        {
            // Ends with its block, which makes the folder writable again before the full disk is
            // tried. That one ends with the round, so the next can write its old file.
            const ReadOnlyFolder locked(folder.Location());
            fail();
        }
        const FullDisk full;
        fail();
    }
}

}  // namespace
}  // namespace df::skarn
